#pragma once

namespace sys {

// Keeps standard error off the terminal while it lives: the audio libraries print their
// own lines when there is no sound card (ALSA's "cannot find card"), which say nothing
// the game's one line does not. Only for short calls on the main thread.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace sys
