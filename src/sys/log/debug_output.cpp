/*
 * Writes text to stderr while a process-wide switch, off at start, is on.
 */
#include "sys/log/debug_output.h"

#include <cstdio>

namespace sys {
namespace {
bool enabled = false;
}

void enableDebugOutput(bool on) { enabled = on; }
bool debugOutputEnabled() { return enabled; }

void debugOutput(std::string_view text) {
  if (!enabled) return;
  // The length is passed because a string_view need not end in a null character.
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace sys
