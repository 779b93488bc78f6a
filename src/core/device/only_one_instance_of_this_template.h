#pragma once

#include <map>

#include "engine/scene/component.h"

namespace Ferrowin {

/// Lets only the first object ever created under its name live, for a kept object in a scene that is loaded
/// again.
class OnlyOneInstanceOfThisTemplate : public Component {
 public:
  static std::map<std::string, Ref<SceneObject>>& SavedTemplates();

 private:
  void OnCreate() override;

  std::string _templateName;
  AUTHORED(OnlyOneInstanceOfThisTemplate, _templateName)
};

} // namespace Ferrowin
