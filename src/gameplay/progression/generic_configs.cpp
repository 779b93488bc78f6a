/*
 * Maps a level index, however large, onto a finite list of level templates.
 */
#include "gameplay/progression/generic_configs.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(GenericLevel);
REGISTER_TYPE(GenericLevelsConfig);
REGISTER_TYPE(GenericGameConfig);

GenericLevel& GenericLevelsConfig::operator[](int key) {
  const int count = int(levelTemplates.size());
  if (key < 0 || count <= 1) {
    key = 0;
  } else if (key >= count) {
    // Leaves at least one level to repeat, so the remainder below never divides by zero.
    levelsToSkip = std::min(levelsToSkip, count - 1);
    // With five templates and two to skip, keys 5, 6 and 7 give 2, 3 and 4, and key 8 gives 2
    // again.
    key = levelsToSkip + (key - levelsToSkip) % (count - levelsToSkip);
  }
  return *Ref(levelTemplates.at(key)->GetComponent<GenericLevel>());
}

} // namespace Ferrowin
