#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/analytics/custom_user_id_manager.h"

namespace Ferrowin {

/// One row of the debug console.
struct DebugOption {
  template <class T>
  struct Field {
    std::function<T()> get;
    std::function<void(T)> set; ///< Empty when the value is read-only.
    T step{};
  };
  using Action = std::function<void()>;

  const char* category;
  const char* label;
  std::variant<Action, Field<int>, Field<float>, Field<bool>, Field<std::string>> control;
};

/// What the debug console can do and show.
class DebugOptions {
 public:
  static DebugOptions& Current();

  /// By category, in the order that they are shown.
  std::vector<DebugOption> Declare();

  void ClearData();
  void TriggerErrorEvent();
  void TriggerWarningEvent();
  [[noreturn]] void TriggerExceptionEvent();
  /// The saved player record's wallet, not the title's coins.
  int Money() const;
  /// Announces the change before it is saved.
  void SetMoney(int value);
  void LoadAllEpisodes();
  void LoadLevel();
  std::string Build() const;
  void RemoveAllSavedData();

  // Filled in by `DebugDataResolver`.
  std::string UserId;
  CustomUserIdType UserIdType = CustomUserIdType::DeviceUniqueIdentifier;
  bool EngineAnalyticsEnabled = false;
  bool FacebookAnalyticsEnabled = false;
  bool GameAnalyticsEnabled = false;
  bool AppsFlyerEnabled = false;
};

} // namespace Ferrowin
