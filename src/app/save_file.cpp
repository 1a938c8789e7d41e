// The save file: written whole beside the old one and renamed over it; read, checked
// whole, and only then put into the game.
#include "app/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "app/save_image.h"
#include "app/stairs_setup.h"
#include "core/game_state.h"
#include "sys/file/regular_file.h"

namespace {

// A save is about 74 kB; anything far larger is no save.
constexpr size_t LargestSave = 1 << 20;

void say(const std::string& text) { std::fprintf(stderr, "Morvane2: %s\n", text.c_str()); }

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// What stands at the save's place now.
enum class SaveSlot { Empty, Save, Unreadable };

// The file a save at `path` goes into: the path itself, or the file a link there points
// to, so that a save kept elsewhere through a link stays there. Unreadable for anything
// the game could not read back: a link to nothing or in a loop, a folder, a FIFO, a
// file without read permission.
SaveSlot saveSlot(const std::string& path, std::string& target, std::string& why) {
  target = path;
  if (!sys::pathTaken(path)) return SaveSlot::Empty;
  sys::FileProblem problem = sys::FileProblem::None;
  const int fd = sys::openRegularFile(path, problem);
  if (fd < 0) {
    why = problem == sys::FileProblem::NotRegular ? "it is not a regular file" : std::strerror(errno);
    return SaveSlot::Unreadable;
  }
  ::close(fd);
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
      why = std::strerror(errno);
      return SaveSlot::Unreadable;
    }
    target = resolved;
  }
  return SaveSlot::Save;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// Writes `text` into a new file `temporary`, made afresh: whatever stood there (a save
// cut off by a crash, a link) is removed first, never written through.
bool writeNewFile(const std::string& temporary, const std::string& text) {
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return false;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written) ::unlink(temporary.c_str());
  return written;
}

void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Moves `from` to `to` unless something is there already.
bool moveAside(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  // A file system without the no-replace rename: a second name, then the first one off.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// Keeps a damaged save beside the save under the first free name; that name, or empty.
std::string keepDamaged(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    const std::string kept = path + ".damaged" + (n == 1 ? "" : "." + std::to_string(n));
    if (sys::pathTaken(kept)) continue;
    if (moveAside(path, kept)) return kept;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

bool writeSaveFile(int32_t floor, const std::string& path) {
  auto image = std::make_unique<SaveImage>();
  captureGame(floor, *image);
  std::string target, why;
  const SaveSlot slot = saveSlot(path, target, why);
  if (slot == SaveSlot::Unreadable) {
    say("the game was not saved: '" + path + "' is there but cannot be read (" + why +
        "), and the game will not replace it. Move it away to save here.");
    return false;
  }
  const std::string unchanged = slot == SaveSlot::Save ? "; the previous save is unchanged." : ".";
  if (!checkSave(*image, why)) {
    say("the game was not saved: " + why + unchanged);
    return false;
  }
  const std::string temporary = target + ".new";
  if (!writeNewFile(temporary, formatSave(*image)) || std::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    // The prompt has already sounded its confirmation; the player must not believe it.
    say("the game could not be saved to '" + path + "' (" + std::strerror(error) + ")" + unchanged);
    return false;
  }
  syncFolder(folderOf(target));
  return true;
}

int readSaveFile(const std::string& path) {
  sys::FileBytes file = sys::readRegularFile(path, LargestSave);
  std::string why;
  switch (file.problem) {
    case sys::FileProblem::Missing: return 0;
    case sys::FileProblem::NotRegular: why = "it is not a regular file"; break;
    case sys::FileProblem::Unreadable: why = std::strerror(file.error); break;
    case sys::FileProblem::TooLarge: why = "it is far larger than a save"; break;
    case sys::FileProblem::None: break;
  }
  if (file.problem == sys::FileProblem::NotRegular || file.problem == sys::FileProblem::Unreadable) {
    say("the saved game '" + path + "' cannot be read (" + why +
        "); starting a new game. It is left as it is, and the game will not save over it.");
    return 0;
  }
  auto image = std::make_unique<SaveImage>();
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  if (file.problem == sys::FileProblem::TooLarge || !parseSave(text, *image, why) || !checkSave(*image, why)) {
    const std::string kept = keepDamaged(path);
    say("the saved game '" + path + "' is damaged (" + why + ") and cannot be continued; starting a new game. " +
        (kept.empty() ? "It could not be moved aside and is left as it is." : "It was kept as '" + kept + "'."));
    return 0;
  }
  restoreGame(*image);
  setUpStairs(currentFloor);
  return 1;
}
