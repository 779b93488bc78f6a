#pragma once

namespace Engine {}

/// The game speaks the engine's vocabulary without qualification.
namespace Ferrowin {
using namespace Engine;
}
