// The player that plays the game through the keys: the menus, the floors, the fights.
#include "autoplayer.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "combat.h"
#include "core/game_state.h"
#include "core/saved_progress.h"
#include "dungeon/floor_data.h"
#include "dungeon/floor_walk.h"
#include "dungeon/stairs_state.h"
#include "enemies/enemy_manager.h"
#include "hud/screen_fade.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/key_set.h"
#include "pickups/magic_circle.h"
#include "pickups/save_stone.h"
#include "player/player.h"

namespace {

// The boss of the last floor appears in this room, unless the hero stands there.
constexpr Room BossRoom{9, 9};
// Hunting: monsters this many rooms away at most, while the hero's level is below the
// floor's and this much more.
constexpr int HuntRange = 10;
constexpr int HuntAbove = 2;
// Healing: on the way down at less than this, and at once at less than the other.
constexpr int32_t TopUpBelow = 90;
constexpr int32_t HealBelow = 45;
// The hero saves only with at least this much: a save with less may leave him no way on.
constexpr int32_t SaveFrom = 40;
// Souls are taken in by guarding; no longer than this after the last one appeared.
constexpr int SoulGuardFrames = 400;
// The hero has stood still this long with an arrow held: something stands in the way.
constexpr int StillLimit = 90;
constexpr int DodgeFrames = 30;
constexpr int64_t FloorStepLimit = 60'000;

PlayerKey arrowKey(Facing facing) {
  switch (facing) {
    case Facing::Up: return PlayerKey::Up;
    case Facing::Down: return PlayerKey::Down;
    case Facing::Left: return PlayerKey::Left;
    default: return PlayerKey::Right;
  }
}

Room roomOf(int32_t x, int32_t z) { return {roomXOf(x), roomZOf(z)}; }
// The room a monster is in or walking into: its nearest corner.
Room nearestRoom(int32_t x, int32_t z) {
  return {(x + CellSize / 2) / CellSize, (std::abs(z) + CellSize / 2) / CellSize};
}

bool atCorner(const HeroPlace& place) { return place.near == place.far; }

bool anyDoorTurning() {
  for (int slot = 0; slot < DoorSlots; ++slot) {
    const auto state = static_cast<DoorState>(doorSet.state[slot]);
    if (doorSet.facing[slot] != 0 && (state == DoorState::Unlocking || state == DoorState::Opening)) return true;
  }
  return false;
}

// The rooms behind door 0 of the last floor, but the boss's own: where the hero waits
// for the boss once the door is open (the boss does not appear where the hero stands).
std::vector<Room> behindBossDoor() {
  static const FloorData shipped{floorMap, floorLayout};
  const FloorWalk walk(shipped, LastFloor);
  DoorMask first = 0;
  for (size_t i = 0; i < walk.doors().size(); ++i)
    if (walk.doors()[i].slot == 0) first = DoorMask{1} << i;
  const RoomSet before = walk.reach(0), after = walk.reach(first);
  std::vector<Room> rooms;
  for (int i = 0; i < RoomCount; ++i) {
    const Room room = roomOfIndex(i);
    if (after.test(static_cast<size_t>(i)) && !before.test(static_cast<size_t>(i)) && !(room == BossRoom))
      rooms.push_back(room);
  }
  return rooms;
}

}  // namespace

void Autoplayer::beforeStep(uint64_t step, std::vector<KeyChange>& changes) {
  step_ = step;
  if (!stopped_) {
    if (gameState == Play)
      play();
    else
      menus();
  }
  hand_.changes(changes);
}

