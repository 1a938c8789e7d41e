#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys::xfile {

// A 128-bit identifier of a template or a data object, in the usual
// 8-4-4-4-12 hexadecimal text form.
struct Guid {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  std::array<uint8_t, 8> data4 = {};

  auto operator<=>(const Guid&) const = default;
  bool operator==(const Guid&) const = default;

  // "3d82ab44-62da-11cf-ab39-0020af71e433", with or without the angle brackets.
  static std::optional<Guid> parse(std::string_view text);
  // The 16 bytes as a binary file stores them (little-endian words, then 8 bytes).
  static Guid fromBytes(const uint8_t* bytes);
  std::string toString() const;
};

}  // namespace sys::xfile
