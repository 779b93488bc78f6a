#include "backend/client/client_models.h"

namespace Ferrowin {

void RequireMembers(const Value& json, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const Value* member = json.Find(name);
    if (!member || member->IsNull()) throw JsonError(std::string("The member ") + name + " is missing");
  }
}

} // namespace Ferrowin
