#include "app/main_loop.h"

#include <cstdint>

#include "app/headless_run.h"
#include "app/state_steps.h"
#include "app/window_procedure.h"
#include "sys/window/window_system.h"

int runMainLoop(sys::WindowSystem& window, HeadlessRun* headless) {
  for (uint64_t step = 0;;) {
    if (headless != nullptr) headless->beforeStep(step, window);
    sys::WindowMessage message;
    if (window.peekMessage(message)) {
      if (message.kind == sys::MessageKind::Quit) return message.exitCode;
      windowProcedure(message);
      continue;
    }
    runStateStep();
    if (headless != nullptr && headless->afterStep(step)) return 0;
    ++step;
  }
}
