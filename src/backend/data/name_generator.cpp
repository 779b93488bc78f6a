/*
 * Builds random names by rolling over words, numbers, letter case and frames. `Candidate` makes
 * one attempt, which may be too long, and `Name` repeats it until one fits; `Names` wraps that in
 * a lazy sequence.
 */
#include "backend/data/name_generator.h"

#include <fmt/core.h>

#include "core/util/utility_extensions.h"

namespace Ferrowin::NameGenerator {
namespace {

constexpr size_t kMaxLength = 15;
// The longest frame adds four characters, so 11 + 4 = 15 still fits `kMaxLength`.
constexpr size_t kMaxFramedLength = 11;
constexpr const char* parts[] = {
    "Blue",     "Green",     "Red",     "Yellow", "White",   "Black",  "Pink",  "Purple", "Cyan",
    "Big",      "Small",     "Cat",     "Dog",    "Ball",    "Sphere", "Cube",  "Block",  "Chunk",
    "Bird",     "Flower",    "Cactus",  "Snow",   "Giraffe", "Lizard", "Rock",  "Bear",   "Apple",
    "Banana",   "Chocolate", "Duck",    "Ship",   "Guy",     "Gal",    "Tiger", "King",   "Queen",
    "Princess", "Best",      "Awesome", "Super",  "Hyper",   "Winner", "Pro",   "Noob",   "Champion"};

int Roll(int min, int max) { return Random::Gameplay().Range(min, max); }

std::string Word() { return UtilityExtensions::GetRandomElement(parts); }

/// Mostly years of birth.
std::string Number() {
  const int kind = Roll(0, 8);
  // The modulo wraps past 99 and the padding keeps two digits: 87 gives "87" and 103 gives "03".
  if (kind <= 3) return fmt::format("{:02}", Roll(60, 105) % 100);
  if (kind <= 5) return std::to_string(Roll(1, 10));
  return std::to_string(kind == 6 ? Roll(1960, 2005) : Roll(100, 1000));
}

void VaryCase(std::string& name) {
  // A ragged name has its letters raised one by one at random; the others are left alone or raised
  // whole.
  const bool ragged = Roll(0, 15) == 0;
  if (!ragged && Roll(0, 20) != 0) return;
  for (char& letter : name) {
    if (!ragged || Roll(0, 3) == 0) letter = char(std::toupper(letter));
  }
}

std::string Framed(const std::string& name) {
  switch (Roll(0, 5)) {
    case 0:
      return "xX" + name + "Xx";
    case 1:
      return "_" + name + "_";
    case 4:
      return name;
    default:
      return "#" + name;
  }
}

std::string Candidate() {
  if (Roll(0, 60) == 0) return std::string(Roll(7, 13), 'a');
  std::string name = Roll(0, 15) == 0 ? "Player" : Word();
  bool decorate = false;
  if (Roll(0, 10) > 7) {
    name += Number();
  } else if (Roll(0, 10) <= 2) {
    name += " " + Word();
  } else {
    name += Word();
    decorate = Roll(0, 10) > 6;
    // A two-word name gets either a number or a chance of a frame, not both.
    if (!decorate) name += Number();
  }
  VaryCase(name);
  // The bare length is tested: "BlueCat" (7) may become "xXBlueCatXx" (11), while a name of 12 is
  // returned unframed.
  return decorate && name.size() <= kMaxFramedLength && Roll(0, 10) <= 2 ? Framed(name) : name;
}

} // namespace

std::string Name() {
  // Drawing again instead of cutting keeps words whole: "PrincessChocolate" has 17 characters and
  // is dropped.
  std::string name = Candidate();
  while (name.size() > kMaxLength) name = Candidate();
  return name;
}

Enumerable<std::string> Names() {
  return Enumerable<std::string>([]() -> Enumerator<std::string> {
    for (;;) co_yield Name();
  });
}

} // namespace Ferrowin::NameGenerator
