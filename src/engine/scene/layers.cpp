/*
 * Holds the layer names and, for each layer, the mask of those it collides with. The table is
 * loaded on first use, and `OnLoad` derives the masks from the authored pairs.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

struct LayerTable : Asset {
  int IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : int(found - names.begin());
  }

  void OnLoad() override {
    if (names.size() > colliding.size()) throw ContentError("there can be at most 32 layers");
    const auto known = [this](const std::string& name) {
      if (IndexOf(name) < 0) throw ContentError("ignore: unknown layer '" + name + "'");
      return IndexOf(name);
    };
    // Layers collide unless a pair says otherwise. Both sides are cleared, so one entry is enough:
    // with layers 0 and 1 ignoring each other, `colliding[0]` loses bit 1 and `colliding[1]` loses
    // bit 0.
    colliding.fill(LayerMask::All());
    for (const auto& [name, others] : ignore) {
      for (const std::string& other : others) {
        colliding[known(name)].bits &= ~LayerMask::Only(known(other)).bits;
        colliding[known(other)].bits &= ~LayerMask::Only(known(name)).bits;
      }
    }
  }

  // The position in this list is the layer's number and its bit in a mask.
  std::vector<std::string> names;
  std::map<std::string, std::vector<std::string>> ignore; // pairs that pass through each other
  AUTHORED(LayerTable, names, ignore)

  std::array<LayerMask, 32> colliding;
};
REGISTER_TYPE(LayerTable);

const LayerTable& Table() {
  // Loading the table must not itself ask for a layer, as re-entering a static's initialization is
  // undefined.
  static const std::shared_ptr<LayerTable> table = Resources::Require<LayerTable>("Layers");
  return *table;
}

} // namespace

int Layers::Index(std::string_view name) { return Table().IndexOf(name); }

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    if (const int layer = Index(name); layer >= 0) mask = mask | LayerMask::Only(layer);
  }
  return mask;
}

// The mask keeps the index inside the array: 32 wraps to 0, and -1 to 31.
LayerMask Layers::CollidingWith(int layer) { return Table().colliding[layer & 31]; }

} // namespace Engine
