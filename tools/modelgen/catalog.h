#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model_design.h"

namespace modelgen {

// Every model the game loads, by file stem (x/<stem>.x), and the function that
// describes it.
struct CatalogEntry {
  std::string stem;
  std::function<ModelSpec()> make;
};
const std::vector<CatalogEntry>& catalog();

// The builders, one per model (models/*.cpp).
ModelSpec makeHero();
ModelSpec makeHero2();
ModelSpec makeDoor();
ModelSpec makeKey();
ModelSpec makeCrystal();
ModelSpec makeCoin();
ModelSpec makeStone();
ModelSpec makeCircle();
ModelSpec makeBackdrop();
ModelSpec makeSasori();
ModelSpec makeMushroom();
ModelSpec makeRabbit();
ModelSpec makeZombie();
ModelSpec makeDeath();
ModelSpec makeMummy();
ModelSpec makeSkeleton();
ModelSpec makeGolem();
ModelSpec makeKnight();
ModelSpec makeWizard();
ModelSpec makeGolem2();
ModelSpec makeGiant();
ModelSpec makeSatan();
ModelSpec makeKnight2();
ModelSpec makeDog();

}  // namespace modelgen
