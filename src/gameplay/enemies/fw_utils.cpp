/*
 * Looks characters up afresh on each call and keeps no list: enemies are what is left once those
 * flagged as hero are removed, while the hero is found through its Player component.
 */
#include "gameplay/enemies/fw_utils.h"

#include "engine/scene/scenes.h"
#include "gameplay/characters/character.h"
#include "gameplay/player/player.h"

namespace Ferrowin {

std::vector<Character*> FWUtils::ListSceneCharacters() { return Scenes::FindAll<Character>(); }

std::vector<Character*> FWUtils::GetEnemies() {
  std::vector<Character*> characters = ListSceneCharacters();
  std::erase_if(characters, [](const Character* character) { return character->hero; });
  return characters;
}

Character* FWUtils::GetHeroCharacter() {
  const Player* player = Scenes::FindFirst<Player>();
  return player ? player->GetComponent<Character>() : nullptr;
}

} // namespace Ferrowin
