#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "sys/xfile/token.h"

namespace sys::xfile {

// Splits the body of a binary file (after its 16-byte header) into tokens. Member
// values come from integer and float lists that run on across member and structure
// boundaries, so the read functions draw from the list in hand and open the next
// one when it runs out. Integers of every width take 4 bytes in a list; floats take
// 4 or 8 bytes as the header says.
class BinaryLexer {
 public:
  BinaryLexer(const uint8_t* begin, const uint8_t* end, int floatBits, size_t headerBytes)
      : begin_(begin), p_(begin), end_(end), doubles_(floatBits == 64), headerBytes_(headerBytes) {}

  Token next();
  Token peek();
  // The value of the last Guid token.
  const Guid& guid() const { return guid_; }

  bool readInteger(uint32_t& out);
  bool readFloat(float& out);
  // n values in a row: straight out of the list in hand where it holds them.
  bool readFloats(uint32_t* out, uint64_t n) { return readMany(out, n, List::Floats); }
  bool readIntegers(uint32_t* out, uint64_t n) { return readMany(out, n, List::Integers); }
  bool readString(std::string& out);

  // As many whole counted lists of whole numbers (n, then n numbers) as the integer
  // list in hand holds, up to `most`, appended to `out` in one go; how many it took.
  uint64_t takeCountedRun(std::vector<uint32_t>& out, uint64_t most) {
    if (listLeft_ == 0 || list_ != List::Integers) return 0;
    const uint8_t* at = p_;
    size_t used = 0;
    uint64_t taken = 0;
    while (taken < most && used < listLeft_) {
      const uint32_t n = dword(at + 4 * used);
      if (n > listLeft_ - used - 1) break;
      used += size_t{n} + 1;
      ++taken;
    }
    const size_t before = out.size();
    out.resize(before + used);
    std::memcpy(out.data() + before, p_, 4 * used);
    p_ += 4 * used;
    listLeft_ -= used;
    return taken;
  }

  // Binary declarations are short to read and hold no text to know them by.
  std::string_view declarationAhead() { return {}; }
  bool consumedSince(std::string_view) const { return false; }
  void skip(size_t) {}
  // Passes over the list in hand or the one that follows (inside objects nobody declared).
  bool skipList();

  // An upper bound on the values still to come.
  size_t valuesLeft() const { return listLeft_ + static_cast<size_t>(end_ - p_) / 4; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(std::string_view message);
  std::string where() const;

 private:
  enum class List : uint8_t { None, Integers, Floats };

  bool need(size_t bytes);
  uint16_t word(const uint8_t* at) const { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }
  uint32_t dword(const uint8_t* at) const {
    return uint32_t{at[0]} | (uint32_t{at[1]} << 8) | (uint32_t{at[2]} << 16) | (uint32_t{at[3]} << 24);
  }
  // Opens the list token at p_; false (after failing) when it does not fit the file.
  bool openList(uint16_t id);
  bool nextValue(double& value, bool& isFloat);
  bool readMany(uint32_t* out, uint64_t n, List kind) {
    static_assert(std::endian::native == std::endian::little, "lists are copied as they lie in the file");
    while (n > 0) {
      if (listLeft_ > 0 && list_ == kind && !(kind == List::Floats && doubles_)) {
        const size_t k = static_cast<size_t>(std::min<uint64_t>(n, listLeft_));
        std::memcpy(out, p_, 4 * k);
        p_ += 4 * k;
        listLeft_ -= k;
        out += k;
        n -= k;
        continue;
      }
      if (kind == List::Floats) {
        float f;
        if (!readFloat(f)) return false;
        std::memcpy(out, &f, 4);
      } else if (!readInteger(*out)) {
        return false;
      }
      ++out;
      --n;
    }
    return true;
  }

  const uint8_t* begin_;
  const uint8_t* p_;
  const uint8_t* end_;
  bool doubles_;
  size_t headerBytes_;
  List list_ = List::None;
  size_t listLeft_ = 0;
  std::string error_;
  Guid guid_;
  // The token peek() saw, kept until the position moves on.
  const uint8_t* peekedAt_ = nullptr;
  const uint8_t* peekedEnd_ = nullptr;
  Token peeked_;
};

}  // namespace sys::xfile
