// The message loop: window messages first, otherwise one state step.
#include "app/main_loop.h"

#include <cstdint>

#include "app/run_control.h"
#include "app/state_steps.h"
#include "app/window_procedure.h"
#include "sys/window/window_system.h"

int runMainLoop(sys::WindowSystem& window, RunControl& control) {
  for (uint64_t step = 0;;) {
    // Runs again after every message, so it can be called several times with the same step number.
    control.beforeStep(step, window);
    sys::WindowMessage message;
    if (window.peekMessage(message)) {
      if (message.kind == sys::MessageKind::Quit) {
        control.runEnded();
        return message.exitCode;
      }
      control.messageTaken(step, message);
      windowProcedure(message);
      // The step number stays put here, so the waiting messages are all handled before the state
      // step they precede.
      continue;
    }
    runStateStep();
    if (control.afterStep(step)) {
      control.runEnded();
      return 0;
    }
    ++step;
  }
}
