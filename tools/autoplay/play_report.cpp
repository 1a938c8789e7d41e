// The play-through's report: a line a floor and the outcome.
#include "play_report.h"

#include <cinttypes>

// Steps outside floors 1 to LastFloor are not counted. Tallies are never reset, so a floor entered
// again adds to its earlier numbers.
void PlayReport::step(int32_t floor, int32_t hp) {
  if (floor < 1 || floor > LastFloor) return;
  FloorTally& tally = tallies_[static_cast<size_t>(floor)];
  tally.visited = true;
  ++tally.frames;
  if (hp < tally.hpMin) tally.hpMin = hp;
  // Strictly lower, so the first floor keeps the record: 40 on floor 3 and again on floor 7 leaves
  // floor 3.
  if (hp < lowestHp_) {
    lowestHp_ = hp;
    lowestHpFloor_ = floor;
  }
}

// The run's total counts a death even when the floor number is out of range.
void PlayReport::death(int32_t floor) {
  ++deaths_;
  if (floor >= 1 && floor <= LastFloor) ++tallies_[static_cast<size_t>(floor)].deaths;
}

void PlayReport::floorLeft(int32_t floor, int32_t level, int32_t keys, int32_t crystals, int32_t coins) {
  if (floor < 1 || floor > LastFloor) return;
  const FloorTally& tally = tallies_[static_cast<size_t>(floor)];
  std::fprintf(out_,
               "floor=%" PRId32 " frames=%" PRId64 " hpMin=%" PRId32 " level=%" PRId32 " keysHeld=%" PRId32
               " crystalsBroken=%" PRId32 " coinsCollected=%" PRId32 " deaths=%" PRId32 "\n",
               floor, tally.frames, tally.hpMin, level, keys, crystals, coins, tally.deaths);
  // Flushed line by line, so finished floors can be read while the run goes on and survive a
  // crash.
  std::fflush(out_);
}

void PlayReport::finish(const std::string& outcome) {
  std::fprintf(out_, "%s\n", outcome.c_str());
  std::fflush(out_);
}
