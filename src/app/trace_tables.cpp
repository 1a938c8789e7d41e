// The tables of the headless trace: the slots of each subsystem, one array each.
#include <array>

#include "app/ending_state.h"
#include "app/trace.h"
#include "enemies/enemy_manager.h"
#include "enemies/fireballs.h"
#include "models/effect_system.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/key_set.h"
#include "pickups/magic_circle.h"
#include "pickups/soul_set.h"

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

// Effects are an array of slot objects, so the index comes before the member; the enemy table
// above indexes one array per value instead. Only kind needs a cast, while the braces on the
// others reject any type that int64_t cannot hold in full.
constexpr TraceSlotField effectFields[] = {
    {"active", [](int i) { return int64_t{effectSystem.slots[i].active}; }},
    {"kind", [](int i) { return static_cast<int64_t>(effectSystem.slots[i].kind); }},
    {"alpha", [](int i) { return int64_t{effectSystem.slots[i].alpha}; }},
};

// The index picks the same fireball in each of these parallel arrays. Values are read whatever the
// slot's condition, so an idle slot still reports what its arrays hold; spent and alpha are traced
// next to the position for that reason.
constexpr TraceSlotField fireballFields[] = {
    {"facing", [](int i) { return static_cast<int64_t>(fireballs.facing[i]); }},
    {"posX", [](int i) { return int64_t{fireballs.posX[i]}; }},
    {"posZ", [](int i) { return int64_t{fireballs.posZ[i]}; }},
    {"spent", [](int i) { return int64_t{fireballs.spent[i]}; }},
    {"alpha", [](int i) { return int64_t{fireballs.alpha[i]}; }},
};

// Position and colour are read per soul from parallel arrays, with state first. Nothing is
// filtered by state, so the table has the same SoulCount rows at every reading and rows can be
// compared by slot number.
constexpr TraceSlotField soulFields[] = {
    {"state", [](int i) { return int64_t{soulSet.state[i]}; }},
    {"x", [](int i) { return int64_t{soulSet.x[i]}; }},
    {"y", [](int i) { return int64_t{soulSet.y[i]}; }},
    {"z", [](int i) { return int64_t{soulSet.z[i]}; }},
    {"red", [](int i) { return int64_t{soulSet.red[i]}; }},
    {"green", [](int i) { return int64_t{soulSet.green[i]}; }},
    {"blue", [](int i) { return int64_t{soulSet.blue[i]}; }},
};

// These arrays describe the door slots as the game holds them at the moment of reading. Here
// facing converts to int64_t without a cast, unlike the facing of enemies and fireballs, so a
// change of its type to a scoped enum would stop this line from building.
constexpr TraceSlotField doorFields[] = {
    {"facing", [](int i) { return int64_t{doorSet.facing[i]}; }},
    {"state", [](int i) { return int64_t{doorSet.state[i]}; }},
    {"progress", [](int i) { return int64_t{doorSet.progress[i]}; }},
    {"unlockTimer", [](int i) { return int64_t{doorSet.unlockTimer[i]}; }},
};

// There is one circle, so the slot number is left unnamed and ignored. The parameter must stay,
// because these lambdas share the signature of those in the many-slot tables; the table below
// gives a count of 1 and sets single.
constexpr TraceSlotField circleFields[] = {
    {"present", [](int) { return int64_t{magicCircle.present}; }},
    {"riseHeight", [](int) { return int64_t{magicCircle.riseHeight}; }},
    {"spinDeg", [](int) { return int64_t{magicCircle.spinDeg}; }},
};

// A key slot and the animation slot of the same number.
constexpr TraceSlotField keyFields[] = {
    {"present", [](int i) { return int64_t{keySet.present[i]}; }},
    {"x", [](int i) { return int64_t{keySet.x[i]}; }},
    {"z", [](int i) { return int64_t{keySet.z[i]}; }},
    {"animActive", [](int i) { return int64_t{keySet.animations[i].active}; }},
    {"animSpin", [](int i) { return int64_t{keySet.animations[i].spin}; }},
    {"animAngle", [](int i) { return int64_t{keySet.animations[i].angle}; }},
    {"animFade", [](int i) { return int64_t{keySet.animations[i].fade}; }},
};

// As with the circle, the slot number is unused and the values come from one object. The coin's
// presence and its animation are separate values, so a trace can show one changing without the
// other.
constexpr TraceSlotField coinFields[] = {
    {"present", [](int) { return int64_t{coin.present}; }},
    {"animActive", [](int) { return int64_t{coin.animActive}; }},
    {"animHeight", [](int) { return int64_t{coin.animHeight}; }},
    {"animFade", [](int) { return int64_t{coin.animFade}; }},
};

// A crystal's state is traced with its height, tilt and roll, all taken at the same slot number,
// so a test can follow the movement as well as the state change.
constexpr TraceSlotField crystalFields[] = {
    {"present", [](int i) { return int64_t{crystalSet.present[i]}; }},
    {"state", [](int i) { return int64_t{crystalSet.state[i]}; }},
    {"height", [](int i) { return int64_t{crystalSet.height[i]}; }},
    {"tilt", [](int i) { return int64_t{crystalSet.tilt[i]}; }},
    {"roll", [](int i) { return int64_t{crystalSet.roll[i]}; }},
};

// The ending's parade, one entry per monster kind.
constexpr TraceSlotField paradeFields[] = {
    {"x", [](int k) { return int64_t{paradeX[k]}; }},         {"y", [](int k) { return int64_t{paradeY[k]}; }},
    {"z", [](int k) { return int64_t{paradeZ[k]}; }},         {"state", [](int k) { return int64_t{paradeState[k]}; }},
    {"alpha", [](int k) { return int64_t{paradeAlpha[k]}; }},
};

// In the order of the play frame's updates, then the ending's.
constexpr std::array tables{
    TraceTable{"enemies", EnemySlots, enemyFields},
    TraceTable{"effects", EffectSlotCount, effectFields},
    TraceTable{"souls", SoulCount, soulFields},
    TraceTable{"doors", DoorSlots, doorFields},
    TraceTable{"circle", 1, circleFields, true},
    TraceTable{"keys", KeySlots, keyFields},
    TraceTable{"coin", 1, coinFields, true},
    TraceTable{"crystals", CrystalSlots, crystalFields},
    TraceTable{"fireballs", FireballSlots, fireballFields},
    TraceTable{"parade", EnemyKindCount, paradeFields},
};
// keyFields uses one index for both keySet.present and keySet.animations, and the keys table runs
// it up to KeySlots. With fewer animation slots the last rows would read past the end of the
// animations, and with more some would go untraced, so the build stops if the two counts part.
static_assert(KeyAnimationSlots == KeySlots);

}  // namespace

// The span refers to a constant array that lives as long as the program, and each table in turn
// refers to its constant field list. Callers must keep the slot number below a table's count,
// since the lambdas index the game's arrays without checking it.
std::span<const TraceTable> traceTables() { return tables; }
