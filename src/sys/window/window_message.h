#pragma once

#include <cstdint>

namespace sys {

// The messages the game's window procedure handles.
enum class MessageKind : uint32_t {
  KeyDown,  // key: a Windows virtual-key code; auto-repeats arrive as further KeyDowns
  KeyUp,
  Destroy,  // the window was closed
  Paint,
  Quit,  // ends the message loop; exitCode is the program's exit code
};

struct WindowMessage {
  MessageKind kind = MessageKind::Paint;
  uint32_t key = 0;
  int exitCode = 0;
};

}  // namespace sys
