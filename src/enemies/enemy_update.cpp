// One frame of every monster: the strike decision, the wizard's cast, dying with its
// souls, fading, reeling, the blow, appearing, walking, height, the health bar, turning.
#include "core/random.h"
#include "enemies/enemy_manager.h"
#include "enemies/fireballs.h"
#include "models/effect_system.h"
#include "pickups/soul_set.h"
#include "player/player.h"

namespace {

// Runs each occupied monster through one frame as a row of separate state tests, not an else
// chain, so a state set early is acted on by the tests below it: a monster whose swing ends in
// attackStep already walks in the same frame. The order of the tests therefore matters. The strike
// decision comes first and the yaw turns last, after the facing may have changed. Walking,
// striking, reeling and dying each advance a clip of their own, and hitDone keeps a swing to one
// blow.
constexpr int Walk = clipIndex(EnemyClip::Walk);
constexpr int Attack = clipIndex(EnemyClip::Attack);
constexpr int Die = clipIndex(EnemyClip::Die);
constexpr int Hurt = clipIndex(EnemyClip::Hurt);

// Draws 0 to 3 and adds 1, which relies on the four facings having the values 1 to 4.
Facing randomFacing() { return static_cast<Facing>(randomBelow(4) + 1); }

}  // namespace

void EnemyManager::update(int32_t floor) {
  for (int i = 0; i < EnemySlots; ++i) {
    if (!occupied(i)) continue;
    strikeDecision(i);
    if (kind[i] == EnemyKind::Wizard && state[i] == EnemyState::Walk && randomBelow(700) == 7)
      state[i] = EnemyState::Attack;  // the blow then casts, hero near or not
    if (state[i] == EnemyState::Dying) dyingStep(i);
    if (state[i] == EnemyState::Fading) {
      opacity[i] -= 10;
      if (opacity[i] <= 0) facing[i] = Facing::None;
    }
    if (state[i] == EnemyState::Hurt) {
      clipTime[i][Hurt] += clipStep[i][Hurt];
      if (clipTime[i][Hurt] > clipEnd[i][Hurt]) {
        clipTime[i][Hurt] = clipStart[i][Hurt];
        // A swing that the hit broke off must not resume halfway.
        clipTime[i][Attack] = clipStart[i][Attack];
        opacity[i] = 1000;  // also a monster hit while it was still appearing
        state[i] = EnemyState::Walk;
        hitDone[i] = 0;
      }
    }
    if (state[i] == EnemyState::Attack) attackStep(i, floor);
    if (state[i] == EnemyState::Appearing) {
      opacity[i] += 10;
      if (opacity[i] > 1000) {
        state[i] = EnemyState::Walk;
        opacity[i] = 1000;
      }
    }
    if (state[i] == EnemyState::Walk) {
      walkStep(i, floor);
      clipTime[i][Walk] += clipStep[i][Walk];
      if (clipTime[i][Walk] > clipEnd[i][Walk]) clipTime[i][Walk] = clipStart[i][Walk];
    }
    posY[i] = onLift(i) ? 350 : 100;
    // Zero means idle; a timer set to 1 runs for 90 frames and drops back to 0.
    if (hpBarTimer[i] != 0 && ++hpBarTimer[i] > 90) hpBarTimer[i] = 0;
    turnTowardFacing(i);
  }
}

void EnemyManager::strikeDecision(int i) {
  const EnemyState s = state[i];
  if (s != EnemyState::Walk && s != EnemyState::Attack && s != EnemyState::Hurt) return;
  const Facing reachSide = heroInReach(i);
  const Facing sightSide = heroInSight(i);
  if (reachSide == Facing::None && sightSide == Facing::None) return;
  // A one in ten chance each frame, and a reeling monster does not strike at all.
  if (randomBelow(10) != 7 || s == EnemyState::Hurt) return;
  if (reachSide != Facing::None) facing[i] = reachSide;
  // Sight overrides reach when both name a side. Reach still counts while the hero attacks, since
  // heroInSight then gives None.
  if (sightSide != Facing::None) facing[i] = sightSide;
  state[i] = EnemyState::Attack;
}

