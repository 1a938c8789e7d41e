// The doors frame by frame: the key turning in the lock, then the door swinging open.
#include "core/saved_progress.h"
#include "pickups/door_set.h"
#include "platform/sound_system.h"

void DoorSet::update(int32_t floor) {
  for (int slot = 0; slot < DoorSlots; ++slot) {
    if (facing[slot] == 0) continue;
    if (state[slot] == static_cast<int32_t>(DoorState::Unlocking)) {
      unlockTimer[slot] += 1;
      if (unlockTimer[slot] == 1) soundSystem.playSound(DoorkeyopenWav);
      // After 50 frames of the key the door starts to swing, in the same frame.
      if (unlockTimer[slot] > 50) state[slot] = static_cast<int32_t>(DoorState::Opening);
    }
    if (state[slot] == static_cast<int32_t>(DoorState::Opening)) {
      if (progress[slot] == soundAt[slot]) soundSystem.playSound(DooropenWav);
      progress[slot] += openSpeed[slot];
      if (progress[slot] > openLimit[slot]) {
        progress[slot] = 0;
        state[slot] = static_cast<int32_t>(DoorState::Open);
        doorState[floor][slot] = static_cast<int32_t>(DoorState::Open);  // only an open door is kept
      }
    }
  }
}
