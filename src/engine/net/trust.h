#pragma once

#include <string>

namespace Engine::Net {

/// Checks servers against the certificates of this PEM file in place of the system's; empty goes back to
/// those. Call it while nothing is in flight.
void TrustCertificates(std::string pemFile);

} // namespace Engine::Net
