// The tables of the headless trace: the slots of each subsystem, one array each.
#include <array>

#include "app/trace.h"
#include "enemies/enemy_manager.h"
#include "enemies/fireballs.h"
#include "models/effect_system.h"

namespace {

// Each subsystem's table joins here, in the order of the play frame's updates, as
//   constexpr TraceSlotField soulFields[] = {
//       {"state", [](int i) { return int64_t{soulSet.state[i]}; }}, ...};
//   ... TraceTable{"souls", SoulCount, soulFields} ...
// and a table of one slot with `single` true is written as one object.
constexpr TraceSlotField enemyFields[] = {
    {"facing", [](int i) { return static_cast<int64_t>(enemyManager.facing[i]); }},
    {"kind", [](int i) { return static_cast<int64_t>(enemyManager.kind[i]); }},
    {"state", [](int i) { return static_cast<int64_t>(enemyManager.state[i]); }},
    {"hp", [](int i) { return int64_t{enemyManager.hp[i]}; }},
    {"attack", [](int i) { return int64_t{enemyManager.attack[i]}; }},
    {"posX", [](int i) { return int64_t{enemyManager.posX[i]}; }},
    {"posY", [](int i) { return int64_t{enemyManager.posY[i]}; }},
    {"posZ", [](int i) { return int64_t{enemyManager.posZ[i]}; }},
    {"yawDeg", [](int i) { return int64_t{enemyManager.yawDeg[i]}; }},
    {"opacity", [](int i) { return int64_t{enemyManager.opacity[i]}; }},
    {"hpBarTimer", [](int i) { return int64_t{enemyManager.hpBarTimer[i]}; }},
    {"hitDone", [](int i) { return int64_t{enemyManager.hitDone[i]}; }},
};

constexpr TraceSlotField effectFields[] = {
    {"active", [](int i) { return int64_t{effectSystem.slots[i].active}; }},
    {"kind", [](int i) { return static_cast<int64_t>(effectSystem.slots[i].kind); }},
    {"alpha", [](int i) { return int64_t{effectSystem.slots[i].alpha}; }},
};

constexpr TraceSlotField fireballFields[] = {
    {"facing", [](int i) { return static_cast<int64_t>(fireballs.facing[i]); }},
    {"posX", [](int i) { return int64_t{fireballs.posX[i]}; }},
    {"posZ", [](int i) { return int64_t{fireballs.posZ[i]}; }},
    {"spent", [](int i) { return int64_t{fireballs.spent[i]}; }},
    {"alpha", [](int i) { return int64_t{fireballs.alpha[i]}; }},
};

// In the order of the play frame's updates: monsters, effects, fireballs.
constexpr std::array tables{
    TraceTable{"enemies", EnemySlots, enemyFields},
    TraceTable{"effects", EffectSlotCount, effectFields},
    TraceTable{"fireballs", FireballSlots, fireballFields},
};

}  // namespace

std::span<const TraceTable> traceTables() { return tables; }
