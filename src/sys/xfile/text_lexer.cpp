// The lexer of text X files, and the body of a text file read through the parser.
#include "sys/xfile/text_lexer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "sys/xfile/body_reader.h"
#include "sys/xfile/float_narrowing.h"
#include "sys/xfile/parser_impl.h"

namespace sys::xfile {

namespace {

using text::classOf;
using text::Delimiter;
using text::isNameChar;
using text::Separator;
using text::Space;

// Also true of a lone "-", of "..." and of a name such as "2ndLeg", so it is no more than a hint:
// parseNumber decides, and next() reads what that turns down as a name.
inline bool startsNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; }

}  // namespace

// Keeps the first message and ignores later ones. where() has to run before p_ jumps, or the
// message would name the last line. With p_ at end_ the reading loops stop at once and next()
// answers Error from then on.
void TextLexer::fail(std::string_view message) {
  peekedAt_ = nullptr;
  if (error_.empty()) error_ = where() + ": " + std::string(message);
  p_ = end_;
}

std::string TextLexer::where() const {
  size_t line = 1;  // the body starts at the end of the header's line
  for (const char* q = begin_; q < p_ && q < end_; ++q)
    if (*q == '\n') ++line;
  return "line " + std::to_string(line);
}

// Quotes up to 20 characters of the name or number at p_. Callers build this text before fail()
// runs, because afterwards p_ is at the end.
std::string TextLexer::describeHere() const {
  if (p_ >= end_) return "the end of the file";
  const char* q = p_;
  while (q < end_ && q - p_ < 20 && isNameChar(*q)) ++q;
  // A delimiter such as '}' stops the loop at once; it is then shown by itself, so the quotes are
  // not left empty.
  if (q == p_) ++q;
  return "'" + std::string(p_, static_cast<size_t>(q - p_)) + "'";
}

// Leaves ',' and ';' in place, because next() hands them out as tokens. The slow read functions
// and readString use the variant below, which passes over them too.
void TextLexer::skipSpace() {
  while (p_ < end_) {
    char c = *p_;
    if (classOf(c) & Space) {
      ++p_;
    } else if (c == '#' || (c == '/' && p_ + 1 < end_ && p_[1] == '/')) {
      const void* nl = std::memchr(p_, '\n', static_cast<size_t>(end_ - p_));
      // A comment on the last line may lack its newline; the rest of the text is then skipped.
      p_ = nl ? static_cast<const char*>(nl) + 1 : end_;
    } else {
      return;
    }
  }
}

void TextLexer::skipSpaceAndSeparators() {
  while (p_ < end_) {
    char c = *p_;
    if (classOf(c) & (Space | Separator)) {
      ++p_;
    } else if (c == '#' || (c == '/' && p_ + 1 < end_ && p_[1] == '/')) {
      const void* nl = std::memchr(p_, '\n', static_cast<size_t>(end_ - p_));
      p_ = nl ? static_cast<const char*>(nl) + 1 : end_;
    } else {
      return;
    }
  }
}

// 1e22 is the largest power of ten that a double holds exactly, so the table ends there and
// parseNumber sends longer fractions to the slow path.
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Parses a number at p: an integer, a float, or one of the spellings a Windows C
// library gives to what is not a number ("1.#QNAN0", "-1.#IND00", "1.#INF00").
bool TextLexer::parseNumber(const char*& p, double& value, bool& integral, uint64_t& integer) const {
  // The common case in one pass: up to 19 significant digits and a small exponent
  // convert exactly (both the digits and the power of ten are exact doubles, and one
  // multiplication or division rounds once). Anything else goes the long way.
  const char* q = p;
  bool negative = false;
  if (q < end_ && (*q == '-' || *q == '+')) {
    negative = *q == '-';
    ++q;
  }
  // Any 19 decimal digits fit in 64 bits. Leading zeros do not count towards them: "0.00125" ends
  // with m = 125, significant = 3 and exponent = -5, which gives 125 / 1e5.
  uint64_t m = 0;
  int significant = 0;
  int exponent = 0;
  int digits = 0;
  bool exact = true;
  while (q < end_ && static_cast<unsigned>(*q - '0') < 10) {
    if (significant < 19) {
      m = m * 10 + static_cast<unsigned>(*q - '0');
      significant += m != 0;
    } else {
      exact = false;
    }
    ++digits;
    ++q;
  }
  bool isInteger = true;
  if (q < end_ && *q == '.') {
    isInteger = false;
    ++q;
    while (q < end_ && static_cast<unsigned>(*q - '0') < 10) {
      if (significant < 19) {
        m = m * 10 + static_cast<unsigned>(*q - '0');
        significant += m != 0;
        --exponent;
      } else {
        exact = false;
      }
      ++digits;
      ++q;
    }
  }
  // The number has to end at a delimiter or at the end of the text. "1e5" and "1.#INF00" stop at a
  // name character and a lone "-" has no digits; they go to parseNumberSlow, which starts again
  // from p, not yet moved.
  if (digits > 0 && exact && (q == end_ || !isNameChar(*q))) {
    if (isInteger) {
      if (m <= (uint64_t{1} << 40)) {
        integral = true;
        // Wraps to two's complement, so the low 32 bits of -1 are 0xFFFFFFFF.
        integer = negative ? static_cast<uint64_t>(-static_cast<int64_t>(m)) : m;
        value = negative ? -static_cast<double>(m) : static_cast<double>(m);
        p = q;
        return true;
      }
    } else if (m < (uint64_t{1} << 53) && exponent >= -22) {
      double v = static_cast<double>(m) / PowersOfTen[-exponent];
      integral = false;
      value = negative ? -v : v;
      p = q;
      return true;
    }
  }
  return parseNumberSlow(p, value, integral, integer);
}

