#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/render_device.h"
#include "engine/render/render_queue.h"

namespace Engine {

/// One pass of a frame, as it is built before it goes to the device.
struct PassDrawing {
  PassDrawing() = default;
  // Moved, not copied, where the vector that holds it grows: glm's types don't promise copies that can't
  // throw, and a copy of a scene's list is as large as the list, and made on a frame that needs the memory.
  PassDrawing(PassDrawing&&) noexcept = default;
  PassDrawing& operator=(PassDrawing&&) noexcept = default;

  RenderPass pass;
  DrawList list;
  /// Which drawable drew which triangles. A pass without drawables is compared triangle by triangle.
  bool hasItems = false;
  std::vector<DrawnItem> items;
  /// The box each item covers, in pixels of the target, as far as it is known.
  std::vector<std::optional<Rect>> itemPixels;
  /// Stands for what each item draws; the same only if it draws the same.
  std::vector<uint64_t> itemLooks;
  /// Stands for all that its drawables were drawn from, if they could all tell.
  std::optional<uint64_t> inputs;

  void Clear();
};

/// The layers at the bottom of a target's last pass, when it is flat: its first `triangles` triangles, over
/// the scenes. While something moves over them, they can be kept in a picture of their own, so that only what
/// lies above them is drawn again.
struct StillLayers {
  size_t triangles = 0;
  // What `TargetMemory::Compare` found:
  /// Whether those triangles are the ones drawn before, though they may have changed: none came or went.
  bool same = false;
  /// How many triangles at the start of the last pass are as they were.
  size_t steady = 0;
  /// Where what those triangles and the scenes under them show changes.
  Damage damage;
};

/// What a target shows: the passes last drawn into it. Comparing a frame's passes with them tells where its
/// picture has to change, so that the rest of it can be kept.
class TargetMemory {
 public:
  explicit TargetMemory(Texture& target) : target(&target) {}
  TargetMemory(TargetMemory&&) noexcept = default; // as a pass's drawing is
  TargetMemory& operator=(TargetMemory&&) noexcept = default;

  const Texture* Target() const { return target; }

  /// Where `passes`, drawn into the target, would differ from what it shows: `scenes` where the scene passes
  /// must be drawn again, and `all` where any pass must, which is also where the scenes' samples must be
  /// resolved again. Unknown or changed since it was kept, the target differs everywhere. With `still`, it
  /// also tells how its last pass changed beneath and above them.
  void Compare(std::span<PassDrawing> passes, Damage& scenes, Damage& all, StillLayers* still = nullptr);
  /// `passes` have been drawn into the target where they differed, and are taken in exchange for what was
  /// kept before, which they replace. Their lists are kept too while anything is owed.
  void Keep(std::span<PassDrawing> passes);
  /// Whether passes drawn from `inputs`, in order, would draw what the target shows.
  bool Holds(std::span<const uint64_t> inputs) const;

  /// Where the passes kept were not drawn, since nothing would have shown it: none if nowhere. They must
  /// draw it there before anything else shows it.
  const std::optional<Rect>& Owed() const { return owed; }
  /// Leaves `area` of the passes about to be kept undrawn.
  void Owe(const Rect& area);
  /// What was owed is about to be drawn with the passes that are kept next.
  void TakeOwed() { owed.reset(); }
  size_t PassCount() const { return passes.size(); }
  /// The pass kept at `index`, with its list while anything is owed.
  PassDrawing& Kept(size_t index) { return passes[index].drawing; }
  /// What was owed has been drawn, into `areas`, which the target shows again.
  void Settled(std::span<const Rect> areas);

  /// For each of `areas`, the triangles of `drawing`'s items that reach into it, clipped to it, as `into`.
  /// One list for all areas is filled into the device once.
  static void Select(PassDrawing& drawing, std::span<const Rect> areas, DrawList& into);
  /// For each of `areas`, the triangles of `list`, drawn by `pass`, that reach into it, clipped to it, as
  /// `into`: what a pass without items draws there.
  static void SelectTriangles(const DrawList& list, const RenderPass& pass, std::span<const Rect> areas,
                              DrawList& into);

 private:
  struct KeptPass {
    PassDrawing drawing;
    /// The version of each batch's texture when it was drawn, since the texture may change.
    std::vector<uint64_t> versions;
  };

  void CompareItems(KeptPass& kept, PassDrawing& now, Damage& damage);
  void CompareTriangles(const KeptPass& kept, const PassDrawing& now, Damage& damage, StillLayers* still);

  Texture* target;
  uint64_t version = 0;
  std::optional<Rect> owed;
  std::vector<KeptPass> passes;
  // Reused from frame to frame, so that a steady frame allocates nothing.
  std::vector<std::pair<uint64_t, uint32_t>> bySerial;
  std::vector<char> matched;
};

} // namespace Engine
