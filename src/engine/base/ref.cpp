/*
 * Keeps a table that turns an entity's id back into its address. Construction takes a vacant slot
 * or adds one; retiring empties the slot and raises its generation, so that older ids stop
 * matching even once the slot has a new tenant.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct Slot {
  Entity* tenant = nullptr;
  uint32_t generation = 1; // 0 is the absent id's
};

struct Table {
  // Slot 0 exists from the start and is never given out, so a default id can be looked up and
  // finds nothing.
  std::vector<Slot> slots{1};
  std::vector<uint32_t> vacant;
};

Table& GetTable() {
  // Never destroyed, since static entities retire as the process ends.
  static Table& table = *new Table;
  return table;
}

} // namespace

Entity* EntityId::Resolve() const {
  const Slot& found = GetTable().slots[slot];
  return found.generation == generation ? found.tenant : nullptr;
}

Entity::Entity() {
  Table& table = GetTable();
  if (table.vacant.empty()) {
    id.slot = uint32_t(table.slots.size());
    table.slots.emplace_back();
  } else {
    id.slot = table.vacant.back();
    table.vacant.pop_back();
  }
  table.slots[id.slot].tenant = this;
  id.generation = table.slots[id.slot].generation;
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // Makes a second call harmless, as when the destructor follows an early Retire; otherwise the
  // slot would be listed as vacant twice and go to two entities.
  if (!id.Resolve()) return;
  Table& table = GetTable();
  table.slots[id.slot] = {nullptr, id.generation + 1};
  table.vacant.push_back(id.slot);
}

void ThrowAbsentReference() { throw std::logic_error("followed a reference to an object that is absent"); }

} // namespace Engine
