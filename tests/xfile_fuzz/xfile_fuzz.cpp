// Fuzzes the X-file reader and the mesh builder: any bytes at all must read to a
// document (complete, partial or empty) and every mesh in it must build or be
// refused, without a fault.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "sys/xfile/document.h"
#include "sys/xfile/mesh_builder.h"
#include "sys/xfile/standard_guids.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const sys::xfile::Document doc = sys::xfile::readDocument(std::span<const uint8_t>(data, size));
  for (const sys::xfile::DataObject& object : doc.store) {
    if (!object.type) continue;
    if (object.is(sys::xfile::tid::Mesh)) {
      std::string error;
      auto mesh = sys::xfile::buildMesh(object, error);
      if (mesh) {
        for (uint32_t index : mesh->data.indices)
          if (index >= mesh->data.vertices.size()) __builtin_trap();
        for (const sys::MeshSubset& s : mesh->data.subsets)
          if (s.firstIndex + s.indexCount > mesh->data.indices.size()) __builtin_trap();
      }
    }
    // Every reference either names an object of the file or nothing.
    for (const sys::xfile::Child& child : object.children)
      if (child.object && !child.object->type) __builtin_trap();
  }
  return 0;
}
