/*
 * Builds a placeholder backdrop: one grey unit box on a single joint.
 */
#include "catalog.h"
namespace modelgen {
#define STUB(f, n) ModelSpec f() { ModelSpec m; m.name = n; int j = m.joint(n, -1, {0,0,0}); m.add(j, box({-0.5f,0,-0.5f},{0.5f,1,0.5f}), m.addPaint(paint(hex(0x808080)))); return m; }

  STUB(makeBackdrop, "OpBack")
   
  
  
  
}
