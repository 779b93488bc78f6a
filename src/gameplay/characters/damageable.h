#pragma once

namespace Ferrowin {

/// Something that a blast or a weapon can kill. `Damage` must not set off a blast before it returns.
class IDamageable {
 public:
  virtual void Damage() = 0;

 protected:
  ~IDamageable() = default;
};

} // namespace Ferrowin
