#pragma once

#include <vector>

#include "engine/base/log_line.h"
#include "engine/base/ref.h"

namespace Engine {

/// The components that a phase of the frame visits, in the order that they joined. They may come and go
/// during a visit.
template <class T>
class Roster {
 public:
  void Add(T& member) { members.emplace_back(member); }

  void Remove(T& member) {
    for (Ref<T>& entry : members) {
      if (entry.Id() == member.Id()) entry = nullptr;
    }
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    for (size_t i = 0; i < members.size(); ++i) {
      if (T* member = members[i].Get()) Log::Guarded([&] { visit(*member); });
    }
    std::erase_if(members, [](const Ref<T>& entry) { return !entry; });
  }

 private:
  std::vector<Ref<T>> members;
};

} // namespace Engine
