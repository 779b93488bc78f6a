#pragma once

#include "engine/slicing/slicer.h"

namespace Ferrowin {

/// Lets the pieces of a cut fall, all but the heaviest of one that was fixed, and announces them.
class SlicerTerrainEvents : public Component {
 public:
  /// Frees the object's children, so that they outlive it.
  bool BeforeEvent(const Slice& slice);
  void AfterEvent(const Slice& slice);

 private:
  void OnCreate() override;
};

/// Prepares every slicer of a stage as it is created.
class SlicerTerrainEventSetter : public Component {
  void OnCreate() override;
};

} // namespace Ferrowin
