#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Marks the root of a generic level's template.
class GenericLevel : public Component {};

/// Which template a level index means.
template <class T>
class ILevelsConfig {
 public:
  virtual ~ILevelsConfig() = default;
  /// Not to be asked while `Empty`.
  virtual T& operator[](int key) = 0;
  virtual bool Empty() const = 0;
};

/// Past the end of the list the levels repeat, but for the first `levelsToSkip`.
class GenericLevelsConfig : public Asset, public ILevelsConfig<GenericLevel> {
 public:
  GenericLevel& operator[](int key) override;
  bool Empty() const override { return levelTemplates.empty(); }

  int levelsToSkip = 0;
  std::vector<Template> levelTemplates;
  AUTHORED(GenericLevelsConfig, levelsToSkip, levelTemplates)
};

class IGenericGameConfig {
 public:
  virtual ~IGenericGameConfig() = default;
  virtual int ScorePerProgressUpdate() const = 0;
};

class GenericGameConfig : public Asset, public IGenericGameConfig {
 public:
  int ScorePerProgressUpdate() const override { return scorePerProgressUpdate; }

  int scorePerProgressUpdate = 0;
  AUTHORED(GenericGameConfig, scorePerProgressUpdate)
};

} // namespace Ferrowin
