// One frame of the hero in play: reading the keys, choosing the action, moving with the
// wall check and the object tests, the walk and run clips with their footsteps, the
// hurt and death clips, the stairs, the turn and the explored marks.
#include "core/game_state.h"
#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"
#include "dungeon/stairs_state.h"
#include "enemies/enemy_manager.h"
#include "hud/screen_fade.h"
#include "models/effect_system.h"
#include "models/model.h"
#include "pickups/door_set.h"
#include "platform/keyboard.h"
#include "platform/sound_system.h"
#include "player/explored_map.h"
#include "player/hero_clips.h"
#include "player/player.h"
#include "sys/input/dik_codes.h"

namespace {

constexpr int Guard = clipIndex(HeroClip::Guard);
constexpr int Hurt = clipIndex(HeroClip::Hurt);
constexpr int Death = clipIndex(HeroClip::Death);

// Relies on Slash, RunSlash and WalkSlash being neighbours (3 to 5) in HeroClip; a clip inserted
// between them would count as a swing.
bool isSwingClip(int k) { return k >= clipIndex(HeroClip::Slash) && k <= clipIndex(HeroClip::WalkSlash); }

// On the boss floor the way back up stays open only while its first door is closed:
// not once its key has turned in the lock.
bool upStairsUsable(int32_t floor) {
  return floor != LastFloor || doorSet.state[0] == static_cast<int32_t>(DoorState::Closed);
}

// The save stone's mark on the automap, at the stone's own stored position.
void markSaveStone(int32_t floor) {
  if (floor < 0 || floor >= FloorCount) return;
  markExplored(floor, roomCornerX(floorLayout.stoneX[floor]), roomCornerZ(floorLayout.stoneZ[floor]), SaveStoneMark);
}

}  // namespace

// Clip times are whole thousandths of model time, so 56000 poses the model at 56.0. Either model
// may be null and is then skipped.
void Player::pose(Model* hero, Model* hero2, int32_t time) {
  const float modelTime = static_cast<float>(time) * 0.001f;
  if (hero != nullptr) hero->setTime(modelTime);
  if (hero2 != nullptr) hero2->setTime(modelTime);
}

void Player::poseStanding(Model* hero, Model* hero2) {
  if (hero != nullptr) hero->setTime(StandingPoseTime);
  if (hero2 != nullptr) hero2->setTime(StandingPoseTime);
}

Facing Player::readInput(Keyboard& keyboard, int32_t floor) {
  runHeld = false;
  keyboard.readKeys(keys_);
  auto down = [&](uint8_t code) { return sys::isKeyDown(keys_, code); };

  if (action == PlayerAction::Guard) {
    action = PlayerAction::Walk;  // the guard lasts only while X stays down
  } else {
    clipTime[Guard] = clipStart[Guard];
  }
  if (down(sys::dik::LShift)) runHeld = true;

  const bool walking = action == PlayerAction::Walk || action == PlayerAction::Run;
  if ((walking || action == PlayerAction::Attack) && down(sys::dik::X)) {
    if (walking) {
      action = PlayerAction::Guard;
    } else if (hitDone == 0) {
      for (int k = 0; k < HeroClipCount; ++k)
        if (isSwingClip(k)) clipTime[k] = clipStart[k];
      action = PlayerAction::Guard;
    }
  } else if (walking && down(sys::dik::Z) && attackLatch == 0) {
    const bool arrow = down(sys::dik::Right) || down(sys::dik::Left) || down(sys::dik::Up) || down(sys::dik::Down);
    attackClip = runHeld ? HeroClip::RunSlash : arrow ? HeroClip::WalkSlash : HeroClip::Slash;
    attackLatch = 1;
    action = PlayerAction::Attack;
  }

  if (descendState == 0 && down(sys::dik::Space)) {
    if (action == PlayerAction::Dead) {
      gameState = LoadOpening;
      return Facing::None;
    }
    if (onDownStairs() != 0) {
      descendState = 1;
      screenFade.start(FadeKind::FadeOut);
    } else if (onUpStairs() != 0 && upStairsUsable(floor)) {
      ascending = 1;
      screenFade.start(FadeKind::FadeOut);
    }
  }
  if (action == PlayerAction::Dead) {
    if (down(sys::dik::Space)) gameState = LoadOpening;
    return Facing::None;
  }

  constexpr struct {
    uint8_t key;
    Facing facing;
  } arrows[] = {{sys::dik::Right, Facing::Right},
                {sys::dik::Left, Facing::Left},
                {sys::dik::Up, Facing::Up},
                {sys::dik::Down, Facing::Down}};
  for (const auto& arrow : arrows) {
    if (down(arrow.key)) {
      facing = arrow.facing;
      return arrow.facing;
    }
  }
  return Facing::None;
}

