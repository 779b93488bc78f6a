#pragma once

#include <functional>
#include <map>

#include "engine/base/value.h"

namespace Ferrowin {

/// A class of the platform, as methods by name. An instance method takes its object as the first argument.
struct JavaClass {
  std::map<std::string, std::function<Value(const Value::List&)>> methods;

  /// Throws `std::out_of_range` for a method that the class lacks.
  Value CallStatic(const std::string& method, const Value::List& arguments = {}) const {
    return methods.at(method)(arguments);
  }
  Value Call(const Value& object, const std::string& method) const { return CallStatic(method, {object}); }
};

/// The classes that a phone would offer, served by this device.
namespace JavaBridge {

/// Null for a class that there isn't. A method that is replaced stays replaced.
JavaClass* FindClass(const std::string& name);

} // namespace JavaBridge
} // namespace Ferrowin
