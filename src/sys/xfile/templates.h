#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sys/xfile/guid.h"

namespace sys::xfile {

// The primitive member types of a template. Integers of every width are held as
// 32-bit values, floats and doubles as 32-bit floats, the string types as text.
enum class Scalar : uint8_t { None, Word, Dword, Float, Double, Char, Uchar, Byte, Sword, Sdword, String };

inline bool isFloat(Scalar s) { return s == Scalar::Float || s == Scalar::Double; }
inline bool isString(Scalar s) { return s == Scalar::String; }
inline bool isInteger(Scalar s) { return s != Scalar::None && !isFloat(s) && !isString(s); }
// "DWORD", "FLOAT", ... (also LPSTR, CSTRING, UNICODE as strings); None for any other word.
Scalar scalarFromName(std::string_view word);
const char* scalarName(Scalar s);

struct Template;

// One array dimension: a fixed size, or the value of an earlier member of the same
// template.
struct Dimension {
  uint32_t size = 0;
  int member = -1;
};

struct Member {
  std::string name;
  Scalar scalar = Scalar::None;    // the primitive type, or None for a template type
  std::string typeName;            // the template type's name
  const Template* type = nullptr;  // the template type, once known
  bool isArray = false;
  std::vector<Dimension> dims;
};

enum class Openness : uint8_t { Closed, Open, Restricted };

struct Template {
  std::string name;
  Guid guid;
  std::vector<Member> members;
  Openness openness = Openness::Closed;
  std::vector<std::string> allowedNames;  // for Restricted: the child templates allowed
  std::vector<Guid> allowedGuids;
  // The scalars of a template with fixed size and only primitive or fixed nested
  // members (Vector, Matrix4x4, ColorRGBA, ...), flattened in order; empty otherwise.
  std::vector<Scalar> flat;
  bool flatFloats = false;  // the flat layout holds floats only
  // For a counted list (a whole number n, then an array of n numbers: MeshFace,
  // FloatKeys), the kind of its numbers; None otherwise.
  Scalar countedOf = Scalar::None;
};

// A set of templates by name and GUID. A file's own set looks in the standard set
// for what it does not declare itself; a template declared again replaces the
// earlier one for the rest of the file.
class TemplateSet {
 public:
  explicit TemplateSet(const TemplateSet* fallback = nullptr) : fallback_(fallback) {}
  TemplateSet(const TemplateSet&) = delete;
  TemplateSet& operator=(const TemplateSet&) = delete;

  // Resolves the template-typed members and dimension names, computes the flat
  // layout, and adds it; an error text when a member names something unknown.
  std::optional<std::string> add(Template t);
  // Whether the last add() found the template already in the standard set, word for word.
  bool lastWasStandard() const { return lastWasStandard_; }
  const Template* find(std::string_view name) const;
  // Whether this set itself (not its fallback) declares the name.
  bool declaresOwn(std::string_view name) const { return findExact(name) != nullptr; }
  const Template* find(const Guid& guid) const;
  size_t size() const { return templates_.size(); }

 private:
  const Template* findExact(std::string_view name) const;
  const Template* findAnyCase(std::string_view name) const;

  const TemplateSet* fallback_;
  bool lastWasStandard_ = false;
  std::deque<Template> templates_;
  std::vector<const Template*> current_;                          // the latest template of each name, most recent last
  std::unordered_map<std::string_view, const Template*> byName_;  // only for large sets
};

// The standard templates of the format and the three skinning templates.
const TemplateSet& standardTemplates();

}  // namespace sys::xfile
