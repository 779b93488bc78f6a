#include "engine/base/run.h"

#include <atomic>
#include <stdexcept>

namespace Engine {
namespace {

Run* running = nullptr;

} // namespace

Run::Run() {
  if (running) throw std::logic_error("a run of the game is already under way");
  running = this;
}

Run::~Run() {
  // A piece's destructor may make pieces anew; they go too.
  while (!madeInOrder.empty()) {
    const size_t slot = madeInOrder.back();
    madeInOrder.pop_back();
    // The piece stays in its slot while it goes, so that what it calls can still find it.
    delete pieces[slot].get();
    static_cast<void>(pieces[slot].release());
  }
  running = nullptr;
}

bool Run::Running() { return running != nullptr; }

size_t Run::NewSlot() {
  static std::atomic<size_t> slots = 0;
  const size_t slot = slots++;
  if (slot >= kMostPieces) throw std::logic_error("a run holds too many kinds of state; raise kMostPieces");
  return slot;
}

Run& Run::Current() {
  if (!running) throw std::logic_error("no run of the game is under way");
  return *running;
}

Run::Piece* Run::Keep(size_t slot, std::unique_ptr<Piece> piece) {
  madeInOrder.push_back(slot);
  pieces[slot] = std::move(piece);
  return pieces[slot].get();
}

} // namespace Engine
