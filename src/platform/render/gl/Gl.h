#pragma once
// The OpenGL ES 3.0 API for the renderer's own files (never included by a
// public header).

#include <GLES3/gl3.h>
