# Instrumented builds. ZORVIK_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer
# over everything we compile (`make sanitize`). ZORVIK_FUZZ: the same, plus libFuzzer's
# coverage hooks, so the fuzz targets in tests/fuzz link as libFuzzer binaries (clang only,
# `make fuzz`). Without ZORVIK_FUZZ the fuzz targets are corpus replayers run by ctest.
option(ZORVIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZORVIK_FUZZ "Build the fuzz targets as libFuzzer binaries (clang)" OFF)

set(ZORVIK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
# Clang's function-type check (-fsanitize=function, part of "undefined" for C++) puts each
# function's type as an offset from the function itself in front of its code. In clang 14
# the split of a coroutine copies that offset, still counted from the coroutine's first part,
# into its resume, destroy and cleanup parts; once these sit in sections of their own (the fuzz
# coverage gives every function one, and so would -ffunction-sections) the offset cannot be
# written and every file with a co_await stops with "Cannot represent a difference across
# sections". The check only guards calls through a function pointer of the wrong type, so
# clang builds go without it; gcc has no such check and builds as before.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND ZORVIK_SANITIZER_FLAGS -fno-sanitize=function)
endif()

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
