/*
 * Turns a lexer's tokens into templates, handed to the TemplateSet, and data objects, kept in the
 * Document. parseFile looks at the next token without taking it and passes control to
 * parseTemplate or parseObject. parseObject finds the template of its type, lets readMembers fill
 * the object's 32-bit slots by it, then reads children and references up to the closing brace. A
 * type must be known before the first object that uses it, since objects of an unknown type are
 * skipped. The parsing methods return false on a fault and leave the message with the lexer, so
 * callers just pass the false up.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <span>
#include <string>

#include "sys/xfile/document.h"
#include "sys/xfile/standard_declarations.h"
#include "sys/xfile/token.h"

namespace sys::xfile {

// Reads templates and data objects from a token stream, following the templates to
// know how many values each member takes. Works the same over the text and the binary
// lexer. Internal to the reader: only the two lexer .cpp files include it, each making
// its one Parser<Lexer> for readTextBody or readBinaryBody (body_reader.h).
template <class Lexer>
class Parser {
 public:
  Parser(Lexer& lexer, Document& document, TemplateSet& templates) : lex_(lexer), doc_(document), set_(templates) {}

  // Reads the whole body; false when it stopped at a fault (the lexer's error says which).
  bool parseFile() {
    for (;;) {
      Token t = lex_.peek();
      // Peeking can itself hit a fault, so this test stands before the switch; otherwise a lexer
      // fault would be reported as an unexpected token.
      if (lex_.failed()) return false;
      switch (t.kind) {
        case Tok::End: return true;
        case Tok::Comma:
        case Tok::Semicolon: lex_.next(); break;
        case Tok::Template:
          if (!parseTemplate()) return false;
          break;
        case Tok::Name:
          if (t.text == "template") {
            if (!parseTemplate()) return false;
          } else if (!parseObject(nullptr, 0)) {
            return false;
          }
          break;
        default: return fail("expected a template or a data object", t);
      }
    }
  }

 private:
  // Top-level objects have depth 0, so 65 levels pass and the 66th is refused. This bounds the
  // recursion of parseObject, and with it the stack a damaged file can use up.
  static constexpr int MaxDepth = 64;

  bool fail(const std::string& message) {
    lex_.fail(message);
    return false;
  }
  bool fail(const std::string& message, const Token& found) { return fail(message + ", found " + describe(found)); }

  static std::string describe(const Token& t) {
    switch (t.kind) {
      case Tok::End: return "the end of the file";
      case Tok::Name: return "'" + std::string(t.text) + "'";
      case Tok::String: return "a string";
      case Tok::Integer:
      case Tok::Float: return "a number";
      case Tok::Guid: return "a GUID";
      case Tok::OBrace: return "'{'";
      case Tok::CBrace: return "'}'";
      case Tok::List: return "more values than the template holds";
      default: return "a stray token";
    }
  }

  // A keyword may arrive as a token kind of its own or as a plain name with that text; both count.
  static bool isKeyword(const Token& t, Tok binaryKind, std::string_view word) {
    return t.kind == binaryKind || (t.kind == Tok::Name && t.text == word);
  }

  // template NAME { <GUID> members [restriction] }
  bool parseTemplate() {
    // Most files repeat the standard declarations word for word: those seen once are
    // known again by their text.
    const std::string_view ahead = lex_.declarationAhead();
    // The shortcut is barred once the file has its own template of that name. That one hides the
    // standard one, so the repeated declaration has to go through TemplateSet::add to take its
    // place.
    if (!ahead.empty() && repeatsStandard(ahead) && !set_.declaresOwn(declaredName(ahead))) {
      lex_.skip(ahead.size());
      return true;
    }
    if (!parseDeclaration()) return false;
    // A text is remembered only after add has compared the parsed template with the standard one,
    // so the shortcut above does not rest on the name alone.
    if (!ahead.empty() && set_.lastWasStandard() && lex_.consumedSince(ahead)) rememberStandard(ahead);
    return true;
  }

  // The name in "template NAME {".
  static std::string_view declaredName(std::string_view declaration) {
    // In "template Mesh {" the first blank is at 8, the name starts at 9 and ends before 13.
    // Without any blank, `at` is npos, the next search gives npos too, and the result is empty.
    size_t at = declaration.find_first_of(" \t\r\n");
    at = declaration.find_first_not_of(" \t\r\n", at);
    if (at == std::string_view::npos) return {};
    const size_t end = declaration.find_first_of(" \t\r\n{", at);
    return declaration.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
  }

  bool parseDeclaration() {
    lex_.next();
    Token name = lex_.next();
    if (name.kind != Tok::Name) return fail("expected the name of a template", name);
    Template t;
    t.name = std::string(name.text);
    t.members.reserve(8);
    Token open = lex_.next();
    if (open.kind != Tok::OBrace) return fail("expected '{' after template " + t.name, open);
    if (lex_.peek().kind == Tok::Guid) {
      lex_.next();
      // The GUID is held by the lexer, not by the token, so it is fetched before another token is
      // read.
      t.guid = lex_.guid();
    }
    for (;;) {
      Token tok = lex_.next();
      if (lex_.failed()) return false;
      if (tok.kind == Tok::CBrace) break;
      if (isSeparator(tok)) continue;
      if (tok.kind == Tok::OBracket) {
        if (!parseRestriction(t)) return false;
        continue;
      }
      Member m;
      if (isKeyword(tok, Tok::Array, "array")) {
        m.isArray = true;
        tok = lex_.next();
      }
      if (tok.kind == Tok::Primitive) {
        m.scalar = tok.scalar;
        if (m.scalar == Scalar::None) return fail("template " + t.name + " has a member of no type");
      } else if (tok.kind == Tok::Name) {
        // A word that is no scalar is taken for the name of another template. That template need
        // not be declared yet: add tries to find it, and readMembers looks again when values are
        // read.
        m.scalar = scalarFromName(tok.text);
        if (m.scalar == Scalar::None) m.typeName = std::string(tok.text);
      } else {
        return fail("expected a member of template " + t.name, tok);
      }
      if (lex_.peek().kind == Tok::Name) m.name = std::string(lex_.next().text);
      while (m.isArray && lex_.peek().kind == Tok::OBracket) {
        lex_.next();
        Token size = lex_.next();
        Dimension d;
        if (size.kind == Tok::Integer) {
          d.size = size.integer;
        } else if (size.kind == Tok::Name) {
          // Only members declared before this one are searched, so that a count has been read by
          // the time its array is reached. The -2 marks a name that was not found, which add turns
          // into an error. With DWORD n as member 0, array FLOAT v[n] gets d.member 0.
          d.member = -2;
          for (size_t i = 0; i < t.members.size(); ++i)
            if (t.members[i].name == size.text) d.member = static_cast<int>(i);
        } else {
          return fail("expected the size of array " + m.name, size);
        }
        m.dims.push_back(d);
        Token close = lex_.next();
        if (close.kind != Tok::CBracket) return fail("expected ']' after the size of array " + m.name, close);
      }
      if (m.isArray && m.dims.empty()) return fail("array " + m.name + " has no size");
      t.members.push_back(std::move(m));
    }
    if (auto problem = set_.add(std::move(t))) return fail(*problem);
    return true;
  }

  // [...]  or  [Name <GUID>, Name, ...]
  bool parseRestriction(Template& t) {
    t.openness = Openness::Restricted;
    for (;;) {
      Token tok = lex_.next();
      if (lex_.failed()) return false;
      if (tok.kind == Tok::CBracket) return true;
      if (tok.kind == Tok::Comma) continue;
      // The dots may come as separate tokens or as one name made of dots. Either way they override
      // the Restricted set at the start.
      if (tok.kind == Tok::Dot ||
          (tok.kind == Tok::Name && tok.text.find_first_not_of('.') == std::string_view::npos)) {
        t.openness = Openness::Open;
      } else if (tok.kind == Tok::Name) {
        t.allowedNames.emplace_back(tok.text);
      } else if (tok.kind == Tok::Guid) {
        t.allowedGuids.push_back(lex_.guid());
      } else {
        return fail("expected the templates template " + t.name + " allows", tok);
      }
    }
  }

  // TYPE [name] { [<GUID>] members children }
  bool parseObject(DataObject* parent, int depth) {
    if (depth > MaxDepth) return fail("data objects nested too deep");
    // The type's text is still used after further tokens have been taken, so the text of a token
    // has to outlive the next() calls that follow it.
    Token type = lex_.next();
    Token tok = lex_.next();
    std::string_view name;
    // A name may look like a string or a number to the lexer; its spelling is kept as the name.
    if (tok.kind == Tok::Name || tok.kind == Tok::String || tok.kind == Tok::Integer || tok.kind == Tok::Float) {
      name = tok.text;
      tok = lex_.next();
    }
    if (tok.kind != Tok::OBrace) return fail("expected '{' after " + std::string(type.text), tok);
    const Template* tmpl = set_.find(type.text);
    if (!tmpl) return skipBody();  // a kind of object nobody declared: passed over with its contents

    // Nested objects are added to the store while obj is in use, and pointers to it are kept in
    // the document, so the store's elements must not move when it grows.
    DataObject& obj = doc_.store.emplace_back();
    obj.type = tmpl;
    obj.name = std::string(name);
    std::vector<Child>* siblings = parent ? &parent->children : nullptr;
    if (siblings) {
      Child child;
      child.object = &obj;
      siblings->push_back(std::move(child));
    } else {
      doc_.objects.push_back(&obj);
    }
    if (lex_.peek().kind == Tok::Guid) {
      lex_.next();
      obj.guid = lex_.guid();
    }
    if (!readMembers(*tmpl, obj, 0, true)) {
      // Half its values are no object: it goes.
      obj.type = nullptr;
      // readMembers adds no objects or children, so the last entry of the list is still this
      // object. Its entry in the store remains, and the null type tells resolveReferences to pass
      // over it.
      if (siblings) {
        siblings->pop_back();
      } else {
        doc_.objects.pop_back();
      }
      return false;
    }
    for (;;) {
      Token t = lex_.peek();
      if (lex_.failed()) return false;
      switch (t.kind) {
        case Tok::Comma:
        case Tok::Semicolon: lex_.next(); break;
        case Tok::CBrace:
          lex_.next();
          // Set only here: an object whose values were read but whose children hit a fault stays
          // in the document without it.
          obj.complete = true;
          return true;
        case Tok::OBrace:
          if (!parseReference(obj)) return false;
          break;
        case Tok::Name:
          if (!parseObject(&obj, depth + 1)) return false;
          break;
        case Tok::End: return fail("the file ends inside " + tmpl->name + " " + obj.name);
        default: return fail("expected '}' to close " + tmpl->name + " " + obj.name, t);
      }
    }
  }

  // { name [<GUID>] }  or  { <GUID> }
  bool parseReference(DataObject& obj) {
    lex_.next();
    // Only the name or GUID is noted, because the target may stand later in the file.
    // resolveReferences fills in the object once the body has been read.
    Child ref;
    ref.isReference = true;
    Token t = lex_.next();
    if (t.kind == Tok::Name) {
      ref.referenceName = std::string(t.text);
      t = lex_.next();
    }
    if (t.kind == Tok::Guid) {
      ref.referenceGuid = lex_.guid();
      t = lex_.next();
    }
    if (t.kind != Tok::CBrace || (ref.referenceName.empty() && !ref.referenceGuid))
      return fail("expected a reference { name }", t);
    obj.children.push_back(std::move(ref));
    return true;
  }

  bool skipBody() {
    // The caller has taken the opening brace already, so counting starts at 1. For "1; { a } }" it
    // goes 2, 1, 0.
    int depth = 1;
    while (depth > 0) {
      Token t = lex_.next();
      switch (t.kind) {
        case Tok::OBrace: ++depth; break;
        case Tok::CBrace: --depth; break;
        case Tok::End: return fail("the file ends inside an object");
        case Tok::Error: return false;
        case Tok::List:
          if (!lex_.skipList()) return false;
          break;
        default: break;
      }
    }
    return true;
  }

  // Room for n more values without giving up the vector's doubling.
  static void grow(std::vector<uint32_t>& v, uint64_t n) {
    const size_t need = v.size() + static_cast<size_t>(n);
    // Reserving just what is needed would reallocate for nearly every short list. With 90 values
    // in a capacity of 100, room for 20 more reserves 200, not 110.
    if (need > v.capacity()) v.reserve(std::max(need, 2 * v.capacity()));
  }

  // Every kind of value takes one 32-bit slot: a float as its bit pattern (1.0 is 0x3F800000), an
  // integer as it is, a string as its index in obj.strings, so the object's third string stores 2.
  bool readScalar(Scalar s, DataObject& obj) {
    if (isFloat(s)) {
      float f;
      if (!lex_.readFloat(f)) return false;
      obj.values.push_back(std::bit_cast<uint32_t>(f));
    } else if (isString(s)) {
      std::string text;
      if (!lex_.readString(text)) return false;
      obj.values.push_back(static_cast<uint32_t>(obj.strings.size()));
      obj.strings.push_back(std::move(text));
    } else {
      uint32_t v;
      if (!lex_.readInteger(v)) return false;
      obj.values.push_back(v);
    }
    return true;
  }

  // Room for n more slots at the end of the object's values; their first slot.
  static uint32_t* extend(DataObject& obj, size_t n) {
    grow(obj.values, n);
    const size_t at = obj.values.size();
    obj.values.resize(at + n);
    // The pointer holds only until obj.values grows again.
    return obj.values.data() + at;
  }

  // `count` repetitions of a flat template (or of one scalar when flat is a single kind).
  bool readFlat(std::span<const Scalar> flat, bool allFloats, uint64_t count, DataObject& obj) {
    const uint64_t total = count * flat.size();
    // Tested before extend, so a damaged count fails here instead of asking for a huge block of
    // memory.
    if (total > lex_.valuesLeft()) return fail("an array holds more values than the file");
    if (allFloats) return lex_.readFloats(extend(obj, total), total);
    if (flat.size() == 1 && isInteger(flat[0])) return lex_.readIntegers(extend(obj, total), total);
    // Mixed kinds have to be read one by one, in the order of the flat layout; only uniform
    // numbers can go through the bulk calls above.
    for (uint64_t k = 0; k < count; ++k)
      for (Scalar s : flat)
        if (!readScalar(s, obj)) return false;
    return true;
  }

  // One counted list: its length, then its numbers, in one stretch of slots.
  bool readCounted(Scalar kind, DataObject& obj) {
    uint32_t n;
    if (!lex_.readInteger(n)) return false;
    if (n > lex_.valuesLeft()) return fail("a list holds more values (" + std::to_string(n) + ") than the file");
    // The length is stored ahead of its numbers so that lists of different lengths can follow each
    // other: the triangle 3; 0,1,2 takes the slots 3, 0, 1, 2. An empty list still takes its one
    // length slot.
    uint32_t* slots = extend(obj, size_t{n} + 1);
    slots[0] = n;
    return isFloat(kind) ? lex_.readFloats(slots + 1, n) : lex_.readIntegers(slots + 1, n);
  }

  bool readMembers(const Template& t, DataObject& obj, int depth, bool top) {
    // A flat template returns before any memberStart is recorded, so that stays empty for such an
    // object; its members lie at fixed offsets.
    if (!t.flat.empty()) return readFlat(t.flat, t.flatFloats, 1, obj);
    // An object that is itself such a list goes through the loop below instead, because only there
    // are its member starts recorded.
    if (t.countedOf != Scalar::None && !top) return readCounted(t.countedOf, obj);
    // Two templates can contain each other, as a type unknown at its declaration is looked up by
    // name further down. This limit ends that recursion.
    if (depth > 16) return fail("template " + t.name + " nests too deep");
    // Holds the value of each single scalar member, for later array sizes. It starts
    // uninitialised: a slot is set when its member's turn comes, and sizes refer to earlier
    // members.
    uint32_t small[16];
    std::vector<uint32_t> large;
    uint32_t* memberValue = small;
    if (t.members.size() > 16) {
      large.resize(t.members.size());
      memberValue = large.data();
    }
    for (size_t i = 0; i < t.members.size(); ++i) {
      const Member& m = t.members[i];
      if (top) obj.memberStart.push_back(static_cast<uint32_t>(obj.values.size()));
      uint64_t count = 1;
      for (const Dimension& d : m.dims) {
        // If member 0 was read as 8, an array sized by it gets count 8; with items of three
        // floats, readFlat then takes 24 slots.
        count *= d.member >= 0 ? memberValue[d.member] : d.size;
        // Checked after every factor, so the product is stopped early: for [3000][3000] with 10000
        // values left, 3000 passes and 9000000 fails.
        if (count > lex_.valuesLeft()) {
          return fail("array " + m.name + " of " + t.name + " holds more values (" + std::to_string(count) +
                      ") than the file");
        }
      }
      memberValue[i] = 0;
      if (m.scalar != Scalar::None) {
        const Scalar kind[] = {m.scalar};
        if (isString(m.scalar)) {
          for (uint64_t k = 0; k < count; ++k)
            if (!readScalar(m.scalar, obj)) return false;
        } else if (!readFlat(kind, isFloat(m.scalar), count, obj)) {
          return false;
        }
        if (!m.isArray && !obj.values.empty()) memberValue[i] = obj.values.back();
        continue;
      }
      const Template* type = m.type ? m.type : set_.find(m.typeName);
      if (!type) return fail("template " + t.name + " has a member of unknown type " + m.typeName);
      // A template without members takes no values, so there is nothing to read however large
      // count is.
      if (type->members.empty()) continue;
      if (!type->flat.empty()) {
        if (!readFlat(type->flat, type->flatFloats, count, obj)) return false;
        continue;
      }
      if (type->countedOf != Scalar::None) {
        for (uint64_t k = 0; k < count;) {
          if (isInteger(type->countedOf)) {
            // Takes as many whole lists as the lexer can in one run and returns their number. When
            // it stops short, even at none, readCounted reads the next list, so k grows on every
            // pass.
            k += lex_.takeCountedRun(obj.values, count - k);
            if (k == count) break;
          }
          if (!readCounted(type->countedOf, obj)) return false;
          ++k;
        }
        continue;
      }
      for (uint64_t k = 0; k < count; ++k)
        if (!readMembers(*type, obj, depth + 1, false)) return false;
    }
    return true;
  }

  Lexer& lex_;
  Document& doc_;
  TemplateSet& set_;
};

}  // namespace sys::xfile
