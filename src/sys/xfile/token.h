#pragma once

#include <cstdint>
#include <string_view>

#include "sys/xfile/guid.h"
#include "sys/xfile/templates.h"

namespace sys::xfile {

enum class Tok : uint8_t {
  End,
  Error,
  Name,
  String,
  Integer,
  Float,
  Guid,
  OBrace,
  CBrace,
  OBracket,
  CBracket,
  OParen,
  CParen,
  OAngle,
  CAngle,
  Comma,
  Semicolon,
  Dot,
  Template,   // the keyword of a template declaration (binary; text gives a Name)
  Array,      // the keyword of an array member (binary; text gives a Name)
  Primitive,  // a primitive type keyword (binary; text gives a Name)
  List,       // a binary integer or float list where none belongs
};

// A token; the value of a Guid token is the lexer's guid().
struct Token {
  Tok kind = Tok::End;
  Scalar scalar = Scalar::None;
  uint32_t integer = 0;
  std::string_view text;  // names, strings, and the spelling of text numbers
};

inline bool isSeparator(const Token& t) { return t.kind == Tok::Comma || t.kind == Tok::Semicolon; }

}  // namespace sys::xfile
