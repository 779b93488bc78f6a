#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// One run of the game, from the start of its application to its end. It owns what would otherwise live as
/// long as the process: each module's state, and above the engine the bus, the services and the singletons.
/// Each piece is made on first use and destroyed when the run ends, the newest first, so that a piece
/// outlives those made on top of it and no run ever sees what an earlier one left. There is one run at a
/// time.
class Run {
 public:
  Run();
  /// While a piece is being destroyed it is still found, so that what it destroys may look it up.
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  static bool Running();

  /// The run's one `T`, made on first use. Throws outside a run.
  template <class T>
  static T& State() {
    static const size_t slot = NewSlot();
    Run& run = Current();
    Piece* piece = run.pieces[slot].get();
    if (!piece) piece = run.Keep(slot, std::make_unique<Held<T>>());
    return static_cast<Held<T>*>(piece)->value;
  }

 private:
  struct Piece {
    virtual ~Piece() = default;
  };
  template <class T>
  struct Held final : Piece {
    T value{};
  };

  // Fixed, so that a thread may look up a piece that was made before it started while others are being made.
  static constexpr size_t kMostPieces = 256;

  static size_t NewSlot();
  static Run& Current();
  Piece* Keep(size_t slot, std::unique_ptr<Piece> piece);

  std::array<std::unique_ptr<Piece>, kMostPieces> pieces;
  std::vector<size_t> madeInOrder;
};

/// `Run::State<T>()`. For one variable, a struct local to its accessor makes a type of its own:
///
///     Ref<Camera>& Camera::main() {
///       struct Main { Ref<Camera> camera; };
///       return RunState<Main>().camera;
///     }
template <class T>
T& RunState() {
  return Run::State<T>();
}

} // namespace Engine