void Player::movementStep(Facing d, int32_t floor, Model* hero, Model* hero2) {
  if (action == PlayerAction::Attack) {
    stepSpeed = 70;
  } else {
    action = runHeld ? PlayerAction::Run : PlayerAction::Walk;
    stepSpeed = action == PlayerAction::Run ? 70 : 40;
  }

  int32_t cut = wallCheck(d, floor);
  if (cut == stepSpeed) {
    Facing steered = Facing::None;
    cut = cornerAssist(d, floor, steered);
    if (steered != Facing::None) d = steered;
  }
  const int32_t startX = posX, startZ = posZ;
  moveBy(d, stepSpeed - cut);

  // Every object test runs every time; any hit takes the step back.
  const int32_t enemy = enemyAt(TestShape::Contact);
  const int32_t door = doorBlocks(floor);
  const int32_t crystal = crystalAt(TestShape::Contact);
  const int32_t coin = coinAt(TestShape::Contact);
  const int32_t stone = stoneAt(TestShape::Contact);
  if (enemy != NothingThere || door != NothingThere || crystal != NothingThere || coin != NothingThere ||
      stone != NothingThere) {
    posX = startX;
    posZ = startZ;
  }
  // Touching the dog on the boss floor fades out, into the ending once the boss is beaten.
  if (floor == LastFloor && enemy != NothingThere && enemyManager.kind[enemy] == EnemyKind::Dog)
    screenFade.start(FadeKind::FadeOut);
  if (stone != NothingThere) markSaveStone(floor);

  if (action == PlayerAction::Attack) return;
  // The walk or run clip advances while an arrow is held, even against a wall.
  const int k = clipIndex(action == PlayerAction::Run ? HeroClip::Run : HeroClip::Walk);
  clipTime[k] += clipStep[k];
  const int32_t rightFoot = action == PlayerAction::Run ? 24000 : 13000;
  const int32_t leftFoot = action == PlayerAction::Run ? 27000 : 16000;
  if (clipTime[k] == rightFoot) soundSystem.playSound(WalkRWav);
  if (clipTime[k] == leftFoot) soundSystem.playSound(WalkLWav);
  if (clipTime[k] > clipEnd[k]) clipTime[k] = clipStart[k];
  pose(hero, hero2, clipTime[k]);
}

void Player::update(Keyboard& keyboard, int32_t floor, Model* hero, Model* hero2) {
  Facing d = Facing::None;
  if (action != PlayerAction::Hurt && descendState == 0 && ascending == 0) d = readInput(keyboard, floor);

  switch (action) {
    case PlayerAction::Attack: {
      const bool young = (attackClip == HeroClip::Slash && clipTime[clipIndex(HeroClip::Slash)] < 56000) ||
                         (attackClip == HeroClip::RunSlash && clipTime[clipIndex(HeroClip::RunSlash)] < 66000) ||
                         (attackClip == HeroClip::WalkSlash && clipTime[clipIndex(HeroClip::WalkSlash)] < 76000);
      if (young) d = facing;  // the lunge
      if (runHeld && d != Facing::None) movementStep(d, floor, hero, hero2);
      attackStep(floor, hero, hero2);
      break;
    }
    case PlayerAction::Walk:
    case PlayerAction::Run:
      if (d != Facing::None) movementStep(d, floor, hero, hero2);
      if ((action == PlayerAction::Walk || action == PlayerAction::Run) && d == Facing::None) poseStanding(hero, hero2);
      break;
    case PlayerAction::Hurt:
      clipTime[Hurt] += clipStep[Hurt];
      pose(hero, hero2, clipTime[Hurt]);
      if (clipTime[Hurt] > clipEnd[Hurt]) {
        clipTime[Hurt] = clipStart[Hurt];
        for (int k = 0; k < HeroClipCount; ++k)
          if (isSwingClip(k)) clipTime[k] = clipStart[k];
        hitDone = 0;
        action = PlayerAction::Walk;
        poseStanding(hero, hero2);  // no keys were read this frame
      }
      break;
    case PlayerAction::Dead:
      clipTime[Death] += clipStep[Death];
      if (clipTime[Death] == 32030 || clipTime[Death] == 35000)  // the rings of the fall
        effectSystem.spawnIfFree(EffectKind::Ring, posX + 1000, 110, posZ - 1000, 100, 1000, 100, 255, 255, 255, 255, 0,
                                 0);
      pose(hero, hero2, clipTime[Death]);
      if (clipTime[Death] > clipEnd[Death]) clipTime[Death] = clipEnd[Death];
      break;
    case PlayerAction::Guard:
      clipTime[Guard] += clipStep[Guard];
      if (clipTime[Guard] > clipEnd[Guard]) clipTime[Guard] = clipEnd[Guard];
      pose(hero, hero2, clipTime[Guard]);
      break;
  }

  if (onDownStairs() != 0) {
    posY = liftDepth + 350;
    markExplored(floor, downStairX, downStairZ, DownStairsMark);
  } else {
    posY = 100;
  }
  if (onUpStairs() != 0) markExplored(floor, upStairX, upStairZ, UpStairsMark);
  turnTowardFacing();
  markVisited(floor, posX, posZ);
}
