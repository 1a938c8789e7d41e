#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sys {

// Why a file could not be read.
enum class FileProblem {
  None,
  Missing,     // nothing by that name (a link to nothing counts as there: Unreadable)
  NotRegular,  // a folder, a FIFO, a device or a socket: never opened, never waited on
  Unreadable,  // there, but it cannot be opened or read (permission, a link loop, ...)
  TooLarge,    // larger than the reader's limit
};

// Opens `path` for reading when it is a regular file or a link to one; never blocks on
// a FIFO or a device. The descriptor, or -1 with `problem` set (and errno for
// Unreadable).
int openRegularFile(const std::string& path, FileProblem& problem);

// The whole of a regular file, at most `limit` bytes; `problem` says why not.
struct FileBytes {
  std::vector<uint8_t> bytes;
  FileProblem problem = FileProblem::None;
  int error = 0;  // errno of an Unreadable file
};
FileBytes readRegularFile(const std::string& path, size_t limit = SIZE_MAX);

// Whether anything at all stands at `path` (a link to nothing too); opens nothing.
bool pathTaken(const std::string& path);

}  // namespace sys
