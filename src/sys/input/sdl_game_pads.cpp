// Game controllers played like the keyboard: the stick and d-pad walk, the face buttons fight.
#include "sys/input/sdl_game_pads.h"

#include <cstdint>
#include <cstdio>

#include "sys/input/dik_codes.h"
#include "sys/input/dik_virtual_keys.h"
#include "sys/window/virtual_keys.h"

namespace sys {

GamePads gamePads;

namespace {

// The keyboard place each button stands for (0: none); Start and Back are not keys.
uint8_t placeOfButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return dik::Space;
    case SDL_CONTROLLER_BUTTON_B: return dik::X;
    case SDL_CONTROLLER_BUTTON_X: return dik::Z;
    case SDL_CONTROLLER_BUTTON_Y: return dik::LShift;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return dik::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return dik::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return dik::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return dik::Right;
    default: return 0;
  }
}

// Start and Back exist only as messages: placeOfButton gives 0 for them, so addHeldKeys never
// shows them as held. Other buttons without a place end up as key 0, which queueKey drops.
uint32_t messageKeyOfButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_START: return vk::PadStart;
    case SDL_CONTROLLER_BUTTON_BACK: return vk::PadBack;
    default: return virtualKeyFromDik(placeOfButton(button));
  }
}

// The stick counts as pushed past 40% of its way, as an arrow key.
constexpr int StickDeadZone = 13000;
// The order must match the bits of stickKeysOf: entry 0 is bit 1, entry 1 is bit 2, entry 2 is bit
// 4 and entry 3 is bit 8.
constexpr uint8_t StickArrows[4] = {dik::Left, dik::Right, dik::Up, dik::Down};

// SDL's y axis grows downwards, so a negative y is Up. Each axis is judged alone, which allows
// diagonals: x = -20000 and y = 15000 give 1 | 8 = 9, Left and Down. A value of exactly 13000
// still counts as centred.
uint32_t stickKeysOf(SDL_GameController* controller) {
  const int x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
  const int y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
  return (x < -StickDeadZone ? 1u : 0u) | (x > StickDeadZone ? 2u : 0u) | (y < -StickDeadZone ? 4u : 0u) |
         (y > StickDeadZone ? 8u : 0u);
}

void queueKey(std::deque<WindowMessage>& queue, bool down, uint32_t key) {
  if (key != 0) queue.push_back({down ? MessageKind::KeyDown : MessageKind::KeyUp, key, 0});
}

}  // namespace

// The pointer leads into pads_, so it must not be kept across open or close, which change that
// list.
GamePads::Pad* GamePads::find(SDL_JoystickID id) {
  for (Pad& pad : pads_)
    if (pad.id == id) return &pad;
  return nullptr;
}

void GamePads::open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    std::fprintf(stderr, "Morvane2: the game controller %s cannot be used: %s\n",
                 SDL_GameControllerNameForIndex(deviceIndex), SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts opens of the same controller, so this close gives back only the extra one and the
  // first handle keeps working.
  if (find(id) != nullptr) {  // announced twice: keep the first
    SDL_GameControllerClose(controller);
    return;
  }
  pads_.push_back({controller, id, 0});
}

// Releases are queued before the handle is closed, because the buttons are read through it. Stick
// releases come from the stored stickKeys, which match the key-down messages already sent. An
// unknown id does nothing.
void GamePads::close(SDL_JoystickID id, std::deque<WindowMessage>& queue) {
  for (size_t i = 0; i < pads_.size(); ++i) {
    if (pads_[i].id != id) continue;
    // Whatever it held is let go, so a strike held as it was pulled out ends too.
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
      if (SDL_GameControllerGetButton(pads_[i].controller, static_cast<SDL_GameControllerButton>(button)) != 0)
        queueKey(queue, false, messageKeyOfButton(button));
    for (int arrow = 0; arrow < 4; ++arrow)
      if ((pads_[i].stickKeys & (1u << arrow)) != 0) queueKey(queue, false, virtualKeyFromDik(StickArrows[arrow]));
    SDL_GameControllerClose(pads_[i].controller);
    pads_.erase(pads_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void GamePads::handleEvent(const SDL_Event& event, std::deque<WindowMessage>& queue) {
  // SDL gives a device index in the added event but an instance id in the others, which is why
  // open looks the id up itself and the rest compare ids.
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which, queue); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (find(event.cbutton.which) != nullptr)
        queueKey(queue, event.type == SDL_CONTROLLERBUTTONDOWN, messageKeyOfButton(event.cbutton.button));
      break;
    case SDL_CONTROLLERAXISMOTION: {
      Pad* pad = find(event.caxis.which);
      if (pad == nullptr) break;
      // Both axes are read again whichever one moved, and only arrows that changed send a message.
      // Going from 1 (Left) to 9 (Left and Down) queues a single key-down for Down.
      const uint32_t now = stickKeysOf(pad->controller);
      for (int arrow = 0; arrow < 4; ++arrow) {
        const uint32_t bit = 1u << arrow;
        if ((now & bit) != (pad->stickKeys & bit))
          queueKey(queue, (now & bit) != 0, virtualKeyFromDik(StickArrows[arrow]));
      }
      pad->stickKeys = now;
      break;
    }
    default: break;
  }
}

// Only sets entries and never clears one, so keys already down in the state stay down and several
// pads add up. It asks SDL for the current positions instead of using stickKeys, which belongs to
// the messages.
void GamePads::addHeldKeys(KeyState& state) const {
  for (const Pad& pad : pads_) {
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
      if (uint8_t place = placeOfButton(button);
          place != 0 && SDL_GameControllerGetButton(pad.controller, static_cast<SDL_GameControllerButton>(button)) != 0)
        state[place] = KeyDownBit;
    const uint32_t stick = stickKeysOf(pad.controller);
    for (int arrow = 0; arrow < 4; ++arrow)
      if ((stick & (1u << arrow)) != 0) state[StickArrows[arrow]] = KeyDownBit;
  }
}

// Unlike close, this queues no key releases, so keys still held get no key-up message.
void GamePads::closeAll() {
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
  pads_.clear();
}

}  // namespace sys