bool Autoplayer::afterStep(uint64_t step) {
  step_ = step;
  if (gameState == Play || gameState == SavePrompt) {
    report_.step(currentFloor, player.hp);
    ++floorSteps_;
  }
  if (gameState == Play && player.action == PlayerAction::Dead && !dead_) {
    dead_ = true;
    report_.death(currentFloor);
  }
  if (gameState != Play && gameState != SavePrompt && gameState != QuitPrompt) dead_ = false;
  if (currentFloor == floorSeen_ + 1 && gameState == EnterFloor) {
    report_.floorLeft(floorSeen_, player.level, keysHeld, crystalsBroken, coinsCollected);
    if (goal_.untilFloor != 0 && floorSeen_ == goal_.untilFloor) {
      untilReached_ = true;
      stop("floor " + std::to_string(floorSeen_) + " left behind at step " + std::to_string(step));
    }
  }
  floorSeen_ = currentFloor;
  if ((gameState == LoadEnding || gameState == Ending) && !ending_) {
    ending_ = true;
    report_.floorLeft(LastFloor, player.level, keysHeld, crystalsBroken, coinsCollected);  // into the ending
    stop("ending reached at step " + std::to_string(step));
  }
  if (!stopped_ && report_.deaths() >= goal_.mostDeaths)
    stop("gave up after " + std::to_string(report_.deaths()) + " deaths, " + where());
  if (!stopped_ && step + 1 >= goal_.stepLimit) stop("step limit reached, " + where());
  if (!stopped_ && floorSteps_ > FloorStepLimit) stop("stuck: the floor takes too long, " + where());
  return stopped_;
}

void Autoplayer::stop(const std::string& why) {
  if (stopped_) return;
  stopped_ = true;
  outcome_ = why;
}

std::string Autoplayer::where() const {
  char text[160];
  std::snprintf(text, sizeof text,
                "on floor %" PRId32 " at room (%d, %d), hp %" PRId32 ", level %" PRId32 ", at step %" PRIu64,
                currentFloor, roomXOf(player.posX), roomZOf(player.posZ), player.hp, player.level, step_);
  return text;
}

void Autoplayer::menus() {
  if (gameState != menuState_) {
    menuState_ = gameState;
    menuPresses_ = 0;
  }
  switch (gameState) {
    case Opening: hand_.tap(PlayerKey::Space); break;
    case Title:
      // Continue (the lower item) once there is a save of this run to go back to.
      if ((savedThisRun_ || goal_.fromSave) && menuPresses_ == 0)
        hand_.tap(PlayerKey::Down);
      else
        hand_.tap(PlayerKey::Space);
      ++menuPresses_;
      break;
    case SavePrompt:
      if (menuPresses_ == 0) {
        hand_.tap(wantSave_ ? PlayerKey::Left : PlayerKey::Right);
      } else {
        hand_.tap(PlayerKey::Space);
        if (wantSave_) savedThisRun_ = savedHere_ = true;
        wantSave_ = false;
      }
      ++menuPresses_;
      break;
    case QuitPrompt:
      hand_.tap(menuPresses_ == 0 ? PlayerKey::Right : PlayerKey::Space);
      ++menuPresses_;
      break;
    default: break;
  }
}

void Autoplayer::guard(Facing facing) {
  hand_.hold(PlayerKey::X);
  if (facing != Facing::None && player.facing != facing) hand_.hold(arrowKey(facing));
}

void Autoplayer::strike() {
  // Z starts a swing only after it came up: held through one step, up the next.
  if (!hand_.held(PlayerKey::Z)) hand_.hold(PlayerKey::Z);
}

