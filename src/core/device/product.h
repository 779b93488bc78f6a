#pragma once

/// What the application calls itself to the outside.
namespace Ferrowin::Product {

inline constexpr const char* kCompany = "Corvanta";
inline constexpr const char* kName = "Ferrowin";
inline constexpr const char* kIdentifier = "com.corvanta.ferrowin";
inline constexpr const char* kPlatform = "Linux";

} // namespace Ferrowin::Product
