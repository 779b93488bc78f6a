#pragma once

#include <memory>

#include "backend/data/item_records.h"
#include "engine/assets/asset.h"

namespace Engine {
class SceneObject;
struct Sprite;
} // namespace Engine

namespace Ferrowin {

struct Inventory;

/// The catalogue's skin parts, and the sets that they form. A character model carries every part as an object
/// named like the part's id; wearing one switches it on and the others of its slot off.
class SkinsConfig : public Asset {
 public:
  CharacterSkin GetCharacterById(const std::string& id) const;
  Skin GetSkinById(const std::string& id) const;
  /// Every catalogue item with that tag, of whatever class.
  std::vector<Skin> GetSkinsBySkinType(ItemTag tag) const;
  void SetCharacterSkin(SceneObject& model, const Skin& skin) const;
  /// Puts on every part that the record says is worn.
  void Dress(SceneObject& model, const Inventory& inventory) const;
  void SetCharacterSkinInactive(SceneObject& model, ItemTag tag) const;
  std::shared_ptr<Sprite> LoadSkinIcon(const std::string& id) const;

  std::vector<CharacterSkin> characterSkins;
  AUTHORED(SkinsConfig, characterSkins)
};

class SkinUnlockOrder : public Asset {
 public:
  std::vector<std::string> order;
  AUTHORED(SkinUnlockOrder, order)
};

} // namespace Ferrowin
