#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The keys the game listens to, by the names input scripts and recordings give them.
enum class PlayerKey : int32_t { Escape, Space, Left, Up, Right, Down, A, Z, X, LShift };

constexpr const char* playerKeyName(PlayerKey key) {
  switch (key) {
    case PlayerKey::Escape: return "Escape";
    case PlayerKey::Space: return "Space";
    case PlayerKey::Left: return "Left";
    case PlayerKey::Up: return "Up";
    case PlayerKey::Right: return "Right";
    case PlayerKey::Down: return "Down";
    case PlayerKey::A: return "A";
    case PlayerKey::Z: return "Z";
    case PlayerKey::X: return "X";
    case PlayerKey::LShift: return "LShift";
  }
  return "";
}

// A key going down or coming up.
struct KeyChange {
  PlayerKey key = PlayerKey::Space;
  bool down = false;
  friend bool operator==(const KeyChange&, const KeyChange&) = default;
};

// A program at the keyboard in place of a person. Before every state step the game
// asks it once which keys go down or come up now; each change reaches the game as a
// keyboard gives it: a key message for the window procedure, and the key held in the
// polled state until it comes up. It may look at the game's state to decide, and
// never writes it.
class KeyboardPlayer {
 public:
  virtual ~KeyboardPlayer() = default;
  // Before state step `step` (counted from 0): the key changes to make now, in order.
  virtual void beforeStep(uint64_t step, std::vector<KeyChange>& changes) = 0;
  // After state step `step` ran: true ends the run there.
  virtual bool afterStep(uint64_t step) = 0;
};

// Runs the game headless with `player` at the keyboard, from the start-up to the end of
// the run, as the game's command line `arguments` (without the program name) ask: the
// seed, the settings, --record, --trace. Returns the game's exit code; 2 when the
// arguments are refused (said on standard error) or ask for a window.
int playGame(const std::vector<std::string>& arguments, KeyboardPlayer& player);
