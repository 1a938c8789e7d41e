// The OpenGL contexts: on an SDL window, or off screen through EGL with no surface.
#include "sys/gfx/gl/gl_context.h"

#include <SDL.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "sys/gfx/gl/gl_api.h"

namespace sys {
namespace {

class SdlContext final : public GlContext {
 public:
  SdlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  ~SdlContext() override { SDL_GL_DeleteContext(context_); }
  void swapBuffers() override { SDL_GL_SwapWindow(window_); }
  void drawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(window_, &width, &height); }
  bool setSwapInterval(int interval) override { return SDL_GL_SetSwapInterval(interval) == 0; }
  SDL_Window* window() const override { return window_; }
  bool windowAway() const override {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }

 private:
  SDL_Window* window_;  // never null
  SDL_GLContext context_;
};

// The EGL display of the process: opened once, on Mesa's surfaceless platform where
// there is one, otherwise the default display.
EGLDisplay offscreenDisplay(std::string& error) {
  // The outcome of the first try is kept, good or bad, so a later caller gets the same display or
  // the same failure text without EGL being opened again.
  static EGLDisplay display = EGL_NO_DISPLAY;
  static bool tried = false;
  static std::string failure;
  if (!tried) {
    tried = true;
    // Asked without a display, EGL lists its client extensions, or returns null if it cannot,
    // hence the null check before the search.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (clientExtensions != nullptr && SDL_strstr(clientExtensions, "EGL_MESA_platform_surfaceless") != nullptr &&
        getPlatformDisplay != nullptr)
      display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    // EGL starts with OpenGL ES as its API, so desktop OpenGL has to be bound before a context is
    // made. Either failure puts display back to EGL_NO_DISPLAY, the one value callers test.
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) {
      display = EGL_NO_DISPLAY;
      failure = "no EGL display for off-screen OpenGL";
    } else if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
      display = EGL_NO_DISPLAY;
      failure = "EGL offers no desktop OpenGL";
    }
  }
  if (display == EGL_NO_DISPLAY) error = failure;
  return display;
}

class EglContext final : public GlContext {
 public:
  EglContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
  ~EglContext() override {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  void swapBuffers() override { glFlush(); }
  void drawableSize(int& width, int& height) const override { width = height = 0; }
  bool setSwapInterval(int) override { return false; }
  SDL_Window* window() const override { return nullptr; }
  bool windowAway() const override { return false; }

 private:
  EGLDisplay display_;
  EGLContext context_;
};

}  // namespace

std::unique_ptr<GlContext> createWindowContext(SDL_Window* window, bool accelerated, std::string& error) {
  if (window == nullptr) {
    error = "no window to draw on";
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, accelerated ? 1 : 0);
  // A window of the back buffer's size is drawn into straight, with a 24-bit depth buffer
  // like the off-screen one's (asking for a stencil too keeps GLX from choosing a 32-bit
  // depth without one); any other size shows the off-screen buffer scaled. Where the
  // window cannot have that depth buffer, it has none and always shows that buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    context = SDL_GL_CreateContext(window);
  }
  if (context == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::make_unique<SdlContext>(window, context);
}

std::unique_ptr<GlContext> createOffscreenContext(std::string& error) {
  EGLDisplay display = offscreenDisplay(error);
  if (display == EGL_NO_DISPLAY) return nullptr;
  const EGLint attributes[] = {
      EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) {
    error = "EGL cannot make an OpenGL 3.3 core context";
    return nullptr;
  }
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
    eglDestroyContext(display, context);
    error = "EGL cannot draw without a surface";
    return nullptr;
  }
  return std::make_unique<EglContext>(display, context);
}

// Tests only that the display opens; createOffscreenContext can still fail afterwards.
bool offscreenContextAvailable() {
  std::string error;
  return offscreenDisplay(error) != EGL_NO_DISPLAY;
}

}  // namespace sys
