// The fields of the headless trace. Each subsystem adds the values tests follow;
// names are the game's own variable names.
#include <array>

#include "app/camera.h"
#include "app/ending_state.h"
#include "app/prompt_state.h"
#include "app/title_state.h"
#include "app/trace.h"
#include "core/game_state.h"
#include "core/saved_progress.h"
#include "dungeon/stairs_state.h"
#include "hud/automap_state.h"
#include "hud/screen_fade.h"
#include "hud/status_panel.h"
#include "platform/sound_system.h"
#include "player/explored_map.h"
#include "player/player.h"

namespace {

// Each entry pairs a name with a lambda that captures nothing and reads a global when it is
// called, so the list itself is constant while the values stay current. The braces in int64_t{...}
// refuse a narrowing conversion at compile time: a floating-point variable would not build here.
// Scoped enums such as player.action do not convert by themselves, hence the static_cast. The
// entry explored is computed, not stored: it counts for whichever floor currentFloor names at that
// moment, so its value can jump when the floor changes. The array takes its length from the list,
// so a new entry needs no count changed.
constexpr std::array fields{
    TraceField{"gameState", [] { return int64_t{gameState}; }},
    TraceField{"currentFloor", [] { return int64_t{currentFloor}; }},
    TraceField{"openingFrame", [] { return int64_t{openingFrame}; }},
    TraceField{"titleAlpha", [] { return int64_t{titleAlpha}; }},
    TraceField{"titleOrbit", [] { return int64_t{titleOrbit}; }},
    TraceField{"titlePhase", [] { return int64_t{titlePhase}; }},
    TraceField{"titleCursor", [] { return int64_t{titleCursor}; }},
    TraceField{"endingFrame", [] { return int64_t{endingFrame}; }},
    TraceField{"closingRise", [] { return int64_t{closingRise}; }},
    TraceField{"closingFade", [] { return int64_t{closingFade}; }},
    TraceField{"posX", [] { return int64_t{player.posX}; }},
    TraceField{"posY", [] { return int64_t{player.posY}; }},
    TraceField{"posZ", [] { return int64_t{player.posZ}; }},
    TraceField{"action", [] { return static_cast<int64_t>(player.action); }},
    TraceField{"facing", [] { return static_cast<int64_t>(player.facing); }},
    TraceField{"yawDeg", [] { return int64_t{player.yawDeg}; }},
    TraceField{"stepSpeed", [] { return int64_t{player.stepSpeed}; }},
    TraceField{"eyeHeight", [] { return int64_t{camera.eyeHeight}; }},
    TraceField{"backDistance", [] { return int64_t{camera.backDistance}; }},
    TraceField{"explored", [] { return int64_t{exploredCount(currentFloor)}; }},
    TraceField{"downStairX", [] { return int64_t{downStairX}; }},
    TraceField{"downStairZ", [] { return int64_t{downStairZ}; }},
    TraceField{"hasDownStair", [] { return int64_t{hasDownStair}; }},
    TraceField{"upStairX", [] { return int64_t{upStairX}; }},
    TraceField{"upStairZ", [] { return int64_t{upStairZ}; }},
    TraceField{"hasUpStair", [] { return int64_t{hasUpStair}; }},
    TraceField{"descendState", [] { return int64_t{descendState}; }},
    TraceField{"liftDepth", [] { return int64_t{liftDepth}; }},
    TraceField{"climbDepth", [] { return int64_t{climbDepth}; }},
    TraceField{"ascending", [] { return int64_t{ascending}; }},
    TraceField{"musicVolume", [] { return int64_t{musicVolume}; }},
    TraceField{"crossFadeState", [] { return int64_t{soundSystem.crossFadeState}; }},
    TraceField{"keysHeld", [] { return int64_t{keysHeld}; }},
    TraceField{"crystalsBroken", [] { return int64_t{crystalsBroken}; }},
    TraceField{"coinsCollected", [] { return int64_t{coinsCollected}; }},
    TraceField{"level", [] { return int64_t{player.level}; }},
    TraceField{"hp", [] { return int64_t{player.hp}; }},
    TraceField{"soulPoints", [] { return int64_t{player.soulPoints}; }},
    TraceField{"bossDefeated", [] { return int64_t{bossDefeated}; }},
    TraceField{"fadeKind", [] { return static_cast<int64_t>(screenFade.fadeKind); }},
    TraceField{"fadeAlpha", [] { return int64_t{screenFade.fadeAlpha}; }},
    TraceField{"orbAlpha", [] { return int64_t{statusPanel.orbAlpha}; }},
    TraceField{"automapHidden", [] { return int64_t{automapHidden}; }},
    TraceField{"saveChoice", [] { return int64_t{saveChoice}; }},
    TraceField{"quitChoice", [] { return int64_t{quitChoice}; }},
};

}  // namespace

// The span points into an array with static storage, so it stays valid for the whole run and the
// caller owns nothing. No game value is read here; that happens when a caller invokes an entry's
// lambda, so two readings of the same entry can differ if the game has stepped in between. Entries
// come in the order listed above, and the array is a compile-time constant, so it is ready even
// during the start-up of other globals.
std::span<const TraceField> traceFields() { return fields; }
