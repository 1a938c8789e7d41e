// The lexer of binary X files, and the body of a binary file read through the parser.
#include "sys/xfile/binary_lexer.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "sys/xfile/body_reader.h"
#include "sys/xfile/float_narrowing.h"
#include "sys/xfile/parser_impl.h"

namespace sys::xfile {

namespace {

// Cuts the body of a binary X file into tokens for the parser's structure and into plain numbers
// for its members. Both sides share the position p_ and listLeft_, the count of values still
// unread in the open list; while that is above zero, p_ stands on raw numbers and next() reports a
// list without moving. openList() checks a list's size once, so its values are then read without
// bounds checks. After a fault no more tokens come, and readBinaryBody() returns the text of it.
enum : uint16_t {
  TokName = 1,
  TokString = 2,
  TokInteger = 3,
  TokGuid = 5,
  TokIntegerList = 6,
  TokFloatList = 7,
  TokOBrace = 10,
  TokCBrace = 11,
  TokOParen = 12,
  TokCParen = 13,
  TokOBracket = 14,
  TokCBracket = 15,
  TokOAngle = 16,
  TokCAngle = 17,
  TokDot = 18,
  TokComma = 19,
  TokSemicolon = 20,
  TokTemplate = 31,
  TokWord = 40,
  TokDword = 41,
  TokFloat = 42,
  TokDouble = 43,
  TokChar = 44,
  TokUchar = 45,
  TokSword = 46,
  TokSdword = 47,
  TokVoid = 48,
  TokLpstr = 49,
  TokUnicode = 50,
  TokCstring = 51,
  TokArray = 52,
};

}  // namespace

// Keeps the first message and jumps to the end with no list open, so that later calls of next()
// give Error. where() must run before p_ moves, or the message would name the end of the file.
void BinaryLexer::fail(std::string_view message) {
  peekedAt_ = nullptr;
  if (error_.empty()) error_ = where() + ": " + std::string(message);
  p_ = end_;
  listLeft_ = 0;
}

// Counts from the start of the file: 10 bytes into the body, after a 16-byte header, is "byte 26".
std::string BinaryLexer::where() const {
  return "byte " + std::to_string(headerBytes_ + static_cast<size_t>(p_ - begin_));
}

bool BinaryLexer::need(size_t bytes) {
  if (static_cast<size_t>(end_ - p_) >= bytes) return true;
  fail("the file ends inside a token");
  return false;
}

Token BinaryLexer::next() {
  // Hands over the token peek() stored, if the position has not moved since and no list is open.
  // peekedAt_ is null when nothing is stored, hence the null test.
  if (peekedAt_ == p_ && p_ != nullptr && listLeft_ == 0) {
    p_ = peekedEnd_;
    peekedAt_ = nullptr;
    return peeked_;
  }
  Token t;
  if (listLeft_ > 0) {
    t.kind = Tok::List;
    return t;
  }
  if (p_ >= end_) {
    t.kind = failed() ? Tok::Error : Tok::End;
    return t;
  }
  if (!need(2)) {
    t.kind = Tok::Error;
    return t;
  }
  const uint16_t id = word(p_);
  switch (id) {
    case TokName:
    case TokString: {
      if (!need(6)) break;
      const uint32_t length = dword(p_ + 2);
      if (static_cast<size_t>(end_ - p_ - 6) < length) {
        fail("a name longer than the file");
        break;
      }
      t.kind = id == TokName ? Tok::Name : Tok::String;
      // The text points into the file's bytes, so it is valid only as long as that buffer.
      t.text = std::string_view(reinterpret_cast<const char*>(p_ + 6), length);
      p_ += 6 + length;
      // A string ends with a separator token of its own.
      if (id == TokString && end_ - p_ >= 2 && (word(p_) == TokSemicolon || word(p_) == TokComma)) p_ += 2;
      return t;
    }
    case TokInteger:
      if (!need(6)) break;
      t.kind = Tok::Integer;
      t.integer = dword(p_ + 2);
      p_ += 6;
      return t;
    case TokGuid:
      if (!need(18)) break;
      t.kind = Tok::Guid;
      // The value is kept here and not in the token; the next Guid token overwrites it, even one
      // that is only peeked at.
      guid_ = Guid::fromBytes(p_ + 2);
      p_ += 18;
      return t;
    case TokIntegerList:
    case TokFloatList:
      // Values where the structure has none: report it, leave it where it is.
      t.kind = Tok::List;
      return t;
    case TokOBrace:
      p_ += 2;
      t.kind = Tok::OBrace;
      return t;
    case TokCBrace:
      p_ += 2;
      t.kind = Tok::CBrace;
      return t;
    case TokOParen:
      p_ += 2;
      t.kind = Tok::OParen;
      return t;
    case TokCParen:
      p_ += 2;
      t.kind = Tok::CParen;
      return t;
    case TokOBracket:
      p_ += 2;
      t.kind = Tok::OBracket;
      return t;
    case TokCBracket:
      p_ += 2;
      t.kind = Tok::CBracket;
      return t;
    case TokOAngle:
      p_ += 2;
      t.kind = Tok::OAngle;
      return t;
    case TokCAngle:
      p_ += 2;
      t.kind = Tok::CAngle;
      return t;
    case TokDot:
      p_ += 2;
      t.kind = Tok::Dot;
      return t;
    case TokComma:
      p_ += 2;
      t.kind = Tok::Comma;
      return t;
    case TokSemicolon:
      p_ += 2;
      t.kind = Tok::Semicolon;
      return t;
    case TokTemplate:
      p_ += 2;
      t.kind = Tok::Template;
      return t;
    case TokArray:
      p_ += 2;
      t.kind = Tok::Array;
      return t;
    case TokWord:
    case TokDword:
    case TokFloat:
    case TokDouble:
    case TokChar:
    case TokUchar:
    case TokSword:
    case TokSdword:
    case TokVoid:
    case TokLpstr:
    case TokUnicode:
    case TokCstring: {
      // Indexed by id minus TokWord, so the order must follow the ids 40 to 51: id 43 takes entry
      // 3, Double.
      static constexpr Scalar Scalars[] = {Scalar::Word, Scalar::Dword,  Scalar::Float,  Scalar::Double,
                                           Scalar::Char, Scalar::Uchar,  Scalar::Sword,  Scalar::Sdword,
                                           Scalar::None, Scalar::String, Scalar::String, Scalar::String};
      p_ += 2;
      t.kind = Tok::Primitive;
      t.scalar = Scalars[id - TokWord];
      return t;
    }
    default: fail("unknown token " + std::to_string(id)); break;
  }
  t.kind = Tok::Error;
  return t;
}

Token BinaryLexer::peek() {
  if (peekedAt_ == p_ && listLeft_ == 0) return peeked_;
  const auto* saved = p_;
  Token t = next();
  // After a fault p_ stays at the end; putting the saved position back would let reading resume at
  // the damaged token.
  if (failed()) return t;
  peekedEnd_ = p_;
  p_ = saved;
  peekedAt_ = saved;
  peeked_ = t;
  return t;
}

bool BinaryLexer::openList(uint16_t id) {
  if (!need(6)) return false;
  const uint32_t count = dword(p_ + 2);
  const size_t size = id == TokFloatList && doubles_ ? 8 : 4;
  // Dividing the bytes left keeps a huge count from overflowing a product: 20 bytes hold 5 values
  // of 4 bytes, or 2 of 8.
  if (count > static_cast<size_t>(end_ - p_ - 6) / size) {
    fail("a list longer than the file");
    return false;
  }
  p_ += 6;
  list_ = id == TokFloatList ? List::Floats : List::Integers;
  listLeft_ = count;
  return true;
}

// Passes over separators and empty lists until a number turns up. A double holds any 32-bit
// integer exactly, so one output serves both kinds and isFloat tells them apart.
bool BinaryLexer::nextValue(double& value, bool& isFloat) {
  for (;;) {
    if (listLeft_ > 0) {
      --listLeft_;
      if (list_ == List::Integers) {
        value = dword(p_);
        isFloat = false;
        p_ += 4;
      } else if (doubles_) {
        uint64_t bits;
        std::memcpy(&bits, p_, 8);
        value = std::bit_cast<double>(bits);
        isFloat = true;
        p_ += 8;
      } else {
        value = std::bit_cast<float>(dword(p_));
        isFloat = true;
        p_ += 4;
      }
      return true;
    }
    if (end_ - p_ < 2) {
      fail(p_ >= end_ ? "the file ends where a number belongs" : "the file ends inside a token");
      return false;
    }
    const uint16_t id = word(p_);
    if (id == TokComma || id == TokSemicolon) {
      p_ += 2;
    } else if (id == TokInteger) {
      if (!need(6)) return false;
      value = dword(p_ + 2);
      isFloat = false;
      p_ += 6;
      return true;
    } else if (id == TokIntegerList || id == TokFloatList) {
      if (!openList(id)) return false;
    } else {
      fail("expected a number, found token " + std::to_string(id));
      return false;
    }
  }
}

bool BinaryLexer::readInteger(uint32_t& out) {
  if (listLeft_ > 0 && list_ == List::Integers) {  // the common case
    --listLeft_;
    out = dword(p_);
    p_ += 4;
    return true;
  }
  double v;
  bool isFloat;
  if (!nextValue(v, isFloat)) return false;
  if (!isFloat) {
    out = static_cast<uint32_t>(v);
    return true;
  }
  // Negated so that NaN fails too. The open bounds admit what truncates into the signed or
  // unsigned 32-bit range: -2147483648.5 passes and becomes -2147483648.
  if (!(v > -2147483649.0 && v < 4294967296.0)) {
    fail("expected a whole number, found a float out of range");
    return false;
  }
  // Goes through int64_t because a negative double converted straight to unsigned is undefined:
  // -1.5 becomes -1, then 4294967295.
  out = static_cast<uint32_t>(static_cast<int64_t>(v));
  return true;
}

bool BinaryLexer::readFloat(float& out) {
  if (listLeft_ > 0 && list_ == List::Floats && !doubles_) {  // the common case
    --listLeft_;
    out = std::bit_cast<float>(dword(p_));
    p_ += 4;
    return true;
  }
  // Integers and 64-bit floats come this way; the integer 0xFFFFFFFF comes out as -1.0.
  double v;
  bool isFloat;
  if (!nextValue(v, isFloat)) return false;
  // A whole number where a float belongs is read as a signed integer.
  out = isFloat ? toFloat(v) : static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(v)));
  return true;
}

