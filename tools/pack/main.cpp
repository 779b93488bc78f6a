// Checks the content folder and writes its bundles beside the executable.

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/run.h"
#include "pack/content_tree.h"

int main(int argc, char** argv) try {
  using namespace Engine;
  if (argc != 2) throw std::runtime_error("usage: pack CONTENT_FOLDER");
  const Run run; // the authoring hooks are the game's own code, and keep their state in a run

  Pack::ContentTree content(argv[1]);
  const Pack::ContentTree::Bundles bundles = content.Pack();
  for (const std::string& error : content.Errors()) fmt::print(stderr, "{}\n", error);
  if (!content.Errors().empty()) return 1;

  std::filesystem::create_directories(Resources::PathOf(""));
  for (const auto& [name, entries] : bundles) {
    const std::string path = Resources::PathOf(name + ".bundle");
    if (!Files::Replace(path, Bundle::Encode(entries))) throw std::runtime_error(path + " can't be written");
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pack: {}\n", error.what());
  return 1;
}
