/*
 * Ties each model's file stem to the function that describes it; the two names can differ, as with
 * "mahoujin" and makeCircle.
 */
#include "catalog.h"

namespace modelgen {

const std::vector<CatalogEntry>& catalog() {
  // Built once, on the first call, so the returned reference stays valid for later callers. No
  // model is made until an entry's make is called.
  static const std::vector<CatalogEntry> entries = {
      {"hero", makeHero},       {"hero2", makeHero2},     {"door", makeDoor},         {"mahoujin", makeCircle},
      {"key", makeKey},         {"cristal", makeCrystal}, {"coin", makeCoin},         {"stoon", makeStone},
      {"OpBack", makeBackdrop}, {"sasori", makeSasori},   {"mushroom", makeMushroom}, {"rabbit", makeRabbit},
      {"zombie", makeZombie},   {"death", makeDeath},     {"mummy", makeMummy},       {"skeleton", makeSkeleton},
      {"golem", makeGolem},     {"knight", makeKnight},   {"wizard", makeWizard},     {"golem2", makeGolem2},
      {"giant", makeGiant},     {"satan", makeSatan},     {"knight2", makeKnight2},   {"dog", makeDog},
  };
  return entries;
}

}  // namespace modelgen
