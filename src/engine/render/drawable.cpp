#include "engine/render/drawable.h"

namespace Engine {
namespace {

std::vector<Drawable*>& ShownList() {
  // Never destroyed: drawables in other static objects leave it when the process ends.
  static auto& shown = *new std::vector<Drawable*>();
  return shown;
}

uint64_t lastSerial = 0;

} // namespace

std::span<Drawable* const> Drawable::Shown() { return ShownList(); }

void Drawable::Show() {
  if (slot) return;
  slot = ShownList().size();
  serial = ++lastSerial;
  ShownList().push_back(this);
}

void Drawable::Hide() {
  if (!slot) return;
  std::vector<Drawable*>& shown = ShownList();
  shown[*slot] = shown.back();
  shown[*slot]->slot = slot;
  shown.pop_back();
  slot.reset();
}

} // namespace Engine
