#pragma once

#include <sstream>

#include "core/save/json_codec.h"
#include "engine/base/files.h"

namespace Ferrowin {

/// A service's file as short lines: each record's values in order, with `key=` before a parameter's. The time
/// is left out, and so are the values of parameters that differ from run to run.
inline std::vector<std::string> AnalyticsLines(const std::string& dataFolder, const std::string& service) {
  const auto text = [](const Value& value) { return value.IsString() ? value.AsString() : ToJson(value); };
  std::vector<std::string> lines;
  std::istringstream file(Files::Read(dataFolder + "/analytics/" + service + ".jsonl").value_or(""));
  for (std::string json; std::getline(file, json);) {
    const Value record = Json::Parse(json);
    std::string line;
    for (const auto& [name, value] : record.AsMap()) {
      if (name == "time" || name == "user" || name == "language" || name == "progression01") continue;
      if (!value.IsMap()) line += " " + text(value);
      for (const auto& [key, parameter] : value.IsMap() ? value.AsMap() : Value::Map()) {
        const bool varies = key == "custom_user_id" || key == "game_version" || key.ends_with("_time");
        line += " " + key + (varies ? "" : "=" + text(parameter));
      }
    }
    lines.push_back(line.substr(1));
  }
  return lines;
}

} // namespace Ferrowin
