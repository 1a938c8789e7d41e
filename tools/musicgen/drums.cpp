/*
 * Turns step grids into notes bar by bar, reporting bad input to the song and carrying on with the
 * rest.
 */
#include "drums.h"

#include <cmath>

namespace music {

void drums(Part& kit, int from, int to, std::initializer_list<Lane> lanes, double level) {
  Song& song = kit.song();
  for (int bar = from; bar <= to; ++bar) {
    for (const Lane& lane : lanes) {
      const std::string_view steps = lane.second;
      if (steps.empty()) continue;
      uint32_t step = song.barTicks() / static_cast<uint32_t>(steps.size());
      // Catches a remainder lost in the division, which would make the steps drift from the bar.
      if (step * steps.size() != song.barTicks()) {
        song.problem("drums, bar " + std::to_string(bar) + ": " + std::to_string(steps.size()) +
                     " steps do not divide a bar");
        continue;
      }
      for (size_t i = 0; i < steps.size(); ++i) {
        int velocity = 0;
        switch (steps[i]) {
          case 'X': velocity = 118; break;
          case 'x': velocity = 94; break;
          case 'o': velocity = 64; break;
          case '-': velocity = 38; break;
          case '.': break;
          default: song.problem("drums, bar " + std::to_string(bar) + ": bad step '" + std::string(1, steps[i]) + "'");
        }
        // Covers rests and also unknown characters, which have just been reported.
        if (velocity == 0) continue;
        int v = static_cast<int>(std::lround(velocity * level));
        // Sounds for just over half a step. At level 0.8 a plain x goes from 94 to 75.
        kit.note(song.barTick(bar) + static_cast<uint32_t>(i) * step, step / 2 + 1, lane.first, v);
      }
    }
  }
}

}  // namespace music
