/*
 * Moves whole files between memory and disk. A PNG is first encoded into a byte vector, which then
 * takes the same write path as raw bytes. Failure shows in the return value: false with a message
 * for writing, an empty optional for reading.
 */
#include "artlib/files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <stb/stb_image_write.h>

namespace art {

bool writeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  std::string temporary = path + ".part";
  {
    // The block closes the stream before the rename below, since Windows can refuse to rename a
    // file that is still open.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + temporary;
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    error = "cannot replace " + path;
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file yields an empty vector, which callers can tell apart from the nullopt of a file
  // that did not open.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool writePng(const std::string& path, const Pixels& picture, std::string& error) {
  std::vector<uint8_t> encoded;
  if (!stbi_write_png_to_func(appendBytes, &encoded, picture.width, picture.height, 3, picture.rgb.data(),
                              picture.width * 3)) {
    error = "cannot encode " + path;
    return false;
  }
  return writeFile(path, encoded, error);
}

}  // namespace art
