#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace Engine {

/// Text on a canvas, with the mark-up of `RichText`.
class Label : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font; ///< The default typeface when unset.
  float size = 48;            ///< Of an em. Text that doesn't fit the rectangle is made smaller.
  Anchor align;               ///< A point, such as `left` or `top_left`.
  bool wrap = false;
  bool richText = true;
  float lineSpacing = 1.15f; ///< In ems, as are the next two.
  float outline = 0;
  float shadow = 0; ///< How far a second outline is dropped below the first.
  Color outlineColor = Color::Black();
  bool fitWidth = false; ///< Makes the rectangle as wide as the text, for a layout group to place.

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  /// The id of the link at a screen point.
  std::optional<std::string> LinkAt(Vec2 point);
  /// The text as it is placed in the object's space.
  const TextLayout& Laid();

  void Arrange() override;
  void Draw(Overlay& overlay, Color tint) override;

 private:
  /// All that the layout depends on but the text.
  struct Inputs {
    Rect area;
    const Font* font = nullptr;
    float size = 0;
    float lineSpacing = 0;
    Vec2 alignment;
    bool wrap = false;
    bool richText = false;
    bool operator==(const Inputs&) const = default;
  };

  Font& Typeface();

  AUTHORED(Label, text, font, size, align, wrap, richText, lineSpacing, outline, shadow, outlineColor,
           fitWidth)

  std::string laidText;
  Inputs laidInputs;
  TextLayout layout;
  std::vector<std::string> links;
};

} // namespace Engine
