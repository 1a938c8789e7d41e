#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/grid.h"

// How one floor went, over every visit to it.
struct FloorTally {
  int64_t frames = 0;  // state steps spent on the floor, from entering it to leaving it
  int32_t hpMin = 100;
  int32_t deaths = 0;
  bool visited = false;
};

// The play-through's report: one line a floor as the hero leaves it behind, and a last
// line with the outcome.
class PlayReport {
 public:
  explicit PlayReport(std::FILE* out) : out_(out) {}

  // After every state step: counts the step to the floor the hero is on and notes his hp.
  void step(int32_t floor, int32_t hp);
  void death(int32_t floor);
  // The hero has left `floor` behind: its line, with what he holds now.
  void floorLeft(int32_t floor, int32_t level, int32_t keys, int32_t crystals, int32_t coins);
  void finish(const std::string& outcome);

  const FloorTally& tally(int32_t floor) const { return tallies_[static_cast<size_t>(floor)]; }
  int32_t deaths() const { return deaths_; }
  // The lowest hp of the whole run, and the floor it fell to.
  int32_t lowestHp() const { return lowestHp_; }
  int32_t lowestHpFloor() const { return lowestHpFloor_; }

 private:
  std::FILE* out_;
  std::array<FloorTally, FloorCount> tallies_{};
  int32_t deaths_ = 0;
  int32_t lowestHp_ = 100;
  int32_t lowestHpFloor_ = 0;
};
