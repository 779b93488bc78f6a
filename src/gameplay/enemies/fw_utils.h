#pragma once

#include <vector>

namespace Ferrowin {

class Character;

/// Finds the active characters of the scene.
namespace FWUtils {

std::vector<Character*> ListSceneCharacters();
std::vector<Character*> GetEnemies();
/// Null when there is no hero.
Character* GetHeroCharacter();

} // namespace FWUtils
} // namespace Ferrowin
