/*
 * Keeps a tree of nodes whose activity, world transform and draw transform all derive from local
 * values and the chain of parents. A change of switch or parent first settles the flags down the
 * tree and then lets the affected components follow. Transform setters only mark the subtree
 * stale, and the matrices are computed from the top down when they are next read. Ownership, the
 * list of roots and destruction lie with `World`, to which the calls here pass them on.
 */
#include "engine/scene/scene_object.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/timing/delayed_calls.h"

namespace Engine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = World::Get().CreateDetached(std::move(name));
  World::Get().Place(object, parent);
  return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
  activeSelf = value;
  RefreshActivity();
}

// The whole tree changes first, so that each hook sees the final state. A hook may change it again:
// components compare with the present state when their turn comes.
void SceneObject::RefreshActivity() {
  // The list is borrowed, so that switching something every frame allocates nothing; a nested change makes
  // its own.
  static std::vector<Component*> spare;
  std::vector<Component*> affected = std::exchange(spare, {});
  SpreadActivity(affected);
  for (Component* component : affected) component->FollowState();
  affected.clear();
  spare = std::move(affected);
}

// Switching off a parent leaves each child's `activeSelf` alone, so the children that were on come
// back with it. A node whose result doesn't change ends the descent, since its children depend on
// it only through `active`.
void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool wanted = activeSelf && !detached && !dying && (!parent || parent->active);
  if (wanted == active) return;
  active = wanted;
  if (!active) ++deactivations;
  affected.insert(affected.end(), components.begin(), components.end());
  for (SceneObject* child : children) child->SpreadActivity(affected);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

// A detached root gets the scene's roots here without being among them. `SiblingIndex` then gives
// the length of that list, and `SetSiblingIndex` does nothing.
std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent ? parent->children : World::Get().roots;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  // A tree that is being destroyed neither gives up nor takes in objects.
  if (newParent == parent || dying || (newParent && newParent->dying)) return;
  // A loop in the parent chain would make `Root`, `Path` and the matrices recurse without end.
  if (newParent && newParent->IsSelfOrBelow(*this))
    throw std::logic_error(Path() + " can't be its own ancestor");

  // These read through the parent chain, so they must be taken before `parent` changes.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  std::erase(Siblings(), this);
  parent = newParent;
  if (!detached || parent) Siblings().push_back(this);
  // A tree that is still being built stops being detached once it has a parent, and from then on
  // follows that parent's activity.
  detached = detached && !parent;
  // The same local values now give another world pose, so the caches must go even if no setter
  // below changes a number.
  MarkMoved();

  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
    // An object of world scale 2 under a parent of world scale 4 gets local scale 0.5. If any axis
    // of the parent is 0 there is nothing to divide by, and the local scale stays as it was.
    if (outer.x * outer.y * outer.z != 0) SetLocalScale(scale / outer);
  }
  RefreshActivity();
}

int SceneObject::SiblingIndex() const {
  return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // The index counts after the removal, so it is the final place: in A, B, C, moving A to 2 gives
  // B, C, A. A negative index makes it the first.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

bool SceneObject::IsSelfOrBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsSelfOrBelow(ancestor));
}

// Siblings may share a name: for "A/B" each child A is tried until one has a B.
SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindBelow(std::string_view wanted) const {
  // The queue holds nodes by rising depth, which makes the first match the nearest. Since each
  // node is asked through `Find`, `wanted` may also be a path.
  for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
    if (SceneObject* found = open.front()->Find(wanted)) return found;
    open.insert(open.end(), open.front()->children.begin(), open.front()->children.end());
  }
  return nullptr;
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (std::exchange(localRotation, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

Quat SceneObject::Rotation() const {
  // Called for its side effect: it brings `worldRotation` up to date.
  WorldMatrix();
  return worldRotation;
}

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void SceneObject::SetRotation(Quat value) {
  // With the parent turned 90 degrees about an axis, a wanted 120 about the same axis is stored as
  // 30. Normalizing keeps rounding errors from building up over repeated calls.
  SetLocalRotation(parent ? glm::normalize(Inverse(parent->Rotation()) * value) : value);
}

// Undoes position, rotation and scale in that order, after the parent has done the same. For an
// unrotated root at x = 10 with scale 2, world x = 14 becomes 4 and then 2.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Vec3 unscaled =
      Inverse(localRotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition);
  // A flattened axis has no local coordinate; 0 keeps the result finite.
  const auto divide = [](float length, float scale) { return scale == 0 ? 0 : length / scale; };
  return {divide(unscaled.x, localScale.x), divide(unscaled.y, localScale.y),
          divide(unscaled.z, localScale.z)};
}

const Mat4& SceneObject::WorldMatrix() const {
  if (worldStale) {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    // Reads the parent's cached rotation directly, which is current only because the line above
    // has just refreshed the parent.
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    worldStale = false;
    ++transformVersion;
  }
  return worldMatrix;
}

uint32_t SceneObject::TransformVersion() const {
  // The version grows when the matrix is recomputed, so a pending change has to be worked out
  // before it shows.
  WorldMatrix();
  return transformVersion;
}

void SceneObject::SetDrawPose(Vec3 position, Quat rotation) {
  drawPose = {position, rotation};
  MarkDrawMoved();
}

void SceneObject::ClearDrawPose() {
  if (!drawPose) return;
  drawPose.reset();
  MarkDrawMoved();
}

const Mat4& SceneObject::DrawMatrix() const {
  if (drawStale) {
    // The parent is refreshed even under a draw pose: marking relies on a stale object having only stale
    // children.
    const Mat4 outer = parent ? parent->DrawMatrix() : Mat4(1);
    drawMatrix = drawPose ? Compose(drawPose->position, drawPose->rotation, WorldScale())
                          : outer * Compose(localPosition, localRotation, localScale);
    drawStale = false;
  }
  return drawMatrix;
}

void SceneObject::MarkMoved() {
  // Both flags are needed: a draw pose makes `drawStale` true alone, while the world matrix may
  // still be fresh. Stopping here is right because refreshing a child refreshes its parents first,
  // so below a stale object everything is stale already.
  if (worldStale && drawStale) return;
  worldStale = drawStale = true;
  ++moveCount;
  for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::MarkDrawMoved() {
  if (std::exchange(drawStale, true)) return;
  for (SceneObject* child : children) child->MarkDrawMoved();
}

// Defined here because `typeid` needs the complete `Component`, which the header only declares.
const std::type_info& TypeOf(const Component& component) { return typeid(component); }

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
  Component& component = *owned;
  World::Get().Adopt(std::move(owned));
  component.object = this;
  components.push_back(&component);
  // Comes last because it may run the component's hooks, which can then use the object and find
  // the component on it.
  component.FollowState();
  return component;
}

void Destroy(SceneObject& object, float delay) {
  if (delay > 0) {
    DelayedCalls::Add(object, delay, [&object] { Destroy(object); });
  } else {
    World::Get().Doom(object);
  }
}

void DestroyNow(SceneObject& object) { World::Get().Kill(object); }

} // namespace Engine
