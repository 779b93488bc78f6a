#pragma once

#include "engine/base/value.h"

namespace Drive {

/// What a script can see of the game.
Engine::Value State();
Engine::Value State(std::string_view key);
bool IsStateKey(std::string_view key);

/// From here on `errors` counts the errors of this run; the log counts those of the whole process.
void CountErrorsFromHere();

/// Numbers compare as numbers, and a list says each of its items.
bool StateSays(std::string_view key, const std::string& expected);

} // namespace Drive
