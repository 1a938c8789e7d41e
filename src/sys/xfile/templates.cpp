/*
 * Holds the templates a file declares, on top of an optional fallback set, and answers lookups by
 * name or GUID. add links the members to their types, drops exact repeats of the fallback's
 * templates, and works out whether a template has a fixed layout or is a counted list, which lets
 * the parser read its values in bulk. Lookups see only the latest template of a name, while
 * replaced ones are still kept. Types are linked at the moment of add, so the order of
 * declarations matters.
 */
#include "sys/xfile/templates.h"

#include <algorithm>
#include <cctype>

namespace sys::xfile {

namespace {

struct ScalarWord {
  std::string_view word;
  Scalar scalar;
};

constexpr ScalarWord ScalarWords[] = {
    {"WORD", Scalar::Word},      {"DWORD", Scalar::Dword},   {"FLOAT", Scalar::Float},  {"DOUBLE", Scalar::Double},
    {"CHAR", Scalar::Char},      {"UCHAR", Scalar::Uchar},   {"BYTE", Scalar::Byte},    {"SWORD", Scalar::Sword},
    {"SDWORD", Scalar::Sdword},  {"STRING", Scalar::String}, {"LPSTR", Scalar::String}, {"CSTRING", Scalar::String},
    {"UNICODE", Scalar::String},
};

// The flattened scalar layout of a template, or false when its size varies.
bool flatten(const Template& t, std::vector<Scalar>& out, int depth) {
  if (depth > 16) return false;
  for (const Member& m : t.members) {
    uint32_t count = 1;
    for (const Dimension& d : m.dims) {
      // A size taken from another member differs from object to object, so there is no fixed
      // layout.
      if (d.member >= 0) return false;
      count *= d.size;
      // Keeps the layout list short. The limit is for each member, not for the whole template.
      if (count > 64) return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
      if (m.scalar != Scalar::None) {
        // One entry per value: a member array FLOAT m[16] adds 16 floats, and a nested template
        // adds its own values in place.
        out.push_back(m.scalar);
      } else if (!m.type || !flatten(*m.type, out, depth + 1)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

Scalar scalarFromName(std::string_view word) {
  // A cheap test that spares most template names the table search. All words in the table have 4
  // to 7 letters and begin with B to W; a new word outside these bounds needs them widened. Case
  // counts: "dword" is no scalar.
  if (word.size() < 4 || word.size() > 7 || word[0] < 'B' || word[0] > 'W') return Scalar::None;
  for (const ScalarWord& w : ScalarWords)
    if (word == w.word) return w.scalar;
  return Scalar::None;
}

const char* scalarName(Scalar s) {
  for (const ScalarWord& w : ScalarWords)
    if (w.scalar == s) return w.word.data();
  return "?";
}

namespace {

bool sameDimensions(const std::vector<Dimension>& a, const std::vector<Dimension>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].size != b[i].size || a[i].member != b[i].member) return false;
  return true;
}

// Whether two declarations say the same: files often repeat the standard ones.
bool sameTemplate(const Template& a, const Template& b) {
  if (a.name != b.name || a.guid != b.guid || a.openness != b.openness || a.members.size() != b.members.size() ||
      a.allowedNames != b.allowedNames || a.allowedGuids != b.allowedGuids)
    return false;
  for (size_t i = 0; i < a.members.size(); ++i) {
    const Member& x = a.members[i];
    const Member& y = b.members[i];
    // Types are compared as pointers, so add has to link them first. If the file has its own
    // version of a member's type, the pointers differ and the declaration does not count as a
    // repeat.
    if (x.name != y.name || x.scalar != y.scalar || x.isArray != y.isArray || x.type != y.type ||
        !sameDimensions(x.dims, y.dims))
      return false;
  }
  return true;
}

bool equalAnyCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::optional<std::string> TemplateSet::add(Template t) {
  // Cleared first so that the flag speaks of this call even when it returns early with a problem.
  lastWasStandard_ = false;
  for (size_t i = 0; i < t.members.size(); ++i) {
    Member& m = t.members[i];
    if (m.scalar == Scalar::None && !m.type) {
      if (m.typeName == t.name) return "template " + t.name + " contains itself";
      // Stays null when the type is not declared yet; the parser then looks it up by name while
      // reading values.
      m.type = find(m.typeName);
    }
    for (Dimension& d : m.dims) {
      if (d.member != -2) continue;  // a name still to be found among the earlier members
      return "template " + t.name + ": array " + m.name + " has a size that is no member";
    }
  }
  // A declaration the standard set already holds word for word adds nothing.
  if (fallback_ && !findExact(t.name)) {
    // Done only while the file has no template of its own by this name, as that one would go on
    // hiding the standard one.
    const Template* known = fallback_->findExact(t.name);
    if (known && sameTemplate(*known, t)) {
      lastWasStandard_ = true;
      return std::nullopt;
    }
  }

  std::vector<Scalar> flat;
  // An empty flat list means "no fixed layout", so templates without members are left out; the
  // parser handles those separately.
  if (!t.members.empty() && flatten(t, flat, 0)) {
    t.flatFloats = std::all_of(flat.begin(), flat.end(), isFloat);
    t.flat = std::move(flat);
  }
  // Recognises a length followed by that many numbers, such as DWORD n; array DWORD v[n]. Its size
  // varies, so it is never flat, but readCounted can take it in one stretch.
  if (t.members.size() == 2 && isInteger(t.members[0].scalar) && !t.members[0].isArray && t.members[1].isArray &&
      t.members[1].dims.size() == 1 && t.members[1].dims[0].member == 0 &&
      (isInteger(t.members[1].scalar) || isFloat(t.members[1].scalar)))
    t.countedOf = t.members[1].scalar;

  templates_.push_back(std::move(t));
  const Template* added = &templates_.back();
  // The replaced template leaves only the lookup list. It stays in templates_, because objects
  // already read and members of other templates may point at it; for the same reason the elements
  // of templates_ must not move.
  std::erase_if(current_, [&](const Template* old) { return old->name == added->name || old->guid == added->guid; });
  current_.push_back(added);
  // Short lists are simply scanned; the index is first built when there are 17 current templates.
  if (current_.size() > 16) {
    byName_.clear();
    for (const Template* c : current_) byName_[c->name] = c;
  }
  return std::nullopt;
}

const Template* TemplateSet::findExact(std::string_view name) const {
  if (!byName_.empty()) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  for (auto it = current_.rbegin(); it != current_.rend(); ++it)
    if ((*it)->name == name) return *it;
  return nullptr;
}

const Template* TemplateSet::findAnyCase(std::string_view name) const {
  for (auto it = current_.rbegin(); it != current_.rend(); ++it)
    if (equalAnyCase((*it)->name, name)) return *it;
  return fallback_ ? fallback_->findAnyCase(name) : nullptr;
}

const Template* TemplateSet::find(std::string_view name) const {
  // Exact spelling is tried through the whole chain before case is ignored. Otherwise a file's own
  // "vector" would be taken for "Vector" although the standard set has that very name.
  for (const TemplateSet* set = this; set; set = set->fallback_)
    if (const Template* t = set->findExact(name)) return t;
  // Some exporters spell the template names in their own case (TextureFileName).
  return findAnyCase(name);
}

const Template* TemplateSet::find(const Guid& guid) const {
  // The file's own templates come before those of the fallback, as in the search by name.
  for (auto it = current_.rbegin(); it != current_.rend(); ++it)
    if ((*it)->guid == guid) return *it;
  return fallback_ ? fallback_->find(guid) : nullptr;
}

}  // namespace sys::xfile
