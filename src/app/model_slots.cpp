/*
 * Keeps the game's models in global owning pointers, empty until a load function fills them.
 * Loading into a filled slot destroys the model that was there. The models are made with the
 * render device, and shutdown releases them before it releases that device.
 */
#include "app/model_slots.h"

std::unique_ptr<Model> heroModel;
std::unique_ptr<Model> heroModel2;
std::unique_ptr<Model> doorModel;
std::unique_ptr<Model> circleModel;
std::unique_ptr<Model> keyModel;
std::unique_ptr<Model> crystalModel;
std::unique_ptr<Model> coinModel;
std::unique_ptr<Model> stoneModel;
std::unique_ptr<Model> demoSkeletonModel;
std::unique_ptr<Model> backdropModel;
EnemyModels enemyModels;

std::unique_ptr<Model> loadModel(const char* path, sys::Device& device) {
  auto model = std::make_unique<Model>();
  model->load(path, device);
  return model;
}

void loadSharedModels(sys::Device& device) {
  heroModel = loadModel("x/hero.x", device);
  heroModel2 = loadModel("x/hero2.x", device);
  doorModel = loadModel("x/door.x", device);
  circleModel = loadModel("x/mahoujin.x", device);
  keyModel = loadModel("x/key.x", device);
  crystalModel = loadModel("x/cristal.x", device);
  coinModel = loadModel("x/coin.x", device);
  stoneModel = loadModel("x/stoon.x", device);
}

void loadAllEnemyModels(sys::Device& device) {
  // The old models all go before the first new one is read, so two full sets are never held at
  // once.
  for (auto& model : enemyModels) model.reset();
  for (int k = 0; k < EnemyKindCount; ++k) enemyModels[k] = loadModel(enemyKindTable[k].modelFile, device);
}

void loadOpeningModels(sys::Device& device) {
  demoSkeletonModel = loadModel("x/skeleton.x", device);
  backdropModel = loadModel("x/OpBack.x", device);
}

// Resetting an empty slot does nothing, so releaseAllModels can call this even when the opening's
// models are already gone.
void releaseOpeningModels() {
  demoSkeletonModel.reset();
  backdropModel.reset();
}

// Also runs when start-up fails before any model is loaded; the slots are then simply empty.
void releaseAllModels() {
  for (auto& model : enemyModels) model.reset();
  heroModel.reset();
  heroModel2.reset();
  doorModel.reset();
  keyModel.reset();
  circleModel.reset();
  crystalModel.reset();
  coinModel.reset();
  stoneModel.reset();
  releaseOpeningModels();
}
