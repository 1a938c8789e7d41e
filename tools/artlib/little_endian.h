/*
 * Appends integers to a byte vector lowest byte first and reads them back from a span, building
 * the 32-bit forms from two 16-bit halves.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Little-endian integers, as BMP and WAV files store them.
namespace art {

inline void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
// The caller must ensure that at + 1, or at + 3 for get32, lies inside the span.
inline uint32_t get16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
inline uint32_t get32(std::span<const uint8_t> b, size_t at) { return get16(b, at) | (get16(b, at + 2) << 16); }

}  // namespace art
