#pragma once

// OpenGL 3.3 core entry points, called directly through GLVND's libOpenGL.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
