/*
 * Keeps the list of running tweens and moves them on once a frame. Update adds the frame's time to
 * each top-level tween and hands the total to Advance, which works out the pass, and Show, which
 * applies the eased progress or passes the time down to a sequence's parts. A Tween is only a weak
 * handle to the shared state, so its calls do nothing once that state has been dropped. Complete
 * uses the same path as Update, with a seek mode that leaves some callbacks out.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/timing/time.h"

namespace Engine {

/// A tween, a sequence (which has parts and nothing to apply), or a sequence's bare callback.
struct TweenState {
  // Play is ordinary running. Both skips leave out onStart, and plain Skip also leaves out the
  // bare callbacks of a sequence.
  enum class Seek { Play, Skip, SkipWithCallbacks };
  struct Part {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  float Duration() const {
    // The delay counts once, not per pass: a delay of 1, a length of 2 and 3 loops make 7 seconds.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + length * float(loops);
  }
  bool IsOver() const { return over || owner.IsGone(); }

  void Advance(float time, Seek seek);
  void Show(float timeInPass, Seek seek);
  void Rewind();
  void Call(const std::function<void()>& callback) const {
    if (callback && !owner.IsGone()) Log::Guarded(callback);
  }

  Owner owner;
  float length = 0;
  float delay = 0;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  bool realTime = false;
  bool bareCallback = false;
  std::function<float(float)> ease;
  std::function<void(float)> apply;
  std::function<void()> begin, onStart, onUpdate, onComplete;
  std::vector<Part> parts; // in order of time
  float lastAppendedAt = 0;

  int64_t madeInFrame = Time::FrameCount();
  // Includes the delay, and grows only in Update. A part of a sequence doesn't use it, as its time
  // comes from the sequence.
  float elapsed = 0;
  int pass = 0;
  bool nested = false;
  bool started = false;
  bool paused = false;
  bool over = false;
};

namespace {

// Owns the tweens that stand alone. A part is dropped from here at the end of Update and then
// lives through its sequence.
std::vector<std::shared_ptr<TweenState>> playing;

std::shared_ptr<TweenState> Make(Owner owner) {
  auto state = std::make_shared<TweenState>();
  state->owner = owner;
  return playing.emplace_back(std::move(state));
}

template <class Change>
Tween Edit(const std::weak_ptr<TweenState>& weak, Change change) {
  if (const auto state = weak.lock()) change(*state);
  return Tween(weak);
}

template <class Visit>
void ForEachOf(Owner owner, Visit visit) {
  // Walks a copy, because completing a tween runs callbacks that may add to the list.
  for (const auto& state : std::vector(playing)) {
    if (state->owner == owner && !state->nested) visit(Tween(state));
  }
}

} // namespace

// Any callback may kill or complete this tween, or destroy its owner, so each step asks again whether it is
// over.
void TweenState::Advance(float time, Seek seek) {
  if (IsOver() || time < delay) return;
  if (!std::exchange(started, true)) {
    if (seek == Seek::Play) Call(onStart);
    // Taken out as it is called, so that a part rewound by a looping sequence keeps its first
    // start value, though its onStart runs again.
    if (!IsOver()) Call(std::exchange(begin, nullptr));
  }

  const bool ends = time >= Duration() - 1e-5f;
  // With a delay of 1 and a length of 2, time 5.5 falls in pass 2, at 0.5 seconds. The last pass
  // is chosen directly at the end, where the division would give one too many.
  const int passNow = ends ? loops - 1 : length > 0 ? int((time - delay) / length) : 0;
  if (passNow != pass && !parts.empty()) {
    // Brings the parts to the end of the old pass before they are rewound, so that one whose end
    // fell between two frames still finishes.
    Show(length, seek);
    for (const Part& part : parts) part.tween->Rewind();
  }
  pass = passNow;
  Show(ends ? length : time - delay - float(pass) * length, seek);

  if (IsOver()) return;
  // Set before the callbacks, so IsPlaying is already false in the last onUpdate and in
  // onComplete.
  over = ends;
  Call(onUpdate);
  if (ends && (!bareCallback || seek != Seek::Skip)) Call(onComplete);
}

void TweenState::Show(float timeInPass, Seek seek) {
  for (size_t i = 0; i < parts.size() && !IsOver(); ++i) {
    // A copy, since a callback may insert parts and move the vector's storage.
    const Part part = parts[i];
    // At the end of a pass, a finite part gets its full duration, so rounding can't leave it just
    // short. An endless part has no such end and gets the plain time.
    const bool passEnds = timeInPass >= length && part.tween->loops > 0;
    part.tween->Advance(passEnds ? part.tween->Duration() : timeInPass - part.at, seek);
  }
  if (!apply || IsOver()) return;
  float progress = length > 0 ? timeInPass / length : 1;
  // On odd passes a quarter of the way shows as 0.75, so a yoyo of two passes ends where it began.
  if (loopKind == Loop::Yoyo && pass % 2 == 1) progress = 1 - progress;
  // A failing apply ends the tween without onUpdate or onComplete.
  if (!Log::Guarded([&] { apply(ease ? ease(progress) : Eased(Ease::OutQuad, progress)); })) over = true;
}

void TweenState::Rewind() {
  started = over = false;
  pass = 0;
  for (const Part& part : parts) part.tween->Rewind();
}

Tween Tween::SetEase(Ease ease) const {
  return SetEase([ease](float t) { return Eased(ease, t); });
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
  return Edit(state, [&](TweenState& tween) { tween.ease = std::move(ease); });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit(state, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
  return Edit(state, [&](TweenState& tween) {
    tween.loops = count == 0 ? 1 : count;
    tween.loopKind = kind;
  });
}

Tween Tween::SetRealTime(bool real) const {
  return Edit(state, [&](TweenState& tween) { tween.realTime = real; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return Edit(state, [&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Edit(state, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Edit(state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
  const auto tween = state.lock();
  return tween && !tween->IsOver();
}

float Tween::Duration() const {
  const auto tween = state.lock();
  return tween ? tween->Duration() : 0;
}

void Tween::Complete(bool withSequenceCallbacks) const {
  Edit(state, [&](TweenState& tween) {
    // An endless tween has no end to jump to, so it goes on playing.
    if (tween.loops < 0) return;
    tween.Advance(tween.Duration(),
                  withSequenceCallbacks ? TweenState::Seek::SkipWithCallbacks : TweenState::Seek::Skip);
  });
}

void Tween::Kill() const {
  Edit(state, [](TweenState& tween) { tween.over = true; });
}

void Tween::TogglePause() const {
  Edit(state, [](TweenState& tween) { tween.paused = !tween.paused; });
}

Until Tween::Ended() const {
  return Until([tween = *this] { return !tween.IsPlaying(); });
}

Sequence::Sequence(Owner owner) : Tween(Make(owner)) {}

// The empty interval moves the joining point to the sequence's present end.
const Sequence& Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

const Sequence& Sequence::Join(const Tween& tween) const {
  Edit(state, [&](TweenState& sequence) { Insert(sequence.lastAppendedAt, tween); });
  return *this;
}

const Sequence& Sequence::Insert(float at, const Tween& tween) const {
  const auto sequence = state.lock();
  const auto part = tween.state.lock();
  if (!sequence || !part) return *this;
  part->nested = true;
  // Parts with equal times keep the order in which they were inserted.
  sequence->parts.insert(std::ranges::upper_bound(sequence->parts, at, {}, &TweenState::Part::at),
                         {at, part});
  // The part's duration is read once, here; later changes to its delay or loops don't lengthen the
  // sequence.
  sequence->length = std::max(sequence->length, at + part->Duration());
  return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
  Edit(state, [&](TweenState& sequence) {
    // After 2 seconds of content, an interval of 1 puts the joining point at 2 and the end at 3,
    // so a Join that follows starts together with the interval.
    sequence.lastAppendedAt = sequence.length;
    sequence.length += seconds;
  });
  return *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> callback) const {
  Edit(state,
       [&](TweenState& sequence) { AppendInterval(0).InsertCallback(sequence.length, std::move(callback)); });
  return *this;
}

const Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) const {
  const auto call = Make({});
  // Marked as nested at once, so Update doesn't play it by itself.
  call->bareCallback = call->nested = true;
  call->onComplete = std::move(callback);
  return Insert(at, Tween(call));
}

Tween Tweens::Custom(Owner owner, float seconds, std::function<void(float)> apply,
                     std::function<void()> begin) {
  const auto state = Make(owner);
  state->length = std::max(seconds, 0.f);
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  return Tween(state);
}

void Tweens::KillAll(Owner owner) {
  ForEachOf(owner, [](const Tween& tween) { tween.Kill(); });
}

void Tweens::CompleteAll(Owner owner) {
  ForEachOf(owner, [](const Tween& tween) { tween.Complete(); });
}

void Tweens::Update() {
  // Goes by index because callbacks may append tweens; those carry this frame's number and are
  // passed over until the next.
  for (size_t i = 0; i < playing.size(); ++i) {
    TweenState& tween = *playing[i];
    if (tween.nested || tween.paused || tween.madeInFrame == Time::FrameCount()) continue;
    const float delta = tween.realTime ? Time::RealDelta() : Time::Delta();
    // A stopped clock holds a tween before its start too, unless the tween takes no time at all.
    if (delta > 0 || tween.Duration() == 0) tween.Advance(tween.elapsed += delta, TweenState::Seek::Play);
  }
  // Erasing waits until the loop is done, so no index shifts under it.
  std::erase_if(playing, [](const auto& tween) { return tween->nested || tween->IsOver(); });
}

void Tweens::Clear() { playing.clear(); }

} // namespace Engine
