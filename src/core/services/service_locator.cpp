/*
 * Keeps services in a list, in the order they registered, and looks them up by scanning it for the
 * exact type. Adding and finding share one search that skips entries whose component is gone, so
 * such an entry neither answers a lookup nor blocks a new registration of its type.
 */
#include "core/services/service_locator.h"

#include <algorithm>

#include "core/util/type_name.h"
#include "engine/base/log.h"
#include "engine/base/run.h"

namespace Ferrowin {

ServiceLocator& ServiceLocator::Instance() { return RunState<ServiceLocator>(); }

ServiceLocator::~ServiceLocator() {
  while (!registeredServices.empty()) {
    // The entry leaves the list before it is destroyed at the end of the pass, so a destructor
    // that looks up services no longer meets its own entry.
    const Entry leaving = std::move(registeredServices.back());
    registeredServices.pop_back();
  }
}

void ServiceLocator::AddToIndestructible(const void* object) {
  if (std::ranges::count(indestructibleInstances, object) == 0) indestructibleInstances.push_back(object);
}

void ServiceLocator::RemoveFromNonDestroyable(const void* object) {
  std::erase(indestructibleInstances, object);
}

void ServiceLocator::Add(Entry entry) {
  if (EntryOf(*entry.type))
    return Log::Warn("Service of type {} already registered!", FullTypeName(*entry.type));
  registeredServices.push_back(std::move(entry));
}

const ServiceLocator::Entry* ServiceLocator::EntryOf(const std::type_info& type) const {
  const auto found = std::ranges::find_if(registeredServices, [&](const Entry& entry) {
    return *entry.type == type && !entry.component.IsGone();
  });
  return found == registeredServices.end() ? nullptr : &*found;
}

void* ServiceLocator::Find(const std::type_info& type) const {
  if (const Entry* entry = EntryOf(type)) return entry->service;
  Log::Warn("Service of type {} not found!", FullTypeName(type));
  return nullptr;
}

} // namespace Ferrowin
