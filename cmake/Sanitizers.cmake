# Instrumented builds. ZORVIK_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer
# over everything we compile (`make sanitize`). ZORVIK_FUZZ: the same, plus libFuzzer's
# coverage hooks, so the fuzz targets in tests/fuzz link as libFuzzer binaries (clang only,
# `make fuzz`). Without ZORVIK_FUZZ the fuzz targets are corpus replayers run by ctest.
option(ZORVIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZORVIK_FUZZ "Build the fuzz targets as libFuzzer binaries (clang)" OFF)

set(ZORVIK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(ZORVIK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZORVIK_FUZZ needs clang with libFuzzer (CMAKE_CXX_COMPILER=clang++-14)")
  endif()
  add_compile_options(${ZORVIK_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link)
  add_link_options(${ZORVIK_SANITIZER_FLAGS})
elseif(ZORVIK_SANITIZE)
  add_compile_options(${ZORVIK_SANITIZER_FLAGS})
  add_link_options(${ZORVIK_SANITIZER_FLAGS})
endif()
