/*
 * Turns the bytes of an X file into a Document. readDocumentFile loads the file whole and hands it
 * to readDocument, which checks the header, unpacks a compressed body, lets the text or binary
 * reader fill the document and then links the references. The order is fixed: the header decides
 * how the body is read, and references can be linked only when all objects exist. Faults are
 * reported in the document's error, and objects read before a fault in the body stay in it.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

#include <sys/stat.h>

#include "sys/file/regular_file.h"
#include "sys/xfile/body_reader.h"
#include "sys/xfile/document.h"
#include "sys/xfile/mszip.h"

namespace sys::xfile {

namespace {

// Four fields of four characters each; compression applies only to what follows them.
constexpr size_t HeaderBytes = 16;

bool twoDigits(const uint8_t* p, int& out) {
  if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return false;
  // Written only on success: the characters "03" give 3.
  out = (p[0] - '0') * 10 + (p[1] - '0');
  return true;
}

// "xof 0303txt 0032": magic, major and minor version, encoding, float size.
bool parseHeader(std::span<const uint8_t> bytes, FileHeader& header, std::string& error) {
  if (bytes.size() < HeaderBytes || std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) != "xof ") {
    error = "not an X file (no \"xof \" header)";
    return false;
  }
  // Bytes 4 and 5 are the major version, 6 and 7 the minor, so "0303" is 3.3. Any minor version is
  // accepted.
  if (!twoDigits(&bytes[4], header.major) || !twoDigits(&bytes[6], header.minor) || header.major != 3) {
    error = "an X file of an unknown version";
    return false;
  }
  const std::string_view format(reinterpret_cast<const char*>(&bytes[8]), 4);
  if (format == "txt ") {
    header.encoding = Encoding::Text;
  } else if (format == "bin ") {
    header.encoding = Encoding::Binary;
  } else if (format == "tzip") {
    header.encoding = Encoding::Text;
    header.compressed = true;
  } else if (format == "bzip") {
    header.encoding = Encoding::Binary;
    header.compressed = true;
  } else {
    error = "an X file of unknown encoding '" + std::string(format) + "'";
    return false;
  }
  // The size is checked for every file, but only the binary reader is given it.
  const std::string_view floats(reinterpret_cast<const char*>(&bytes[12]), 4);
  if (floats == "0032") {
    header.floatBits = 32;
  } else if (floats == "0064") {
    header.floatBits = 64;
  } else {
    error = "an X file of unknown float size '" + std::string(floats) + "'";
    return false;
  }
  return true;
}

// Points every reference at the object it names: by name when it has one, else by GUID.
void resolveReferences(Document& doc) {
  std::unordered_map<std::string_view, const DataObject*> byName;
  bool anyReference = false;
  for (const DataObject& o : doc.store) {
    if (!o.type) continue;
    // emplace keeps the first entry, so of two objects with the same name the one opened earlier
    // in the file is found. The keys view the names inside the store, which must not change while
    // the map is in use.
    if (!o.name.empty()) byName.emplace(o.name, &o);
    for (const Child& c : o.children) anyReference |= c.isReference;
  }
  if (!anyReference) return;
  for (DataObject& o : doc.store) {
    if (!o.type) continue;
    for (Child& c : o.children) {
      if (!c.isReference) continue;
      if (!c.referenceName.empty()) {
        // A name that is not found leaves the reference unlinked; its GUID is not tried, even if
        // it has one.
        if (auto it = byName.find(c.referenceName); it != byName.end()) c.object = it->second;
      } else {
        // parseReference refuses a reference with neither name nor GUID, so there is a GUID to
        // compare here.
        for (const DataObject& target : doc.store)
          if (target.type && target.guid == c.referenceGuid) {
            c.object = &target;
            break;
          }
      }
    }
  }
}

}  // namespace

Document readDocument(std::span<const uint8_t> bytes) {
  Document doc;
  // Objects point at templates in this set. Being on the heap, it stays in place when the document
  // is moved.
  doc.templates = std::make_unique<TemplateSet>(&standardTemplates());
  if (!parseHeader(bytes, doc.header, doc.error)) return doc;

  std::span<const uint8_t> body = bytes.subspan(HeaderBytes);
  // Declared out here because body views it until the reader is done. It is gone on return, so the
  // document must hold copies of what it keeps.
  std::vector<uint8_t> unpacked;
  if (doc.header.compressed) {
    auto data = unpackMszip(body, doc.error);
    if (!data) return doc;
    unpacked = std::move(*data);
    body = unpacked;
  }
  if (doc.header.encoding == Encoding::Text) {
    const char* text = reinterpret_cast<const char*>(body.data());
    doc.error = readTextBody(text, text + body.size(), doc, *doc.templates);
  } else {
    doc.error = readBinaryBody(body.data(), body.data() + body.size(), doc.header.floatBits, doc, *doc.templates);
  }
  // Also done after a fault, so that the objects read up to then are linked.
  resolveReferences(doc);
  return doc;
}

Document readDocumentFile(const std::string& path) {
  auto failed = [](const char* why) {
    Document doc;
    doc.templates = std::make_unique<TemplateSet>(&standardTemplates());
    doc.error = why;
    return doc;
  };
  FileProblem problem = FileProblem::None;
  const int fd = openRegularFile(path, problem);
  if (fd < 0) return failed(problem == FileProblem::NotRegular ? "cannot read the file" : "cannot open the file");
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return failed("cannot read the file");
  }
  // Read in one go, without clearing the buffer first; read on should the file have
  // grown since fstat.
  size_t capacity = static_cast<size_t>(info.st_size) + 1;
  // The extra byte lets the end be seen without enlarging the buffer: for 100 bytes the capacity
  // is 101, the first read can fill 100, and the next asks for 1 and gets 0. It also keeps the
  // capacity above zero for an empty file, so that doubling works.
  auto bytes = std::make_unique_for_overwrite<uint8_t[]>(capacity);
  size_t size = 0;
  for (;;) {
    if (size == capacity) {
      auto larger = std::make_unique_for_overwrite<uint8_t[]>(capacity * 2);
      std::memcpy(larger.get(), bytes.get(), size);
      bytes = std::move(larger);
      capacity *= 2;
    }
    // The buffer has room at this point, so a result of 0 can only mean the end of the file.
    const ssize_t n = ::read(fd, bytes.get() + size, capacity - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return failed("cannot read the file");
    }
    if (n == 0) break;
    size += static_cast<size_t>(n);
  }
  ::close(fd);
  return readDocument(std::span<const uint8_t>(bytes.get(), size));
}

}  // namespace sys::xfile
