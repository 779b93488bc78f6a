#include "engine/physics/physics3d.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

/// Replaces the 3D physics of its whole tree with the 2D physics that the game uses, as the content is
/// packed. A character joint or a mesh collider goes without a replacement. It does nothing in play.
class ColliderReplacer : public Component {
 public:
  static void OnAuthor(Value& object, std::string_view) { Iterate(object); }

 private:
  static void Iterate(Value& object) {
    if (const auto body = Take<Rigidbody>(object, "Rigidbody"))
      object.Set("Rigidbody2D", Value::Map{{"mass", body->mass}});
    if (const auto box = Take<BoxCollider>(object, "BoxCollider")) {
      object.Set("BoxCollider2D", Value::Map{{"size", Flat(box->size)}, {"offset", Flat(box->center)}});
    }
    if (const auto capsule = Take<CapsuleCollider>(object, "CapsuleCollider")) {
      const Vec2 size(capsule->radius, capsule->height); // the radius, not the diameter, is the width
      object.Set("CapsuleCollider2D", Value::Map{{"size", Flat(size)}, {"offset", Flat(capsule->center)}});
    }
    if (const auto sphere = Take<SphereCollider>(object, "SphereCollider")) {
      object.Set("CircleCollider2D",
                 Value::Map{{"radius", sphere->radius}, {"offset", Flat(sphere->center)}});
    }
    object.Erase("MeshCollider");
    object.Erase("CharacterJoint");

    if (Value* children = object.Find("children"); children && children->IsList()) {
      std::ranges::for_each(children->AsList(), Iterate);
    }
  }

  /// Removes a component from the description, and gives its fields with their defaults filled in.
  template <class T>
  static std::unique_ptr<T> Take(Value& object, std::string_view key) {
    const Value* fields = object.Find(key);
    if (!fields) return nullptr;
    auto component = std::make_unique<T>();
    Authored::ReadFields(*fields, *component);
    object.Erase(key);
    return component;
  }

  static Value Flat(Vec2 vector) { return Value::List{vector.x, vector.y}; }
};

REGISTER_TYPE(ColliderReplacer);

} // namespace Ferrowin
