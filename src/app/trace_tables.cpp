// The tables of the headless trace: the slots of each subsystem, one array each.
#include <array>

#include "app/trace.h"

namespace {

// Each subsystem's table joins here, in the order of the play frame's updates, as
//   constexpr TraceSlotField soulFields[] = {
//       {"state", [](int i) { return int64_t{soulSet.state[i]}; }}, ...};
//   ... TraceTable{"souls", SoulCount, soulFields} ...
// and a table of one slot with `single` true is written as one object.
constexpr std::array<TraceTable, 0> tables{};

}  // namespace

std::span<const TraceTable> traceTables() { return tables; }
