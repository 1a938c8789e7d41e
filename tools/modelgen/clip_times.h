#pragma once

#include <vector>

#include "model_design.h"

namespace modelgen {

// Every whole time from each clip's start to its end, plus any extra times, sorted and
// without repeats: the key times of a model.
std::vector<int> keyTimesOf(const std::vector<Clip>& clips, std::vector<int> extra = {});
// The clip a time belongs to (the first listed that holds it), or nullptr; `phase` is
// how far into it the time lies, 0 at its start and 1 at its end.
const Clip* clipAt(const std::vector<Clip>& clips, int time, float& phase);

}  // namespace modelgen
