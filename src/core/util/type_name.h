#pragma once

#include <string>
#include <typeinfo>

namespace Ferrowin {

/// The type's name with its namespaces, for log lines.
std::string FullTypeName(const std::type_info& type);
/// The type's name without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

} // namespace Ferrowin
