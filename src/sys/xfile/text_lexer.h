#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "sys/xfile/token.h"

namespace sys::xfile {

namespace text {

enum CharClass : uint8_t { Other = 0, Space = 1, Separator = 2, Delimiter = 4 };

constexpr auto makeClasses() {
  struct Table {
    uint8_t c[256] = {};
  } t;
  for (int i = 0; i <= 32; ++i) t.c[i] = Space | Delimiter;
  t.c[127] = Space | Delimiter;
  t.c[static_cast<unsigned char>(',')] = Separator | Delimiter;
  t.c[static_cast<unsigned char>(';')] = Separator | Delimiter;
  for (char d : {'{', '}', '[', ']', '(', ')', '<', '>', '"', '\''}) t.c[static_cast<unsigned char>(d)] = Delimiter;
  return t;
}

inline constexpr auto Classes = makeClasses();

inline uint8_t classOf(char c) { return Classes.c[static_cast<unsigned char>(c)]; }
inline bool isNameChar(char c) { return (classOf(c) & Delimiter) == 0; }

inline constexpr float FloatPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

}  // namespace text

// Splits the body of a text file (after its 16-byte header) into tokens. Member
// values are read straight off the text by the read functions, which skip the
// separators between them, so the quirks exporters write (a doubled ';', a stray
// ',') do no harm. Comments run from '#' or '//' to the end of the line.
class TextLexer {
 public:
  TextLexer(const char* begin, const char* end) : begin_(begin), p_(begin), end_(end) {}

  Token next();
  Token peek();
  // The value of the last Guid token.
  const Guid& guid() const { return guid_; }

  // The common spellings ("-0.492126", "24") in one pass; everything else (exponents,
  // comments, "1.#QNAN0", long numbers) the long way.
  bool readInteger(uint32_t& out) {
    const char* q = p_;
    while (q < end_ && (text::classOf(*q) & (text::Space | text::Separator))) ++q;
    const char* s = q;
    if (s < end_ && *s == '-') ++s;
    const char* digits = s;
    uint64_t m = 0;
    while (s < end_ && s - digits < 10 && static_cast<unsigned>(*s - '0') < 10)
      m = m * 10 + static_cast<unsigned>(*s++ - '0');
    if (s > digits && m <= (*q == '-' ? 0x80000000u : 0xFFFFFFFFu) && (s == end_ || !text::isNameChar(*s))) {
      out = static_cast<uint32_t>(*q == '-' ? 0u - m : m);
      p_ = s;
      return true;
    }
    return readIntegerSlow(out);
  }

  bool readFloat(float& out) {
    const char* q = p_;
    while (q < end_ && (text::classOf(*q) & (text::Space | text::Separator))) ++q;
    const char* s = q;
    const bool negative = s < end_ && *s == '-';
    s += negative;
    const char* digits = s;
    uint32_t m = 0;
    while (s < end_ && s - digits < 9 && static_cast<unsigned>(*s - '0') < 10)
      m = m * 10 + static_cast<unsigned>(*s++ - '0');
    int fraction = 0;
    bool anyDigit = s > digits;
    if (s < end_ && *s == '.' && s - digits < 9) {
      ++s;
      const char* f = s;
      while (s < end_ && (s - digits) < 10 && static_cast<unsigned>(*s - '0') < 10)
        m = m * 10 + static_cast<unsigned>(*s++ - '0');
      fraction = static_cast<int>(s - f);
      anyDigit |= fraction > 0;
    }
    // Exact: m and the power of ten are exact floats, and one division rounds once.
    if (anyDigit && m < (1u << 24) && (s == end_ || !text::isNameChar(*s))) {
      const float v = static_cast<float>(m) / text::FloatPowers[fraction];
      out = negative ? -v : v;
      p_ = s;
      return true;
    }
    return readFloatSlow(out);
  }
  bool readFloats(uint32_t* out, uint64_t n) {
    for (uint64_t k = 0; k < n; ++k) {
      float f;
      if (!readFloat(f)) return false;
      std::memcpy(&out[k], &f, 4);
    }
    return true;
  }
  bool readIntegers(uint32_t* out, uint64_t n) {
    for (uint64_t k = 0; k < n; ++k)
      if (!readInteger(out[k])) return false;
    return true;
  }
  bool readString(std::string& out);

  // Text has no lists to take counted lists from in one go.
  uint64_t takeCountedRun(std::vector<uint32_t>&, uint64_t) { return 0; }

  // The text from the next token up to the first '}' (a template declaration, when
  // the next token is "template"); empty when there is no '}'.
  std::string_view declarationAhead() {
    skipSpace();
    const void* close = p_ < end_ ? std::memchr(p_, '}', static_cast<size_t>(end_ - p_)) : nullptr;
    if (!close) return {};
    return std::string_view(p_, static_cast<size_t>(static_cast<const char*>(close) + 1 - p_));
  }
  // Whether the tokens read since `ahead` was taken end exactly where it ends.
  bool consumedSince(std::string_view ahead) const { return p_ == ahead.data() + ahead.size(); }
  void skip(size_t n) { p_ += n; }
  bool skipList() { return true; }  // text has no lists: its numbers come as tokens

  // An upper bound on the values still to come: every value takes at least a byte.
  size_t valuesLeft() const { return static_cast<size_t>(end_ - p_); }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(std::string_view message);
  // "line N" of the current position, for messages.
  std::string where() const;

 private:
  bool readIntegerSlow(uint32_t& out);
  bool readFloatSlow(float& out);
  void skipSpace();
  void skipSpaceAndSeparators();
  bool parseNumber(const char*& p, double& value, bool& integral, uint64_t& integer) const;
  bool parseNumberSlow(const char*& p, double& value, bool& integral, uint64_t& integer) const;
  std::string describeHere() const;

  const char* begin_;
  const char* p_;
  const char* end_;
  std::string error_;
  Guid guid_;
  // The token peek() saw, kept until the position moves on.
  const char* peekedAt_ = nullptr;
  const char* peekedEnd_ = nullptr;
  Token peeked_;
};

}  // namespace sys::xfile
