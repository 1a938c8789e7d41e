#include "sys/xfile/data_object.h"

#include <bit>

namespace sys::xfile {

ValueReader ValueReader::atMember(const DataObject& object, std::string_view member) {
  if (object.type) {
    const auto& members = object.type->members;
    for (size_t i = 0; i < members.size() && i < object.memberStart.size(); ++i)
      if (members[i].name == member) return ValueReader(object, object.memberStart[i]);
  }
  ValueReader r(object);
  r.failed_ = true;
  return r;
}

uint32_t ValueReader::dword() {
  if (failed_ || pos_ >= end_) {
    failed_ = true;
    return 0;
  }
  return object_->values[pos_++];
}

float ValueReader::real() { return std::bit_cast<float>(dword()); }

std::string_view ValueReader::string() {
  uint32_t index = dword();
  if (failed_ || index >= object_->strings.size()) {
    failed_ = true;
    return {};
  }
  return object_->strings[index];
}

std::span<const uint32_t> ValueReader::take(size_t n) {
  if (failed_ || n > end_ - pos_) {
    failed_ = true;
    return {};
  }
  std::span<const uint32_t> out(object_->values.data() + pos_, n);
  pos_ += n;
  return out;
}

}  // namespace sys::xfile
