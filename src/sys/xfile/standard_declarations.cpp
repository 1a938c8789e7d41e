/*
 * Keeps one process-wide set of declaration texts behind a mutex, compared byte for byte, so
 * different spacing makes a different text.
 */
#include "sys/xfile/standard_declarations.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace sys::xfile {

namespace {

constexpr size_t Limit = 512;

struct Known {
  std::mutex mutex;
  std::unordered_set<std::string> texts;
};

Known& known() {
  static Known k;
  return k;
}

}  // namespace

bool repeatsStandard(std::string_view declaration) {
  Known& k = known();
  std::lock_guard lock(k.mutex);
  return k.texts.find(std::string(declaration)) != k.texts.end();
}

void rememberStandard(std::string_view declaration) {
  Known& k = known();
  std::lock_guard lock(k.mutex);
  // Once 512 texts are held, new ones are ignored and none is evicted.
  if (k.texts.size() < Limit) k.texts.emplace(declaration);
}

}  // namespace sys::xfile
