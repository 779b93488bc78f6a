#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Sets environment variables while it lives, and then puts back what was there, so that the tests after it
/// in the process start with the environment that it found.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : std::views::reverse(earlier)) {
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    tzset();
  }

  void Set(const char* name, const char* value) {
    const char* was = std::getenv(name);
    earlier.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
    setenv(name, value, 1);
    tzset();
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> earlier;
};

} // namespace Engine
