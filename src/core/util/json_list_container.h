#pragma once

#include <vector>

#include "core/save/json_codec.h"

namespace Ferrowin {

class IJsonContainer {
 public:
  virtual ~IJsonContainer() = default;
  virtual std::string Serialize() const = 0;
  /// Replaces the contents. Throws JsonError, leaving them as they were.
  virtual void InitFromJson(std::string_view json) = 0;
};

/// A list whose JSON form is `{"list":[...]}`.
template <class T>
class JsonListContainer final : public IJsonContainer {
 public:
  JsonListContainer() = default;
  explicit JsonListContainer(std::string_view json) { InitFromJson(json); }

  std::string Serialize() const override { return Json::Serialize(container); }
  void InitFromJson(std::string_view json) override { container = Json::Deserialize<ListContainer>(json); }

  std::vector<T>& List() { return container.list; }

 private:
  struct ListContainer {
    std::vector<T> list;
    JSON_FIELDS(ListContainer, list)
  };

  ListContainer container;
};

} // namespace Ferrowin
