#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/log_line.h"
#include "engine/base/ref.h"

namespace Ferrowin {

/// The registry of services of a run. The key is the type that the caller names, so a service registered
/// under its interface is found under that alone. The first registration wins, and nothing is removed before
/// the run ends.
class ServiceLocator {
 public:
  /// The run's registry.
  static ServiceLocator& Instance();
  ServiceLocator() = default;
  /// Services go in the reverse of the order that they came in, so that each outlives those built on it.
  ~ServiceLocator();

  /// The registry keeps the service alive.
  template <class T>
  void RegisterService(std::type_identity_t<std::shared_ptr<T>> service) {
    Add({&typeid(T), service.get(), service, nullptr});
  }
  /// A component stays the scene's; once it is destroyed the lookup fails.
  template <class T>
  void RegisterService(std::type_identity_t<Ref<T>> component) {
    Add({&typeid(T), component.Get(), nullptr, component});
  }

  /// Null, after a warning, when nothing is registered under `T`.
  template <class T>
  T* TryGetService() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  void AddToIndestructible(const void* object);
  void RemoveFromNonDestroyable(const void* object);

 private:
  struct Entry {
    const std::type_info* type;
    void* service;
    std::shared_ptr<void> owned;
    Owner component;
  };

  void Add(Entry entry);
  const Entry* EntryOf(const std::type_info& type) const;
  void* Find(const std::type_info& type) const;

  std::vector<Entry> registeredServices;
  std::vector<const void*> indestructibleInstances;
};

/// `RegisterService<IFoo>(std::make_shared<Foo>())`, or `RegisterService<Foo>(component)`.
template <class T, class Service>
void RegisterService(Service&& service) {
  ServiceLocator::Instance().RegisterService<T>(std::forward<Service>(service));
}

template <class T>
T* TryGetService() {
  return ServiceLocator::Instance().TryGetService<T>();
}

/// As `TryGetService`, and logs `complaint` as an error when there is none.
template <class T>
T* FindService(std::string_view complaint) {
  T* service = TryGetService<T>();
  if (!service) Log::Write(Log::Level::Error, complaint);
  return service;
}

/// A service that the caller cannot do without. Throws when there is none.
template <class T>
T& RequireService() {
  T* service = TryGetService<T>();
  if (!service) ThrowAbsentReference();
  return *service;
}

} // namespace Ferrowin
