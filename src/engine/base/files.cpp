/*
 * Reads and writes whole files through C stdio, and reports a failed file operation in the return
 * value. Each handle closes itself as it leaves scope. A replacement is written in full beside its
 * target before a rename puts it in place.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace Engine::Files {
namespace {

using File = std::unique_ptr<FILE, decltype([](FILE* file) { std::fclose(file); })>;

bool WriteToDisk(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wb"));
  // fflush hands stdio's buffer to the system and fsync waits for the disk. Replace renames only
  // after both, so the final name never points at data still on its way.
  return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::optional<std::string> Read(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[1 << 16];
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
  // fread gives 0 both at the end and on an error; only this tells them apart, and a partial read
  // is dropped.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool Replace(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  if (WriteToDisk(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

bool AppendCapped(const std::string& path, std::string_view bytes, uintmax_t maxBytes) {
  std::error_code failed;
  const uintmax_t size = std::filesystem::file_size(path, failed);
  // A missing file sets `failed`, which skips the move. With a cap of 100, a file of 90 bytes
  // takes 10 more, but 11 more move it first.
  if (!failed && size + bytes.size() > maxBytes) std::filesystem::rename(path, path + ".1", failed);
  const File file(std::fopen(path.c_str(), "ab"));
  return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
         std::fflush(file.get()) == 0;
}

} // namespace Engine::Files
