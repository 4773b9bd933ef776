#pragma once
// Reads the track content files. The format is line based:
//
//   # comment
//   settings            (name value lines, then "end")
//   reach               (name value lines, then "end")
//   include FILE        (index file only: a file of segments in the same folder)
//   look NAME           (the look of the segments that follow in this file)
//   segment CODE        (body lines, then "end")
//     length 60 | menu yes|no | ground rails|street|quay|sky | scenery yes|no | look NAME
//     alternatives CODE... | percentRan N
//     obstacle KIND lane=L z=Z [length= show= id= other= instead fixed keep skis speed= horn=
//                               play= distancePlay= far= type= fall= variant=]
//     coins lane=L z=Z [count= spacing= y= arc= show= id= instead high]
//     pickup KIND lane=L z=Z [y= show= id= other= instead high]
//     gap lanes=L,L z=Z length=N | wall left|right z=Z length=N [skis]
//     tunnel z=Z length=N | bridge z=Z length=N
//   scene NAME normal|bonus   (body: look NAME, codes CODE..., then "end")
//
// z is measured from the segment's start. A file with any error is rejected
// as a whole, and every error names the file, the line and the reason.

#include <string>
#include <string_view>
#include <vector>

#include "track/TrackData.h"

namespace zk {

class TrackLoader {
 public:
  /// Name of the index file in a content folder.
  static constexpr const char* kIndexFile = "track.txt";

  /// Loads the index file of dir and the files it includes, then sanitizes the
  /// result. Rejected files add their errors; without a usable index the
  /// built-in plain track is returned.
  static TrackContent LoadDirectory(const std::string& dir, std::vector<std::string>& errors);

  /// Parses one file's text into `into`. On any error nothing is added and
  /// false is returned. Include lines are collected only when includes is given.
  static bool ParseText(std::string_view text, const std::string& fileName, TrackContent& into,
                        std::vector<std::string>& errors, std::vector<std::string>* includes = nullptr);
};

}  // namespace zk
