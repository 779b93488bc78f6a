#pragma once

namespace Ferrowin {

class IEventManager;
class ISaveSystem;
class ISessionTracker;

/// Builds and registers the analytics manager, and starts its providers with the player's analytics id. With
/// `--debug` it also puts the debug console into the scene.
void StartPlatformServices(IEventManager& bus, ISaveSystem& saveSystem,
                           const ISessionTracker& sessionTracker);

} // namespace Ferrowin
