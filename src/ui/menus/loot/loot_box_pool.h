#pragma once

#include "backend/client/item_kinds.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Engine {
class Canvas;
class Label;
class RectTransform;
} // namespace Engine

namespace Ferrowin {

/// The player's boxes of one rarity that are not unlocking yet. Its icon is dragged onto a slot.
class LootBoxPool : public Component, public IDragHandler {
 public:
  ItemRarity Rarity() const { return rarity; }
  bool hasBoxes() const { return _poolSize > 0; }

  void RefreshPool();
  /// A new icon grows where the dragged one was taken from.
  void GetNewBox();

 private:
  void OnStart() override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

  Ref<Canvas> canvas;
  Ref<RectTransform> draggableObject;
  ItemRarity rarity = ItemRarity::Common;
  Ref<Label> poolSizeText;
  AUTHORED(LootBoxPool, canvas, draggableObject, rarity, poolSizeText)

  int _poolSize = 0;
  bool dragging = false;
  Vec2 _originalPos;
  Vec2 _originalScale; // the icon's size
};

} // namespace Ferrowin
