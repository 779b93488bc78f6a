#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Engine {

class Component;

/// The type that `component` was made as.
const std::type_info& TypeOf(const Component& component);

/// Whether a search looks at inactive objects too.
enum class Search { Active, All };

/// A node of the scene: a name, a transform, children and components. The scene owns it.
/// Plain pointers and references to objects and components stay valid to the end of the frame; keep a `Ref`
/// beyond.
class SceneObject final : public Entity {
 public:
  static SceneObject& Create(std::string name = "Object", SceneObject* parent = nullptr);
  ~SceneObject() override;

  std::string name;
  std::string tag;

  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  /// The object's own switch.
  bool IsActiveSelf() const { return activeSelf; }
  /// The object and all above it are switched on, and it is part of the scene rather than of a template.
  bool IsActive() const { return active; }
  void SetActive(bool value);
  /// Changes each time that the object is deactivated.
  uint32_t Deactivations() const { return deactivations; }

  /// Destruction has been asked for, or is under way.
  bool IsDoomed() const { return doomed; }
  /// Keeps the root of this object's tree when another scene is loaded.
  void KeepAcrossLoads() { Root().kept = true; }

  SceneObject* Parent() const { return parent; }
  SceneObject& Root();
  /// Copy the list before a loop that adds, moves or reparents children.
  const std::vector<SceneObject*>& Children() const { return children; }
  void SetParent(SceneObject* newParent, bool keepWorldPose = true);
  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);
  bool IsSelfOrBelow(const SceneObject& ancestor) const;
  /// The descendant at "Child/Grandchild", active or not.
  SceneObject* Find(std::string_view path) const;
  /// The nearest descendant of that name, at any depth.
  SceneObject* FindBelow(std::string_view wanted) const;
  /// "Root/Child/This".
  std::string Path() const;

  /// Visits this object and all below it, parents first.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
  }

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Vec2 Position2D() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  /// The product of the scales from the root down; exact while nothing is sheared.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 value);
  /// Keeps z.
  void SetPosition2D(Vec2 value) { SetPosition({value, Position().z}); }
  void SetRotation(Quat value);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  const Mat4& WorldMatrix() const;
  /// Changes whenever the world transform may have.
  uint32_t TransformVersion() const;
  /// Changes whenever any object moves.
  static uint64_t MoveCount() { return moveCount; }

  /// Draws the object and its children at another world pose than the one that the game sees.
  /// Physics sets this to a pose between its steps.
  void SetDrawPose(Vec3 position, Quat rotation);
  void ClearDrawPose();
  const Mat4& DrawMatrix() const;

  /// On an active object the component's `OnCreate` and `OnEnable` run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<Component*>& Components() const { return components; }

  // `T` may be a base class or an interface. A final class is told by its type alone, which costs less than a
  // cast that fails, and layout asks for rectangles many times a frame.
  template <class T>
  T* GetComponent() const {
    for (Component* component : components) {
      if constexpr (std::is_final_v<T>) {
        if (TypeOf(*component) == typeid(T)) return static_cast<T*>(component);
      } else if (T* match = dynamic_cast<T*>(component)) {
        return match;
      }
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }
  /// Starts with this object.
  template <class T>
  T* GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
  }
  /// Starts with this object, whether or not it is active; then depth first.
  template <class T>
  T* GetComponentInChildren(Search search = Search::Active) const {
    if (T* own = GetComponent<T>()) return own;
    for (const SceneObject* child : children) {
      if (!child->IsSeenBy(search)) continue;
      if (T* found = child->GetComponentInChildren<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
    std::vector<T*> found;
    AppendComponentsInChildren(found, search);
    return found;
  }
  template <class T>
  void AppendComponentsInChildren(std::vector<T*>& found, Search search) const {
    AppendComponents(found);
    for (const SceneObject* child : children) {
      if (child->IsSeenBy(search)) child->AppendComponentsInChildren(found, search);
    }
  }
  bool IsSeenBy(Search search) const { return activeSelf || search == Search::All; }

 private:
  friend class World;

  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  SceneObject() = default;

  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    for (Component* component : components) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
  }

  std::vector<SceneObject*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkMoved();
  void MarkDrawMoved();

  static inline uint64_t moveCount = 0;

  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<Component*> components;
  int layer = 0;
  uint32_t deactivations = 0;
  bool activeSelf = true;
  bool active = false;
  bool detached = false; // the root of a template, or of a tree that is still being built
  bool kept = false;
  bool doomed = false;
  bool dying = false;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  std::optional<Pose> drawPose;

  mutable bool worldStale = true;
  mutable bool drawStale = true;
  mutable uint32_t transformVersion = 0;
  mutable Quat worldRotation;
  mutable Mat4 worldMatrix;
  mutable Mat4 drawMatrix;
};

/// Destroys the object and all below it at the end of the frame, or of the frame `delay` seconds of game time
/// on.
void Destroy(SceneObject& object, float delay = 0);
/// Runs the hooks and makes references absent now. The memory still lasts to the end of the frame.
void DestroyNow(SceneObject& object);

} // namespace Engine
