#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sys/xfile/token.h"

namespace sys::xfile {

// Splits the body of a text file (after its 16-byte header) into tokens. Member
// values are read straight off the text by the read functions, which skip the
// separators between them, so the quirks exporters write (a doubled ';', a stray
// ',') do no harm. Comments run from '#' or '//' to the end of the line.
class TextLexer {
 public:
  TextLexer(const char* begin, const char* end) : begin_(begin), p_(begin), end_(end) {}

  Token next();
  Token peek();

  bool readInteger(uint32_t& out);
  bool readFloat(float& out);
  bool readString(std::string& out);
  bool skipList() { return true; }  // text has no lists: its numbers come as tokens

  // An upper bound on the values still to come: every value takes at least a byte.
  size_t valuesLeft() const { return static_cast<size_t>(end_ - p_); }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(std::string_view message);
  // "line N" of the current position, for messages.
  std::string where() const;

 private:
  void skipSpace();
  void skipSpaceAndSeparators();
  bool parseNumber(const char*& p, double& value, bool& integral, uint64_t& integer) const;
  std::string describeHere() const;

  const char* begin_;
  const char* p_;
  const char* end_;
  std::string error_;
};

}  // namespace sys::xfile
