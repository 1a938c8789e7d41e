/*
 * Runs a modal dialog in its own OpenGL window and returns the result its procedure gave. The
 * procedure fills the DialogState first; then each pass of the loop feeds SDL events to ImGui,
 * lets DialogView draw the state, and hands at most one command back to the procedure. The loop
 * ends once the procedure has called endDialog. Locals are destroyed in reverse order, so the
 * view's ImGui context goes before the window, and SDL video goes last.
 */
#include "sys/dialog/dialog_box.h"

#include <SDL.h>
#include <imgui.h>

#include <cstdio>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "sys/dialog/dialog_state.h"
#include "sys/dialog/dialog_view.h"
#include "sys/gfx/gl/gl_api.h"

namespace sys {
namespace {

// SDL video for as long as the dialog runs.
struct VideoScope {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~VideoScope() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

struct WindowScope {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The GL context goes before the window it was made for; either may be null when creation failed
  // halfway.
  ~WindowScope() {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
  }
};

}  // namespace

std::optional<int> dialogBox(const DialogTemplate& dialog, const DialogProcedure& procedure,
                             const std::string& fontPath) {
  VideoScope video;
  if (!video.ok) {
    std::fprintf(stderr, "Morvane2: the settings dialog cannot be shown: %s\n", SDL_GetError());
    return std::nullopt;
  }
  DialogState state(dialog);
  procedure(state, DialogMessage::InitDialog, 0);
  // A procedure may end the dialog while initialising; then no window is opened.
  if (state.result()) return state.result();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  WindowScope w;
  w.window = SDL_CreateWindow(dialog.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              dialog.width * DialogView::Scale, dialog.height * DialogView::Scale,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (w.window != nullptr) w.context = SDL_GL_CreateContext(w.window);
  if (w.context == nullptr) {
    std::fprintf(stderr, "Morvane2: the settings dialog cannot be shown: %s\n", SDL_GetError());
    return std::nullopt;
  }
  SDL_GL_SetSwapInterval(1);

  // The view makes the ImGui context current and the two backends attach to that one, so it has to
  // come first.
  DialogView view(dialog, state, fontPath);
  ImGui_ImplSDL2_InitForOpenGL(w.window, w.context);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  SDL_ShowWindow(w.window);
  SDL_RaiseWindow(w.window);

  while (!state.result()) {
    std::optional<int> command;
    SDL_Event event;
    // Sleep until something happens, then take everything that waits.
    bool have = SDL_WaitEventTimeout(&event, 100) != 0;
    while (have) {
      ImGui_ImplSDL2_ProcessEvent(&event);
      bool closed =
          event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                                     event.window.windowID == SDL_GetWindowID(w.window));
      if (closed) command = IdCancel;  // the close box
      have = SDL_PollEvent(&event) != 0;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Closing the window wins over a button or key in the same frame.
    if (std::optional<int> given = view.layOut(); given && !command) command = given;
    ImGui::Render();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(w.window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(w.window);
    // The command runs after the frame is drawn; it closes the dialog only if the procedure sets a
    // result.
    if (command) procedure(state, DialogMessage::Command, *command);
  }
  // The backends need the ImGui context, which the view destroys on return.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  return state.result();
}

}  // namespace sys
