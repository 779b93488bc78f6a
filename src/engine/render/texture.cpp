/*
 * Keeps a picture on the device together with a short record of where it changed, so that a holder
 * of an earlier version can learn which texels to renew. `Write` replaces the version through
 * `MarkChanged`, and `ChangedSince` follows that record backwards. A texture with a source reaches
 * the device in `Want` and leaves it in `GiveUp`, while the others are created there when
 * constructed.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/render/graphics.h"
#include "engine/render/picture_library.h"

namespace Engine {
namespace {

uint64_t lastVersion = 0;

/// Textures are made and destroyed on the main thread alone, as the device they live on is used. The set
/// outlives every texture, even those that go as the program ends.
std::unordered_set<const Texture*>& Living() {
  static auto* living = new std::unordered_set<const Texture*>;
  return *living;
}

} // namespace

// `CreateTexture` gets the member `size`, already raised to at least one pixel: members are
// initialised in the order the class declares them, `size` before `id`.
Texture::Texture(Vec2i wantedSize, TextureFormat format, bool cleared)
    : device(Graphics::Device()),
      size(glm::max(wantedSize, 1)),
      format(format),
      id(Graphics::Device()->CreateTexture(size, format, cleared)),
      onDevice(true),
      version(++lastVersion) {
  Living().insert(this);
}

Texture::Texture(const Image& image) : Texture(image.size) { Write(image); }

Texture::Texture(Vec2i size, Source source)
    : size(size), format(TextureFormat::Color), source(std::move(source)), version(++lastVersion) {
  Living().insert(this);
}

bool Texture::Lives(const Texture* texture) { return Living().contains(texture); }

void Texture::Want() const {
  wanted = true;
  if (onDevice) return;
  const std::shared_ptr<RenderDevice>& owner = Graphics::Device();
  // The version stays as it was, since the source must give the same pixels each time, so what was
  // drawn from them still holds.
  id = owner->CreateTexture(size, format, false);
  device = owner;
  onDevice = true;
  // Nothing is read for a device that shows nothing.
  if (owner->Api() == GraphicsApi::Null) return;
  const Image image = source();
  if (image.size != size) throw std::logic_error("a texture's source changed its size");
  owner->Write(id, {}, size, image.pixels.data());
}

void Texture::GiveUp() {
  if (!source || !onDevice) return;
  if (const auto owner = device.lock()) owner->DestroyTexture(id);
  onDevice = false;
}

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
  return Graphics::Library().LoadTexture(name);
}

Texture::~Texture() {
  Living().erase(this);
  if (const auto owner = device.lock(); owner && onDevice) owner->DestroyTexture(id);
}

void Texture::Write(const Image& image, Vec2i origin) {
  const Vec2i end = origin + image.size;
  if (origin.x < 0 || origin.y < 0 || end.x > size.x || end.y > size.y) {
    throw std::out_of_range("the image doesn't fit the texture");
  }
  if (const auto owner = device.lock()) owner->Write(id, origin, image.size, image.pixels.data());
  const Rect written{origin, end};
  MarkChanged(std::span(&written, 1));
}

void Texture::MarkChanged() {
  const Rect whole{{}, Vec2(size)};
  MarkChanged(std::span(&whole, 1));
}

void Texture::MarkChanged(std::span<const Rect> texels) {
  // The entries are used in a ring, so a fifth change overwrites the first, areas included. At
  // version 5 with the counter at 9, the entry notes 5 and the version becomes 10.
  Change& change = changes[changeCount++ % changes.size()];
  change = {std::exchange(version, ++lastVersion)};
  for (const Rect& area : texels) change.texels.Add(area);
}

std::optional<TexelAreas> Texture::ChangedSince(uint64_t earlier) const {
  TexelAreas changed;
  uint64_t reached = version;
  for (size_t back = 1; reached != earlier; ++back) {
    // All textures share the counter, so versions skip numbers and must be followed from entry to
    // entry. After changes from 5 to 10 to 12, asking for 10 reads one entry, while 7 is never met
    // and ends here.
    if (back > std::min(changeCount, changes.size())) return std::nullopt;
    const Change& change = changes[(changeCount - back) % changes.size()];
    for (const Rect& area : change.texels.All()) changed.Add(area);
    reached = change.from;
  }
  return changed;
}

void Texture::SetPixels(std::span<const Color> colors) {
  Image image(size);
  if (colors.size() != image.pixels.size()) throw std::out_of_range("a texture needs one colour a pixel");
  std::ranges::transform(colors, image.pixels.begin(), Pixel::Of);
  Write(image);
}

} // namespace Engine