void Autoplayer::play() {
  if (menuState_ != Play) {
    // A new visit to a floor (or back from a prompt: nothing of the floor's memory goes).
    if (menuState_ != SavePrompt && menuState_ != QuitPrompt) {
      floorSteps_ = 0;
      savedHere_ = false;
      healing_ = false;
      soulGuard_ = 0;
      stillFrames_ = dodgeFrames_ = noWayFrames_ = 0;
    }
    menuState_ = Play;
    menuPresses_ = 0;
  }
  if (player.action == PlayerAction::Dead) {
    hand_.hold(PlayerKey::Space);  // back to the opening, and from the title to the last save
    return;
  }
  if (descendState != 0 || ascending != 0) return;                                    // riding the lift
  if (currentFloor == LastFloor && screenFade.fadeKind == FadeKind::FadeOut) return;  // the dog: the ending fades in

  // A blow or a fireball about to land: guard against it, unless the hero's own swing
  // strikes its monster first.
  const Threat threat = goal_.guards ? soonestThreat(2) : Threat{};
  if (threat.in != 0) {
    const int hitIn = heroHitIn();
    if (threat.from >= 0 && hitIn > 0 && hitIn <= threat.in && player.enemyAt(TestShape::Strike) == threat.from) return;
    if (player.action != PlayerAction::Attack || player.hitDone == 0) guard(threat.guard);
    return;
  }
  if (player.action == PlayerAction::Attack || player.action == PlayerAction::Hurt) return;

  // A blow within a swing's time: no swing now; guard, and face it.
  const Threat soon = goal_.guards ? soonestThreat(16) : Threat{};
  if (soon.in != 0) {
    guard(soon.guard);
    return;
  }
  if (monsterInStrike() >= 0) {
    strike();
    return;
  }
  if (const Facing toward = monsterToTurnTo(); toward != Facing::None && toward != player.facing) {
    guard(toward);  // turn on the spot
    return;
  }
  // The souls of the fallen come to a guarding hero.
  if (soulsAbout() && soulGuard_ < SoulGuardFrames) {
    ++soulGuard_;
    guard(Facing::None);
    return;
  }
  if (!soulsAbout()) soulGuard_ = 0;

  // A crystal or the coin within the blow's reach is struck on the way.
  const int32_t crystal = player.crystalAt(TestShape::Strike);
  if ((crystal != NothingThere && crystalSet.state[crystal] == static_cast<int32_t>(CrystalState::Standing)) ||
      player.coinAt(TestShape::Strike) != NothingThere) {
    strike();
    return;
  }

  routes_.survey(currentFloor);
  const HeroPlace place = heroPlace(player.posX, player.posZ);
  const Target target = chooseTarget(place);
  if (goal_.verbose && target.aim != lastAim_) {
    static constexpr const char* names[] = {"none", "heal",  "key",    "hunt",      "crystal",
                                            "coin", "stone", "stairs", "boss door", "dog"};
    std::fprintf(
        stderr, "step %" PRIu64 " floor %" PRId32 " (%" PRId32 ", %" PRId32 ") hp %" PRId32 " level %" PRId32 ": %s\n",
        step_, currentFloor, player.posX, player.posZ, player.hp, player.level, names[static_cast<int>(target.aim)]);
  }
  lastAim_ = target.aim;
  if (target.aim == Aim::None) return;
  if (actOn(target, place)) return;
  walkTo(target, place);
}

Autoplayer::Target Autoplayer::chooseTarget(const HeroPlace& place) {
  const int32_t floor = currentFloor;
  auto reachable = [&](Target& target) {
    if (target.goals.empty()) return false;
    target.costs = routes_.costsTo(target.goals);
    return costFrom(target.costs, place) < NoWay;
  };
  Target target;

  const Room circle = roomOf(magicCircle.x, magicCircle.z);
  if (magicCircle.present != 0) {
    if (player.hp < HealBelow) healing_ = true;
    if (player.hp >= 100) healing_ = false;
    if (healing_) {
      target = {Aim::Heal, {circle}};
      if (reachable(target)) return target;
      healing_ = false;
    }
  }

  target = {Aim::Key, {}};
  for (int slot = 0; slot < KeySlots; ++slot)
    if (keySet.present[slot] != 0) target.goals.push_back(roomOf(keySet.x[slot], keySet.z[slot]));
  if (reachable(target)) return target;

  target = {Aim::Hunt, {}};
  const bool bossFloor = floor == LastFloor;
  for (int i = 0; i < EnemySlots; ++i) {
    if (!enemyManager.live(i) || enemyManager.kind[i] == EnemyKind::Dog) continue;
    if (bossFloor || player.level < floor + HuntAbove)
      target.goals.push_back(nearestRoom(enemyManager.posX[i], enemyManager.posZ[i]));
  }
  if (reachable(target) && (bossFloor || costFrom(target.costs, place) <= HuntRange)) return target;

  target = {Aim::Crystal, {}};
  for (int slot = 0; slot < CrystalSlots; ++slot)
    if (crystalSet.present[slot] != 0 && crystalSet.state[slot] == static_cast<int32_t>(CrystalState::Standing))
      target.goals.push_back(roomOf(crystalSet.x[slot], crystalSet.z[slot]));
  if (reachable(target)) return target;

  if (coin.present != 0) {
    target = {Aim::Coin, {roomOf(coin.x, coin.z)}};
    if (reachable(target)) return target;
  }

  if (saveStone.facing != 0 && !savedHere_ && player.hp >= SaveFrom) {
    target = {Aim::Stone, {roomOf(saveStone.x, saveStone.z)}};
    if (reachable(target)) return target;
  }

  if (magicCircle.present != 0 && player.hp < TopUpBelow) {
    healing_ = true;
    target = {Aim::Heal, {circle}};
    if (reachable(target)) return target;
    healing_ = false;
  }

  if (bossFloor) {
    if (bossDefeated == 0) {
      target = {Aim::BossDoor, behindBossDoor()};
      reachable(target);
      return target;
    }
    target = {Aim::Dog, {}};
    for (int i = 0; i < EnemySlots; ++i)
      if (enemyManager.live(i) && enemyManager.kind[i] == EnemyKind::Dog)
        target.goals.push_back(nearestRoom(enemyManager.posX[i], enemyManager.posZ[i]));
    reachable(target);
    return target;
  }

  if (hasDownStair != 0) {
    target = {Aim::Stairs, {roomOf(downStairX, downStairZ)}};
    reachable(target);
    return target;
  }
  return {};
}

