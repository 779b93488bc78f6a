#pragma once

#include "backend/data/item_records.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
class UIImage;
struct Sprite;
} // namespace Engine

namespace Ferrowin {

/// The cell of an owned weapon.
class SimpleInventoryItem : public Component {
 public:
  /// `image` is the cell's background, and may be null.
  void Init(const Weapon& weapon, std::shared_ptr<Sprite> image, bool selected,
            std::function<void()> callback);
  void InitLocked();
  void OnClick();
  /// The border follows the weapon on show, and the check stays with the weapon held.
  void ShowPreviewed(bool previewed);

  /// For the cells of the skin shop.
  Skin CharacterSkin;

 protected:
  Ref<SceneObject> _locked;
  Ref<SceneObject> _content;
  Ref<UIImage> _image;
  Ref<UIImage> _selected;
  Ref<UIImage> _selectedBorder;
  Ref<UIImage> _icon;
  Ref<Label> _title;
  AUTHORED(SimpleInventoryItem, _locked, _content, _image, _selected, _selectedBorder, _icon, _title)

  std::function<void()> onclick;
};

} // namespace Ferrowin
