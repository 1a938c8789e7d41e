#include "catalog.h"
namespace modelgen {
#define STUB(f, n) ModelSpec f() { ModelSpec m; m.name = n; int j = m.joint(n, -1, {0,0,0}); m.add(j, box({-0.5f,0,-0.5f},{0.5f,1,0.5f}), m.addPaint(paint(hex(0x808080)))); return m; }

  STUB(makeBackdrop, "OpBack")
STUB(makeSasori, "sasori") STUB(makeMushroom, "mushroom") STUB(makeRabbit, "rabbit") STUB(makeZombie, "zombie")
STUB(makeDeath, "death") STUB(makeMummy, "mummy") STUB(makeSkeleton, "skeleton") STUB(makeGolem, "golem")
STUB(makeKnight, "knight") STUB(makeWizard, "wizard") STUB(makeGolem2, "golem2") STUB(makeGiant, "giant")
STUB(makeSatan, "satan") STUB(makeKnight2, "knight2") STUB(makeDog, "dog")
}