// Also returns true, without moving, when the next token is no list, so true does not mean that
// anything was passed over.
bool BinaryLexer::skipList() {
  if (listLeft_ == 0) {
    if (!need(2)) return false;
    const uint16_t id = word(p_);
    if (id != TokIntegerList && id != TokFloatList) return true;
    if (!openList(id)) return false;
  }
  p_ += listLeft_ * (list_ == List::Floats && doubles_ ? 8 : 4);
  listLeft_ = 0;
  return true;
}

// Leading separators are passed over, and a name serves as well as a string.
bool BinaryLexer::readString(std::string& out) {
  if (listLeft_ > 0) {
    fail("expected a string, found a number");
    return false;
  }
  for (;;) {
    Token t = next();
    if (isSeparator(t)) continue;
    if (t.kind == Tok::String || t.kind == Tok::Name) {
      out.assign(t.text);
      return true;
    }
    if (!failed()) fail("expected a string");
    return false;
  }
}

std::string readBinaryBody(const uint8_t* begin, const uint8_t* end, int floatBits, Document& doc,
                           TemplateSet& templates) {
  BinaryLexer lexer(begin, end, floatBits, 16);
  Parser<BinaryLexer> parser(lexer, doc, templates);
  if (parser.parseFile()) return {};
  // The parser can refuse a file whose tokens are all sound. The lexer has no message then, and an
  // empty text would mean success, so a general one is returned.
  return lexer.failed() ? lexer.error() : std::string("damaged file");
}

}  // namespace sys::xfile
