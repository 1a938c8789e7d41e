/*
 * Puts together the bytes of a binary X file in memory, so that a test can state its input as a
 * chain of calls. The buffer starts with the header text, each call appends one token in
 * little-endian order, and the finished bytes are read back at the end. Nothing checks nesting,
 * counts or member order, so the caller must pair open() with close() and may just as well write a
 * file that breaks the format.
 */
#pragma once

// Builds binary X files token by token, for tests.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xtest {

class BinaryWriter {
 public:
  // An empty header leaves bare tokens, which is what a test needs when it compresses the body
  // apart from its header.
  explicit BinaryWriter(std::string_view header = "xof 0303bin 0032") { bytes_.assign(header.begin(), header.end()); }

  BinaryWriter& token(uint16_t id) {
    put16(id);
    return *this;
  }
  BinaryWriter& name(std::string_view s) {
    put16(1);
    put32(static_cast<uint32_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  // Unlike a name, a string carries a 2-byte separator token after its characters.
  BinaryWriter& string(std::string_view s, uint16_t terminator = Semicolon) {
    put16(2);
    put32(static_cast<uint32_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    put16(terminator);
    return *this;
  }
  BinaryWriter& integer(uint32_t v) {
    put16(3);
    put32(v);
    return *this;
  }
  BinaryWriter& ints(std::initializer_list<uint32_t> values) {
    put16(6);
    put32(static_cast<uint32_t>(values.size()));
    for (uint32_t v : values) put32(v);
    return *this;
  }
  // The list does not record how wide its elements are, so `doubles` has to agree with the float
  // size in the header: "0064" for true, "0032" for false.
  BinaryWriter& floats(std::initializer_list<double> values, bool doubles = false) {
    put16(7);
    put32(static_cast<uint32_t>(values.size()));
    for (double v : values) {
      if (doubles) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        // Low half first, which keeps all eight bytes in little-endian order.
        put32(static_cast<uint32_t>(bits));
        put32(static_cast<uint32_t>(bits >> 32));
      } else {
        float f = static_cast<float>(v);
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        put32(bits);
      }
    }
    return *this;
  }
  // The bytes go out untouched, so the caller gives them in file order.
  BinaryWriter& guid(const uint8_t (&bytes)[16]) {
    put16(5);
    bytes_.insert(bytes_.end(), bytes, bytes + 16);
    return *this;
  }
  BinaryWriter& open() { return token(OBrace); }
  BinaryWriter& close() { return token(CBrace); }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

  static constexpr uint16_t OBrace = 10, CBrace = 11, OBracket = 14, CBracket = 15, Comma = 19, Semicolon = 20,
                            Template = 31, Word = 40, Dword = 41, Float = 42, Array = 52;

 private:
  void put16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void put32(uint32_t v) {
    // 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::vector<uint8_t> bytes_;
};

inline std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace xtest