bool TextLexer::parseNumberSlow(const char*& p, double& value, bool& integral, uint64_t& integer) const {
  const char* q = p;
  bool negative = false;
  if (q < end_ && (*q == '-' || *q == '+')) {
    negative = *q == '-';
    ++q;
  }
  const char* digits = q;
  uint64_t n = 0;
  while (q < end_ && *q >= '0' && *q <= '9') {
    // Stops growing once it reaches 2^40, so no length of input overflows it. Twenty nines end as
    // 9999999999999, still far above 32 bits, and readIntegerSlow can refuse the number by its
    // value.
    if (n < (uint64_t{1} << 40)) n = n * 10 + static_cast<uint64_t>(*q - '0');
    ++q;
  }
  if (q == end_ || !isNameChar(*q)) {
    if (q == digits) return false;
    integral = true;
    integer = negative ? static_cast<uint64_t>(-static_cast<int64_t>(n)) : n;
    value = negative ? -static_cast<double>(n) : static_cast<double>(n);
    p = q;
    return true;
  }
  integral = false;
  // from_chars accepts a leading '-' but not a '+'.
  const char* start = (p < end_ && *p == '+') ? p + 1 : p;
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(start, end_, v);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: a float file never means that.
    ptr = start;
    while (ptr < end_ && isNameChar(*ptr)) ++ptr;
    // "1e999" becomes 0, not infinity. The loop above has passed the whole spelling, so the checks
    // below accept it.
    v = 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  // For "1.#INF00" from_chars reads "1." and stops at the '#'. The word after it replaces the
  // value, and the digits behind the word are skipped.
  if (ptr < end_ && *ptr == '#') {
    const char* word = ptr + 1;
    const char* w = word;
    while (w < end_ && ((*w >= 'A' && *w <= 'Z') || (*w >= 'a' && *w <= 'z'))) ++w;
    std::string_view kind(word, static_cast<size_t>(w - word));
    if (kind == "INF" || kind == "inf") {
      // The sign comes from the number before the '#': "-1.#INF00" has given v = -1.
      v = std::signbit(v) ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    } else if (kind == "IND" || kind == "QNAN" || kind == "SNAN" || kind == "ind" || kind == "qnan") {
      v = std::numeric_limits<double>::quiet_NaN();
    } else {
      return false;
    }
    while (w < end_ && *w >= '0' && *w <= '9') ++w;
    ptr = w;
  }
  // Anything left over, as in "2ndLeg", means this was no number; p stays where it was, so the
  // caller can read it as a name.
  if (ptr < end_ && isNameChar(*ptr)) return false;
  value = v;
  p = ptr;
  return true;
}

