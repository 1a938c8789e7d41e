/*
 * Draws one still picture of a dialog through the same DialogState and DialogView as the live
 * window, but into an offscreen framebuffer that is read back and written as a PNG. No SDL backend
 * runs here, so the display size and frame time ImGui needs are set by hand.
 */
#include <imgui.h>

#include <backends/imgui_impl_opengl3.h>

#include "sys/dialog/dialog_box.h"
#include "sys/dialog/dialog_state.h"
#include "sys/dialog/dialog_view.h"
#include "sys/gfx/gl/gl_api.h"
#include "sys/gfx/gl/gl_context.h"
#include "sys/gfx/gl/gl_readback.h"
#include "sys/gfx/image.h"

namespace sys {

bool dialogPicture(const DialogTemplate& dialog, const DialogProcedure& procedure, const std::string& fontPath,
                   const std::string& pngPath) {
  std::string error;
  std::unique_ptr<GlContext> context = createOffscreenContext(error);
  if (context == nullptr) return false;
  DialogState state(dialog);
  procedure(state, DialogMessage::InitDialog, 0);

  DialogView view(dialog, state, fontPath);
  const int w = view.pixelWidth(), h = view.pixelHeight();
  GLuint color = 0, framebuffer = 0;
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glGenFramebuffers(1, &framebuffer);
  // The framebuffer stays bound from here on, so the clear and ImGui's drawing land in it.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);

  ImGui_ImplOpenGL3_Init("#version 330 core");
  // The view has to exist by now: it made the context these settings belong to and turned keyboard
  // navigation on.
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(float(w), float(h));
  io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;  // no keyboard here
  io.DeltaTime = 1.0f / 60.0f;
  // Two frames: the first settles the layout (popups, focus), the second is drawn.
  for (int frame = 0; frame < 2; ++frame) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    view.layOut();
    ImGui::Render();
  }
  glViewport(0, 0, w, h);
  glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

  Image image = readPixelsTopDown(w, h);

  // Needs both the ImGui and the GL context, which are released on return.
  ImGui_ImplOpenGL3_Shutdown();
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &color);
  return writePng(pngPath, image);
}

}  // namespace sys
