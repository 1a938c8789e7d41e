#include "sys/xfile/templates.h"

#include <algorithm>
#include <cctype>

namespace sys::xfile {

namespace {

struct ScalarWord {
  const char* word;
  Scalar scalar;
};

constexpr ScalarWord ScalarWords[] = {
    {"WORD", Scalar::Word},     {"DWORD", Scalar::Dword},   {"FLOAT", Scalar::Float},    {"DOUBLE", Scalar::Double},
    {"CHAR", Scalar::Char},     {"UCHAR", Scalar::Uchar},   {"BYTE", Scalar::Byte},      {"SWORD", Scalar::Sword},
    {"SDWORD", Scalar::Sdword}, {"STRING", Scalar::String}, {"LPSTR", Scalar::String},   {"CSTRING", Scalar::String},
    {"UNICODE", Scalar::String},
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The flattened scalar layout of a template, or false when its size varies.
bool flatten(const Template& t, std::vector<Scalar>& out, int depth) {
  if (depth > 16) return false;
  for (const Member& m : t.members) {
    uint32_t count = 1;
    for (const Dimension& d : m.dims) {
      if (d.member >= 0) return false;
      count *= d.size;
      if (count > 64) return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
      if (m.scalar != Scalar::None) {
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
  for (const ScalarWord& w : ScalarWords)
    if (word == w.word) return w.scalar;
  return Scalar::None;
}

const char* scalarName(Scalar s) {
  for (const ScalarWord& w : ScalarWords)
    if (w.scalar == s) return w.word;
  return "?";
}

std::optional<std::string> TemplateSet::add(Template t) {
  for (size_t i = 0; i < t.members.size(); ++i) {
    Member& m = t.members[i];
    if (m.scalar == Scalar::None && !m.type) {
      m.type = m.typeName == t.name ? nullptr : find(m.typeName);
      if (m.typeName == t.name) return "template " + t.name + " contains itself";
    }
    for (Dimension& d : m.dims) {
      if (d.member != -2) continue;  // a name still to be found among the earlier members
      return "template " + t.name + ": array " + m.name + " has a size that is no member";
    }
  }
  std::vector<Scalar> flat;
  if (!t.members.empty() && flatten(t, flat, 0)) {
    t.flatFloats = std::all_of(flat.begin(), flat.end(), isFloat);
    t.flat = std::move(flat);
  }

  templates_.push_back(std::move(t));
  const Template* added = &templates_.back();
  byName_[added->name] = added;
  byLowerName_[lower(added->name)] = added;
  auto it = std::find_if(byGuid_.begin(), byGuid_.end(), [&](const auto& e) { return e.first == added->guid; });
  if (it != byGuid_.end()) {
    it->second = added;
  } else {
    byGuid_.emplace_back(added->guid, added);
  }
  return std::nullopt;
}

const Template* TemplateSet::find(std::string_view name) const {
  if (auto it = byName_.find(std::string(name)); it != byName_.end()) return it->second;
  if (fallback_) {
    if (const Template* t = fallback_->find(name)) return t;
  }
  // Some exporters spell the template names in their own case (TextureFileName).
  if (auto it = byLowerName_.find(lower(name)); it != byLowerName_.end()) return it->second;
  return nullptr;
}

const Template* TemplateSet::find(const Guid& guid) const {
  for (const auto& [g, t] : byGuid_)
    if (g == guid) return t;
  return fallback_ ? fallback_->find(guid) : nullptr;
}

}  // namespace sys::xfile
