#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Engine {

/// Something that cameras draw while it is shown.
class Drawable {
 public:
  /// In no particular order.
  static std::span<Drawable* const> Shown();

  virtual int DrawLayer() const = 0;
  virtual Bounds WorldBounds() = 0;
  /// Opaque things are drawn first and near to far; the rest by `SortingOrder`, then far to near.
  virtual bool IsOpaque() const = 0;
  virtual int SortingOrder() const = 0;
  virtual const Texture* MainTexture() const { return nullptr; }
  virtual void Draw(DrawList& list, const View& view) = 0;
  /// Stands for all that `Draw` would draw from under `view`: the same only if it would draw the same. None
  /// where that isn't known.
  virtual std::optional<uint64_t> Inputs(const View& /*view*/) { return std::nullopt; }

  /// Rises in the order of showing. It settles ties, so that a picture doesn't flicker.
  uint64_t Serial() const { return serial; }

 protected:
  Drawable() = default;
  Drawable(const Drawable&) = delete;
  ~Drawable() { Hide(); }

  void Show();
  void Hide();

 private:
  std::optional<size_t> slot;
  uint64_t serial = 0;
};

} // namespace Engine
