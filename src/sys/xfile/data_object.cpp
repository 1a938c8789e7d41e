/*
 * Positions a reader on a named member and resolves string slots, with failures kept in the
 * reader.
 */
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

// The view points into the object's strings, so the object must outlive it.
std::string_view ValueReader::string() {
  uint32_t index = dword();
  if (failed_ || index >= object_->strings.size()) {
    failed_ = true;
    return {};
  }
  return object_->strings[index];
}

}  // namespace sys::xfile
