#pragma once

#include <cstdint>

// The prompts' selections; never reset, so each prompt opens on its last choice.
extern int32_t saveChoice;  // 0 save, 1 cancel
extern int32_t quitChoice;  // 0 quit, 1 return to play
