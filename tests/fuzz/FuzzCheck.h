#pragma once
// A property a fuzz target checks on every input. A broken one prints the reason
// and aborts, which libFuzzer and the corpus replayer both report as a finding
// (an assert would vanish in a Release replay build).

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                                      \
  do {                                                                                                   \
    if (!(condition)) {                                                                                  \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s (%s)\n", __FILE__, __LINE__, #condition, what); \
      std::abort();                                                                                      \
    }                                                                                                    \
  } while (0)
