#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sys/xfile/data_object.h"
#include "sys/xfile/templates.h"

namespace sys::xfile {

enum class Encoding : uint8_t { Text, Binary };

// The 16-byte header every file begins with: "xof 0303txt 0032".
struct FileHeader {
  int major = 0;
  int minor = 0;
  Encoding encoding = Encoding::Text;
  bool compressed = false;
  int floatBits = 32;
};

// A whole file read into data objects. Reading stops at the first fault; what was
// read before it stays (objects whose members were all read; the one the fault cut
// short is marked incomplete), and `error` says what went wrong and where.
struct Document {
  FileHeader header;
  std::unique_ptr<TemplateSet> templates;  // the file's own, falling back to the standard set
  std::deque<DataObject> store;            // every object read, in file order
  std::vector<const DataObject*> objects;  // the top-level data objects, in file order
  std::string error;                       // empty when the whole file was read

  bool ok() const { return error.empty(); }
};

// Reads a file held in memory: text or binary, 32- or 64-bit floats, compressed or not.
Document readDocument(std::span<const uint8_t> bytes);
// Reads the file at a path; a missing or unreadable file gives an empty document whose
// error says so.
Document readDocumentFile(const std::string& path);

}  // namespace sys::xfile
