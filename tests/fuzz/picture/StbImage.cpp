// The picture decoder compiled into the fuzz target itself, so it carries the
// sanitizers and libFuzzer's coverage (the system library has neither). The
// executable's definitions take the place of the shared library's at run time.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
