#pragma once

namespace sys {
class Device;
}

// The two yes/no prompts drawn over the frozen play scene: a flat picture lying in the
// scene above the hero (quit) or above the save stone (save).
void drawQuitPrompt(sys::Device& device);
void drawSavePrompt(sys::Device& device);
