#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sys/xfile/guid.h"
#include "sys/xfile/templates.h"

namespace sys::xfile {

struct DataObject;

// What a data object holds after its members: a nested data object, or a reference
// to another object by name or GUID (target is null when nothing in the file answers it).
struct Child {
  const DataObject* object = nullptr;
  bool isReference = false;
  std::string referenceName;
  std::optional<Guid> referenceGuid;
};

// One data object of a file: its template, its name, its member values and what
// follows them. Every scalar takes one 32-bit slot in member order, nested template
// members laid out inline: integers as they are, floats as their bits, strings as an
// index into `strings`.
struct DataObject {
  const Template* type = nullptr;
  std::string name;
  std::optional<Guid> guid;
  std::vector<uint32_t> values;
  std::vector<std::string> strings;
  std::vector<uint32_t> memberStart;  // the first slot of each top-level member
  std::vector<Child> children;
  // False when the file ended or broke inside this object: its members are all there,
  // but some of its children may be missing.
  bool complete = false;

  const Guid& typeGuid() const { return type->guid; }
  bool is(const Guid& g) const { return type && type->guid == g; }
};

// Reads an object's slots in order, checking every read against the end; a read past
// the end, or of a string slot that holds no string, fails and sets failed() for good.
class ValueReader {
 public:
  explicit ValueReader(const DataObject& object, size_t from = 0)
      : object_(&object), pos_(from), end_(object.values.size()) {}

  // A reader positioned on the named top-level member; a failed reader when there is none.
  static ValueReader atMember(const DataObject& object, std::string_view member);

  uint32_t dword() {
    if (failed_ || pos_ >= end_) {
      failed_ = true;
      return 0;
    }
    return object_->values[pos_++];
  }
  float real() { return std::bit_cast<float>(dword()); }
  std::string_view string();
  // The next n slots as they are, for bulk reads.
  std::span<const uint32_t> take(size_t n) {
    if (failed_ || n > end_ - pos_) {
      failed_ = true;
      return {};
    }
    std::span<const uint32_t> out(object_->values.data() + pos_, n);
    pos_ += n;
    return out;
  }
  bool failed() const { return failed_; }
  size_t remaining() const { return failed_ ? 0 : end_ - pos_; }
  size_t position() const { return pos_; }
  // A fresh reader of the same object from an earlier position.
  ValueReader from(size_t position) const { return ValueReader(*object_, position); }

 private:
  const DataObject* object_;
  size_t pos_;
  size_t end_;
  bool failed_ = false;
};

}  // namespace sys::xfile
