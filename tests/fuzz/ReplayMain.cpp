// Replays fuzz inputs through a target's entry point without libFuzzer, so every
// corpus file (seeds and past findings) runs as a plain test in the normal build.
// Arguments are files or folders; a folder's files run in name order. A fault
// aborts the process (the sanitizers or the target's own checks), so reaching the
// end means every input passed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool RunFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
    return false;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A copy of exactly the input's length, so a read past the end is caught as it is under libFuzzer.
  std::vector<uint8_t> exact(bytes.begin(), bytes.end());
  static const uint8_t kNothing = 0;  // libFuzzer hands an empty input a valid pointer too
  LLVMFuzzerTestOneInput(exact.empty() ? &kNothing : exact.data(), exact.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg = argv[i];
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec)) {
      std::vector<std::filesystem::path> inFolder;
      for (const auto& entry : std::filesystem::directory_iterator(arg))
        if (entry.is_regular_file()) inFolder.push_back(entry.path());
      std::sort(inFolder.begin(), inFolder.end());
      if (inFolder.empty()) {
        std::fprintf(stderr, "%s: no inputs in the folder\n", arg.c_str());
        ok = false;
      }
      files.insert(files.end(), inFolder.begin(), inFolder.end());
    } else if (std::filesystem::is_regular_file(arg, ec)) {
      files.push_back(arg);
    } else {
      std::fprintf(stderr, "%s: no such file or folder\n", arg.c_str());
      ok = false;
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
    return 2;
  }
  size_t ran = 0;
  for (const auto& file : files) ran += RunFile(file) ? 1 : 0;
  std::printf("%zu of %zu inputs replayed\n", ran, files.size());
  return ok && ran == files.size() ? 0 : 1;
}