Token TextLexer::next() {
  // The token peek() saw is good only while p_ has not moved. The read functions and skip() move
  // p_ without clearing it, and this comparison then makes it stale.
  if (peekedAt_ == p_ && p_ != nullptr && true) {
    p_ = peekedEnd_;
    peekedAt_ = nullptr;
    return peeked_;
  }
  Token t;
  skipSpace();
  if (p_ >= end_) {
    // fail() puts p_ at the end, so without this test a damaged file would look like one that
    // ended properly.
    t.kind = failed() ? Tok::Error : Tok::End;
    return t;
  }
  const char c = *p_;
  switch (c) {
    case '{':
      ++p_;
      t.kind = Tok::OBrace;
      return t;
    case '}':
      ++p_;
      t.kind = Tok::CBrace;
      return t;
    case '[':
      ++p_;
      t.kind = Tok::OBracket;
      return t;
    case ']':
      ++p_;
      t.kind = Tok::CBracket;
      return t;
    case '(':
      ++p_;
      t.kind = Tok::OParen;
      return t;
    case ')':
      ++p_;
      t.kind = Tok::CParen;
      return t;
    case ',':
      ++p_;
      t.kind = Tok::Comma;
      return t;
    case ';':
      ++p_;
      t.kind = Tok::Semicolon;
      return t;
    case '>':
      ++p_;
      t.kind = Tok::CAngle;
      return t;
    case '<': {
      // The '>' may stand at most 64 characters after the '<', so a stray '<' does not swallow the
      // text up to some distant '>'.
      const char* close = p_ + 1;
      while (close < end_ && *close != '>' && close - p_ < 64) ++close;
      if (close >= end_ || *close != '>') {
        fail("a '<' without its '>'");
        t.kind = Tok::Error;
        return t;
      }
      auto g = Guid::parse(std::string_view(p_ + 1, static_cast<size_t>(close - p_ - 1)));
      if (!g) {
        fail("not a GUID: " + std::string(p_, static_cast<size_t>(close - p_ + 1)));
        t.kind = Tok::Error;
        return t;
      }
      p_ = close + 1;
      t.kind = Tok::Guid;
      guid_ = *g;
      return t;
    }
    case '"': {
      // There are no escapes: the next quote ends the string, even on a later line. The token's
      // text is a view into the file's buffer, without the quotes.
      const void* close = std::memchr(p_ + 1, '"', static_cast<size_t>(end_ - p_ - 1));
      if (!close) {
        fail("a string without its closing '\"'");
        t.kind = Tok::Error;
        return t;
      }
      const char* q = static_cast<const char*>(close);
      t.kind = Tok::String;
      t.text = std::string_view(p_ + 1, static_cast<size_t>(q - p_ - 1));
      p_ = q + 1;
      return t;
    }
    default: break;
  }
  const char* start = p_;
  if (startsNumber(c)) {
    const char* q = p_;
    double v;
    bool integral;
    uint64_t n;
    if (parseNumber(q, v, integral, n)) {
      t.kind = integral ? Tok::Integer : Tok::Float;
      t.integer = static_cast<uint32_t>(n);
      t.text = std::string_view(start, static_cast<size_t>(q - start));
      p_ = q;
      return t;
    }
  }
  while (p_ < end_ && isNameChar(*p_)) ++p_;
  // Of the delimiters, the single quote alone has no case above, so it is the character that ends
  // up here.
  if (p_ == start) {
    fail("unexpected character '" + std::string(1, c) + "'");
    t.kind = Tok::Error;
    return t;
  }
  t.kind = Tok::Name;
  t.text = std::string_view(start, static_cast<size_t>(p_ - start));
  return t;
}

// Reads a token with next() and puts p_ back, remembering where the token ended so that next()
// need not read it again. After a failure nothing is put back or kept, and p_ stays at the end.
Token TextLexer::peek() {
  if (peekedAt_ == p_) return peeked_;
  const auto* saved = p_;
  Token t = next();
  if (failed()) return t;
  peekedEnd_ = p_;
  p_ = saved;
  peekedAt_ = saved;
  peeked_ = t;
  return t;
}

bool TextLexer::readIntegerSlow(uint32_t& out) {
  skipSpaceAndSeparators();
  const char* q = p_;
  double v;
  bool integral;
  uint64_t n;
  if (p_ >= end_ || !startsNumber(*p_) || !parseNumber(q, v, integral, n)) {
    fail("expected a whole number, found " + describeHere());
    return false;
  }
  if (integral) {
    // Signed and unsigned spellings are both allowed: -1 and 4294967295 give the same 32 bits.
    if (v > 4294967295.0 || v < -2147483648.0) {
      fail("number out of range: " + std::string(p_, q));
      return false;
    }
    out = static_cast<uint32_t>(n);
  } else {
    // A whole number written as a float ("2.000000"): take its whole part.
    if (!(v > -2147483649.0 && v < 4294967296.0)) {
      // The range test is negated so that a NaN, for which both comparisons are false, is refused
      // here as well.
      fail("expected a whole number, found '" + std::string(p_, q) + "'");
      return false;
    }
    // Goes through a signed type because converting a negative double straight to unsigned is
    // undefined. "-2.7" becomes -2 and is stored as 4294967294.
    out = static_cast<uint32_t>(static_cast<int64_t>(v));
  }
  p_ = q;
  return true;
}

bool TextLexer::readFloatSlow(float& out) {
  skipSpaceAndSeparators();
  if (p_ < end_) {
    // The common case first: digits, a point, digits.
    const char* q = p_;
    double v;
    bool integral;
    uint64_t n;
    // Whether the number was whole does not matter: "1000000000", too long for readFloat's quick
    // pass, is taken here too.
    if (startsNumber(*q) && parseNumber(q, v, integral, n)) {
      out = toFloat(v);
      p_ = q;
      return true;
    }
  }
  fail("expected a number, found " + describeHere());
  return false;
}

bool TextLexer::readString(std::string& out) {
  skipSpaceAndSeparators();
  if (p_ >= end_ || *p_ != '"') {
    fail("expected a string, found " + describeHere());
    return false;
  }
  Token t = next();
  // p_ is at a quote, so next() can fail only for want of the closing one, and it has then set the
  // message.
  if (t.kind != Tok::String) return false;
  out.assign(t.text);
  return true;
}

// Returns an empty text on success. The parser can also give up without the lexer having failed;
// the fixed message keeps that from looking like success.
std::string readTextBody(const char* begin, const char* end, Document& doc, TemplateSet& templates) {
  TextLexer lexer(begin, end);
  Parser<TextLexer> parser(lexer, doc, templates);
  if (parser.parseFile()) return {};
  return lexer.failed() ? lexer.error() : std::string("damaged file");
}

}  // namespace sys::xfile
