#pragma once

#include <array>
#include <memory>

#include "enemies/enemy_manager.h"
#include "models/model.h"

namespace sys {
class Device;
}

// The models shared by the whole run, loaded at start-up and released at shutdown.
extern std::unique_ptr<Model> heroModel;
extern std::unique_ptr<Model> heroModel2;
extern std::unique_ptr<Model> doorModel;
extern std::unique_ptr<Model> circleModel;
extern std::unique_ptr<Model> keyModel;
extern std::unique_ptr<Model> crystalModel;
extern std::unique_ptr<Model> coinModel;
extern std::unique_ptr<Model> stoneModel;
// The opening's two models, from LoadOpening until play starts.
extern std::unique_ptr<Model> demoSkeletonModel;
extern std::unique_ptr<Model> backdropModel;
// One model per monster kind, filled by the floor set-up and by the ending.
extern EnemyModels enemyModels;

// A new model read from `path` with the device.
std::unique_ptr<Model> loadModel(const char* path, sys::Device& device);
// The eight shared models, in the game's order.
void loadSharedModels(sys::Device& device);
// Every monster kind, for the ending's parade (whatever the last floor loaded goes first).
void loadAllEnemyModels(sys::Device& device);
void loadOpeningModels(sys::Device& device);
void releaseOpeningModels();
// Every model, at shutdown: the monsters first, then the shared ones.
void releaseAllModels();
