// The ending's values: the parade of the fifteen monsters, the sliding and closing pictures.
#include "app/ending_state.h"

int32_t paradeX[EnemyKindCount] = {};
int32_t paradeY[EnemyKindCount] = {};
int32_t paradeZ[EnemyKindCount] = {};
int32_t paradeState[EnemyKindCount] = {};
int32_t paradeAlpha[EnemyKindCount] = {};
int32_t endingFrame = 0;
int32_t creditsX = 10000, creditsY = 8500, creditsZ = -8000;
int32_t closingRise = 0;
int32_t closingFade = 0;

void setUpEnding() {
  for (int k = 0; k < EnemyKindCount; ++k) paradeX[k] = paradeY[k] = paradeZ[k] = paradeState[k] = paradeAlpha[k] = 0;
  endingFrame = 0;
  creditsX = 10000;
  creditsY = 8500;
  creditsZ = -8000;
  closingRise = 0;
  closingFade = 0;
}
