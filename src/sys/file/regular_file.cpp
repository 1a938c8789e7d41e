// Reading data and save files that are regular files, and only those.
#include "sys/file/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <sys/stat.h>

namespace sys {

int openRegularFile(const std::string& path, FileProblem& problem) {
  // O_NONBLOCK: opening a FIFO or a tty must not wait for its other end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    problem = error == ENOENT && !pathTaken(path) ? FileProblem::Missing : FileProblem::Unreadable;
    errno = error;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    problem = FileProblem::NotRegular;
    return -1;
  }
  // Reads of a regular file never block anyway; clear the flag for whoever reads on.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  problem = FileProblem::None;
  return fd;
}

FileBytes readRegularFile(const std::string& path, size_t limit) {
  FileBytes out;
  const int fd = openRegularFile(path, out.problem);
  if (fd < 0) {
    out.error = errno;
    return out;
  }
  uint8_t block[65536];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      out.error = errno;
      out.problem = FileProblem::Unreadable;
      break;
    }
    if (got == 0) break;
    if (out.bytes.size() + static_cast<size_t>(got) > limit) {
      out.problem = FileProblem::TooLarge;
      break;
    }
    out.bytes.insert(out.bytes.end(), block, block + got);
  }
  ::close(fd);
  if (out.problem != FileProblem::None) out.bytes.clear();
  return out;
}

bool pathTaken(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace sys
