/*
 * Turns type_info into readable names for logs.
 */
#include "core/util/type_name.h"

#include <boost/core/demangle.hpp>

namespace Ferrowin {

std::string FullTypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searches back from the first '<', so colons inside template arguments don't count:
  // "A::List<B::C>" gives "List<B::C>". Without a '<' the whole name is searched.
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace Ferrowin
