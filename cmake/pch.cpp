// The unit that builds the shared precompiled standard headers (ZORVIK_PCH in
// cmake/Zorvik.cmake); it has no code of its own.
