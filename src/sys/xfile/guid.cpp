/*
 * Converts GUIDs between text, the 16 bytes of a binary file and the Guid fields. The two inputs
 * order the first three fields differently, so each has its own assembly code.
 */
#include "sys/xfile/guid.h"

#include <cstdio>

namespace sys::xfile {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Guid> Guid::parse(std::string_view text) {
  if (text.size() >= 2 && text.front() == '<' && text.back() == '>') text = text.substr(1, text.size() - 2);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // Checking the size first keeps the fixed indexes here and below within the text.
  if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return std::nullopt;
  // The first digit of each of the 16 bytes.
  static constexpr uint8_t At[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
  uint8_t bytes[16];
  for (int i = 0; i < 16; ++i) {
    const int hi = hexDigit(text[At[i]]);
    const int lo = hexDigit(text[At[i] + 1]);
    // hexDigit gives -1 for a bad character, and the OR is negative if either digit is.
    if ((hi | lo) < 0) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  Guid g;
  // Text has the highest byte first: "12345678" gives 0x12345678.
  g.data1 = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
  g.data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
  g.data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) g.data4[i] = bytes[8 + i];
  return g;
}

// Reads 16 bytes, the first three fields lowest byte first: 78 56 34 12 gives data1 = 0x12345678.
Guid Guid::fromBytes(const uint8_t* b) {
  Guid g;
  g.data1 = uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
  g.data2 = static_cast<uint16_t>(b[4] | (b[5] << 8));
  g.data3 = static_cast<uint16_t>(b[6] | (b[7] << 8));
  for (int i = 0; i < 8; ++i) g.data4[i] = b[8 + i];
  return g;
}

std::string Guid::toString() const {
  // The text takes 36 characters and a terminator, 37 of the 40.
  char out[40];
  std::snprintf(out, sizeof out, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", data1, data2, data3, data4[0],
                data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
  return out;
}

}  // namespace sys::xfile