bool Autoplayer::actOn(const Target& target, const HeroPlace& place) {
  switch (target.aim) {
    case Aim::Stone:
      if (player.stoneAt(TestShape::Strike) == NothingThere) return false;
      if (hand_.held(PlayerKey::X)) return true;  // out of the guard first: only a walking hero saves
      wantSave_ = true;
      hand_.tap(PlayerKey::Space);
      return true;
    case Aim::Heal: return atCorner(place) && place.near == target.goals.front();  // stand on the circle until healed
    case Aim::Stairs:
      if (!atCorner(place) || player.onDownStairs() == 0) return false;
      // Guarding, so that Space cannot open the save prompt of a stone beside the lift.
      hand_.hold(PlayerKey::X);
      if (hand_.held(PlayerKey::X)) hand_.hold(PlayerKey::Space);
      return true;
    case Aim::BossDoor: return atCorner(place) && costFrom(target.costs, place) == 0;  // waiting for the boss
    case Aim::Dog:
      // Close by, straight at it: walking into the dog is what ends the game.
      for (int i = 0; i < EnemySlots; ++i) {
        if (!enemyManager.live(i) || enemyManager.kind[i] != EnemyKind::Dog) continue;
        const int32_t dx = enemyManager.posX[i] - player.posX;
        const int32_t dz = std::abs(enemyManager.posZ[i]) - std::abs(player.posZ);
        if (std::abs(dx) > CellSize + 100 || std::abs(dz) > CellSize + 100) continue;
        hand_.hold(PlayerKey::LShift);
        if (std::abs(dx) >= std::abs(dz))
          hand_.hold(dx > 0 ? PlayerKey::Right : PlayerKey::Left);
        else
          hand_.hold(dz > 0 ? PlayerKey::Down : PlayerKey::Up);
        return true;
      }
      return false;
    default: return false;
  }
}

void Autoplayer::walkTo(const Target& target, const HeroPlace& place) {
  if (dodgeFrames_ > 0) {
    --dodgeFrames_;
    hand_.hold(PlayerKey::LShift);
    hand_.hold(arrowKey(dodge_));
    return;
  }
  bool stuck = false;
  const Facing arrow = arrowAlong(routes_, target.costs, place, stuck);
  if (stuck) {
    if (++noWayFrames_ > 600) stop("stuck: no way to what is left to do, " + where());
    return;
  }
  noWayFrames_ = 0;
  if (arrow == Facing::None) return;
  if (player.posX == lastX_ && player.posZ == lastZ_ && !anyDoorTurning()) {
    if (++stillFrames_ > StillLimit) {
      // Something stands in the way (a monster off the line): step aside for a moment.
      stillFrames_ = 0;
      dodgeFrames_ = DodgeFrames;
      const bool alongX = arrow == Facing::Left || arrow == Facing::Right;
      const bool first = (step_ / StillLimit) % 2 == 0;
      dodge_ = alongX ? (first ? Facing::Up : Facing::Down) : (first ? Facing::Left : Facing::Right);
    }
  } else {
    stillFrames_ = 0;
  }
  lastX_ = player.posX;
  lastZ_ = player.posZ;
  hand_.hold(PlayerKey::LShift);
  hand_.hold(arrowKey(arrow));
}