void EnemyManager::dyingStep(int i) {
  clipTime[i][Die] += clipStep[i][Die];
  if (clipTime[i][Die] <= clipEnd[i][Die]) return;
  // Holds the last pose through the fade. Leaving Dying here also means the smoke and souls come
  // just once.
  clipTime[i][Die] = clipEnd[i][Die];
  state[i] = EnemyState::Fading;
  // The body goes up in smoke as it fades.
  effectSystem.spawnIfFree(EffectKind::Smoke, posX[i] + 1000, 110, posZ[i] - 500, 1200, 1000, 1200, 255, 255, 255, 255,
                           0, 0);
  // One to five souls leave the body; one that finds no free slot is lost.
  const int32_t souls = randomBelow(5) + 1;
  for (int32_t n = 0; n < souls; ++n) {
    const int32_t slot = soulSet.freeSlot();
    const int32_t red = randomBelow(241);
    const int32_t green = randomBelow(241);
    const int32_t blue = randomBelow(241);
    if (slot != 999) soulSet.release(slot, posX[i], posZ[i], 200, 1000, 200, red, green, blue, 255);
  }
}

void EnemyManager::attackStep(int i, int32_t floor) {
  clipTime[i][Attack] += clipStep[i][Attack];
  if (clipTime[i][Attack] > clipEnd[i][Attack]) {
    clipTime[i][Attack] = clipStart[i][Attack];
    state[i] = EnemyState::Walk;
    hitDone[i] = 0;
  }
  // The blow lands once, on the first frame at or past the middle of the swing.
  const int32_t middle = clipStart[i][Attack] + (clipEnd[i][Attack] - clipStart[i][Attack]) / 2;
  // A clip from 100 to 200 strikes at 150 or later; a swing that has just ended is back in Walk
  // and strikes no more.
  if (clipTime[i][Attack] >= middle && hitDone[i] == 0 && state[i] == EnemyState::Attack) blow(i, floor);
}

void EnemyManager::blow(int i, int32_t floor) {
  if (kind[i] == EnemyKind::Wizard && player.action != PlayerAction::Dead)
    fireballs.launch(posX[i], posZ[i], facing[i], floor);
  // Set before the reach test, so a swing that misses is spent too. Reach is asked again below
  // because the hero may have moved since the decision.
  hitDone[i] = 1;
  if (heroInReach(i) == Facing::None || kind[i] == EnemyKind::Dog) return;
  player.hitByBlow(facing[i], attack[i]);
}

void EnemyManager::walkStep(int i, int32_t floor) {
  if (randomBelow(150) == 7) facing[i] = randomFacing();
  const Facing seen = heroInSight(i);
  if (seen != Facing::None) facing[i] = seen;

  const int32_t v = stepSpeed[i];
  int32_t clip = wallClip(facing[i], floor, i);
  Facing slide = Facing::None;
  // A clip equal to the whole step means no headway, so the monster tries to slide sideways onto
  // the line of an open gap.
  if (clip == v) clip = slideClip(facing[i], floor, i, slide);
  // The slide leaves the facing alone, so the monster still heads for the gap once it is lined up.
  const Facing way = slide != Facing::None ? slide : facing[i];

  const int32_t startX = posX[i], startZ = posZ[i];
  const int32_t m = v - clip;
  switch (way) {
    case Facing::Up: posZ[i] += m; break;
    case Facing::Right: posX[i] += m; break;
    case Facing::Down: posZ[i] -= m; break;
    case Facing::Left: posX[i] -= m; break;
    default: break;
  }
  const bool hero = touchesHero(i), other = touchesEnemy(i), door = touchesDoor(i);
  const bool crystal = touchesCrystal(i), coinThere = touchesCoin(i), stone = touchesStone(i);
  if (hero || other || door || crystal || coinThere || stone) {
    posX[i] = startX;
    posZ[i] = startZ;
    if (other) facing[i] = randomFacing();
  }
  if (clip == v) facing[i] = randomFacing();  // fully blocked: try another way
}
