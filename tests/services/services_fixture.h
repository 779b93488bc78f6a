/*
 * Gives tests of services a registered bus and save layer on top of whichever scene fixture they
 * name. Addresses that the game opens are collected for comparison, and buttons are found and
 * tapped by name.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/save/save_system_json.h"
#include "core/services/service_locator.h"
#include "drive/targets.h"
#include "engine/device/platform.h"
#include "support/scene_test.h"

namespace Ferrowin {

/// A scene with the bus, a save layer, and a finger for named buttons.
template <class Scene = SceneTest>
class ServicesTest : public Scene, public Entity {
 protected:
  ServicesTest() {
    RegisterService<IEventManager>(std::make_shared<EventManager>());
    RegisterService<ISaveSystem>(save);
    Platform::AddressOpened().Add(this, [this](const std::string& url) { openedAddresses.push_back(url); });
  }

  void TapOn(const std::string& name) {
    // One frame before the tap lets the button appear, and one after it lets the answer show.
    this->Step();
    this->Tap(Drive::Reach(name));
    this->Step();
  }
  static bool Shows(const char* name) { return Scenes::FindObject(name) != nullptr; }

  // Initialised before the constructor's body, which registers it as the save service.
  const std::shared_ptr<SaveSystemJson> save = std::make_shared<SaveSystemJson>();
  std::vector<std::string> openedAddresses;
};

} // namespace Ferrowin
