/*
 * Turns clips into a sorted list of key times, and a time back into its clip and phase.
 */
#include "clip_times.h"

#include <algorithm>

namespace modelgen {

std::vector<int> keyTimesOf(const std::vector<Clip>& clips, std::vector<int> extra) {
  for (const auto& c : clips)
    for (int t = c.start; t <= c.end; ++t) extra.push_back(t);
  std::sort(extra.begin(), extra.end());
  extra.erase(std::unique(extra.begin(), extra.end()), extra.end());
  return extra;
}

const Clip* clipAt(const std::vector<Clip>& clips, int time, float& phase) {
  for (const auto& c : clips)
    if (time >= c.start && time <= c.end) {
      // In a clip from 10 to 20, time 15 gives 0.5; a one-time clip gives 0 instead of dividing by
      // zero.
      phase = c.end > c.start ? static_cast<float>(time - c.start) / static_cast<float>(c.end - c.start) : 0.0f;
      return &c;
    }
  phase = 0.0f;
  return nullptr;
}

}  // namespace modelgen
