/*
 * Maps the words of a script to actions on the driver. Each row holds a name, a signature with one
 * letter for each argument, and the function to run. The script reader takes the first row whose
 * name and signature both fit, so the functions read their arguments by position without checking
 * that they are there.
 */
#include <fmt/core.h>

#include <cstdio>

#include "drive/monkey.h"
#include "drive/play.h"
#include "drive/script.h"
#include "drive/state.h"
#include "drive/sweep.h"
#include "drive/targets.h"
#include "engine/scene/component.h"

namespace Drive {
namespace {

using Args = const Arguments&;

// Serves both rows of `until`: `until popup none 5` gives up after 5 s, and without the 5 after
// `kPatience`.
void RunUntilState(Driver& driver, Args args) {
  const double seconds = args.size() > 2 ? args.Number(2) : Driver::kPatience;
  driver.Await(
      args[0] + " to be " + args[1], [&] { return StateSays(args[0], args[1]); }, seconds);
}

// Looks once and runs no frame, unlike `until`, so whatever it asks for must hold already.
void Expect(Driver&, Args args) {
  if (!StateSays(args[0], args[1]))
    throw StepFailed(fmt::format("{} is {}", args[0], ToJson(State(args[0]))));
}

void Print(const Value& value) {
  fmt::print("{}\n", ToJson(value));
  // Piped output is held in a buffer, so a program that reads along would otherwise see nothing
  // until much later.
  std::fflush(stdout);
}

/// sweep EPISODE MISSION STAGE [FROM TO STEP [WAIT]]
void PrintSweep(Driver& driver, Args args) {
  SweepRange range;
  // The signatures let through 3, 6 or 7 arguments, so a fourth means that the fifth and sixth are
  // there too.
  if (args.size() > 3) range = {float(args.Number(3)), float(args.Number(4)), float(args.Number(5))};
  if (args.size() > 6) range.wait = args.Number(6);
  Print(Sweep(driver, {args.Whole(0), args.Whole(1), args.Whole(2)}, range));
}

// In a signature, n is a number, t one that isn't negative, i a whole one that isn't negative, k a
// key of the state and w any word. Rows that share a name differ in their number of arguments, so
// their order doesn't matter: `tap 100 200` is a pixel, `tap Hint` a button.
constexpr Command kCommands[] = {
    {"wait", "t", [](Driver& driver, Args args) { driver.RunFor(args.Number(0)); }},
    {"until", "kw", RunUntilState},
    {"until", "kwt", RunUntilState},
    {"expect", "kw", Expect},
    {"tap", "nn", [](Driver& driver, Args args) { driver.Tap(args.Pixel(0)); }},
    {"drag", "nnnn", [](Driver& driver, Args args) { driver.Drag(args.Pixel(0), args.Pixel(2)); }},
    {"tap", "w", [](Driver& driver, Args args) { driver.Tap(Reach(args[0])); }},
    {"drag", "ww", [](Driver& driver, Args args) { driver.Drag(Reach(args[0]), Reach(args[1])); }},
    {"skip", "t", [](Driver&, Args args) { Time::SkipCalendar(args.Number(0)); }},
    {"aim", "n", [](Driver& driver, Args args) { Aim(driver, float(args.Number(0))); }},
    {"shoot", "n", [](Driver& driver, Args args) { Shoot(driver, float(args.Number(0))); }},
    {"begin", "", [](Driver& driver, Args) { Begin(driver); }},
    {"solve", "", [](Driver& driver, Args) { Solve(driver); }},
    {"solve", "n", [](Driver& driver, Args args) { Solve(driver, float(args.Number(0))); }},
    {"claim", "", [](Driver& driver, Args) { Claim(driver); }},
    {"play", "ii", [](Driver& driver, Args args) { Play(driver, args.Whole(0), args.Whole(1)); }},
    {"play", "iii",
     [](Driver& driver, Args args) { Play(driver, args.Whole(0), args.Whole(1), args.Whole(2)); }},
    {"weapon", "w", [](Driver& driver, Args args) { ChooseWeapon(driver, args[0]); }},
    {"menu", "", [](Driver& driver, Args) { GoToMenu(driver); }},
    {"monkey", "t", [](Driver& driver, Args args) { Monkey(driver, args.Number(0)); }},
    {"sweep", "iii", PrintSweep},
    {"sweep", "iiinnn", PrintSweep},
    {"sweep", "iiinnnt", PrintSweep},
    {"state", "", [](Driver&, Args) { Print(State()); }},
    {"picture", "w", [](Driver& driver, Args args) { driver.SavePicture(args[0]); }},
    {"window", "w", [](Driver& driver, Args args) { driver.SavePicture(args[0], true); }},
};

} // namespace

// The table is static, so pointers to its rows, such as a parsed line keeps, stay valid for the
// whole run.
std::span<const Command> Commands() { return kCommands; }

} // namespace Drive
