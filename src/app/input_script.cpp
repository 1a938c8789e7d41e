/*
 * Turns script text into a list of key events ordered by step, then plays them into a window. load
 * reads a file and hands its text to parse, which replaces whatever an earlier script left.
 * deliver walks the list with a cursor that moves only forward, so steps have to be asked for in
 * rising order. Each event goes through press, which changes the polled keys and posts the window
 * message together, so both views of the keyboard agree. The key table also serves the recorder,
 * whose lines therefore use names that parse knows.
 */
#include "app/input_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "sys/input/dik_codes.h"
#include "sys/window/virtual_keys.h"

namespace {

// Names are matched exactly, case included. LShift pairs the general Shift message code with the
// left key's polled code.
constexpr std::array keys{
    ScriptKey{"Escape", sys::vk::Escape, sys::dik::Escape},
    ScriptKey{"Space", sys::vk::Space, sys::dik::Space},
    ScriptKey{"Left", sys::vk::Left, sys::dik::Left},
    ScriptKey{"Up", sys::vk::Up, sys::dik::Up},
    ScriptKey{"Right", sys::vk::Right, sys::dik::Right},
    ScriptKey{"Down", sys::vk::Down, sys::dik::Down},
    ScriptKey{"A", sys::vk::A, sys::dik::A},
    ScriptKey{"Z", sys::vk::Z, sys::dik::Z},
    ScriptKey{"X", sys::vk::X, sys::dik::X},
    ScriptKey{"LShift", sys::vk::Shift, sys::dik::LShift},
};

}  // namespace

std::span<const ScriptKey> scriptKeys() { return keys; }

// Leaves `out` as it was when no name matches.
bool findScriptKey(std::string_view name, ScriptKey& out) {
  for (const ScriptKey& key : keys) {
    if (name == key.name) {
      out = key;
      return true;
    }
  }
  return false;
}

bool InputScript::parse(const std::string& text, std::string& error) {
  events_.clear();
  next_ = 0;
  held_.fill(0);
  seed_.reset();
  settings_.reset();
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // getline leaves the carriage return of a CRLF file on the line, where it would end up in the
    // quoted error text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    std::string stepText, direction, keyName, extra;
    words >> stepText >> direction >> keyName;
    if (stepText == "seed" || stepText == "settings") {
      uint32_t seed = 0;
      Settings settings;
      auto [end, ec] = std::from_chars(direction.data(), direction.data() + direction.size(), seed);
      // The number must use up its whole word and nothing may follow it: "seed 12" passes, "seed
      // 12x" and "seed 12 3" do not. For a settings line the number parsed above is ignored and
      // parseSettings decides.
      const bool ok =
          keyName.empty() &&
          (stepText == "seed" ? ec == std::errc() && end == direction.data() + direction.size() && !direction.empty()
                              : parseSettings(direction, settings));
      if (!ok) {
        error = "input script line " + std::to_string(number) + ": expected 'seed N' or 'settings F,R,S', got '" +
                line + "'";
        events_.clear();
        return false;
      }
      if (stepText == "seed")
        seed_ = seed;
      else
        settings_ = settings;
      continue;
    }
    ScriptEvent event;
    auto [end, ec] = std::from_chars(stepText.data(), stepText.data() + stepText.size(), event.step);
    bool stepOk = ec == std::errc() && end == stepText.data() + stepText.size() && !stepText.empty();
    bool directionOk = direction == "down" || direction == "up";
    // The read of a fourth word comes last and succeeds only if there is one, so "5 down Left x"
    // is refused.
    if (!stepOk || !directionOk || !findScriptKey(keyName, event.key) || (words >> extra)) {
      error = "input script line " + std::to_string(number) + ": expected 'STEP down KEY' or 'STEP up KEY', got '" +
              line + "'";
      events_.clear();
      return false;
    }
    event.down = direction == "down";
    events_.push_back(event);
  }
  // The sort must be stable: "5 down A", "3 down Z", "5 up A" becomes Z, then A down, then A up.
  // Swapping the last two would leave A held.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.step < b.step; });
  return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the input script '" + path + "'";
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return parse(text.str(), error);
}

void InputScript::deliver(uint64_t step, sys::WindowSystem& window) {
  // Events of steps already passed are delivered too, and since the cursor has moved on, a second
  // call with the same step posts nothing.
  while (next_ < events_.size() && events_[next_].step <= step) {
    const ScriptEvent& event = events_[next_++];
    press(event.key, event.down, window);
  }
}

void InputScript::press(const ScriptKey& key, bool down, sys::WindowSystem& window) {
  held_[key.directInputKey] = down ? sys::KeyDownBit : 0;
  window.postMessage({down ? sys::MessageKind::KeyDown : sys::MessageKind::KeyUp, key.virtualKey, 0});
}
