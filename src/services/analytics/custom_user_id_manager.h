#pragma once

#include <boost/describe/enum.hpp>

#include <functional>
#include <string>

namespace Ferrowin {

class ISaveSystem;

BOOST_DEFINE_ENUM_CLASS(CustomUserIdType, CloudBasedId, DeviceUniqueIdentifier)

class ICustomUserIdManager {
 public:
  virtual ~ICustomUserIdManager() = default;
  virtual void GenerateCustomUserId() = 0;
};

/// Produces the analytics user id, once: the saved one, or else a digest of the device's id.
class CustomUserIdManager : public ICustomUserIdManager {
 public:
  using Callback = std::function<void(const std::string& id, CustomUserIdType)>;

  CustomUserIdManager(ISaveSystem& saveSystem, Callback callback)
      : _saveSystem(saveSystem), _customUserIdGeneratedCallback(std::move(callback)) {}

  void GenerateCustomUserId() override;

 private:
  static constexpr const char* customUserIdKey = "customUserId";

  ISaveSystem& _saveSystem;
  Callback _customUserIdGeneratedCallback;
  bool idCreated = false;
};

} // namespace Ferrowin
