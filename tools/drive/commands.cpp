#include <cstdio>

#include "drive/script.h"
#include "drive/state.h"
#include "drive/targets.h"
#include "engine/scene/component.h"

namespace Drive {
namespace {

using Args = const Arguments&;

void RunUntilState(Driver& driver, Args args) {
  const double seconds = args.size() > 2 ? args.Number(2) : Driver::kPatience;
  driver.Await(
      args[0] + " to be " + args[1], [&] { return StateSays(args[0], args[1]); }, seconds);
}

void Expect(Driver&, Args args) {
  if (!StateSays(args[0], args[1]))
    throw StepFailed(fmt::format("{} is {}", args[0], ToJson(State(args[0]))));
}

void PrintState(Driver&, Args) {
  fmt::print("{}\n", ToJson(State()));
  std::fflush(stdout);
}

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
    {"state", "", PrintState},
    {"picture", "w", [](Driver& driver, Args args) { driver.SavePicture(args[0]); }},
};

} // namespace

std::span<const Command> Commands() { return kCommands; }

} // namespace Drive
