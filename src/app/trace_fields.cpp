// The fields of the headless trace. Each subsystem adds the values tests follow;
// names are the game's own variable names.
#include <array>

#include "app/game_state.h"
#include "app/trace.h"
#include "platform/sound_system.h"

namespace {

constexpr std::array fields{
    TraceField{"gameState", [] { return int64_t{gameState}; }},
    TraceField{"currentFloor", [] { return int64_t{currentFloor}; }},
    TraceField{"musicVolume", [] { return int64_t{musicVolume}; }},
    TraceField{"crossFadeState", [] { return int64_t{soundSystem.crossFadeState}; }},
};

}  // namespace

std::span<const TraceField> traceFields() { return fields; }
