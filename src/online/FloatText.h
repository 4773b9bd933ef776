#pragma once
// Numbers written into texts that leave the game (share text, request addresses).

#include <string>

namespace zk {

/// The shortest text that reads back as the same 32-bit float, in plain decimal
/// notation ("1234", "1234.5", "21.0285", "-0.5") for magnitudes from 1e-5 up to
/// 1e15 and as "1.5E+15" outside them; "NaN", "Infinity" and "-Infinity" for the rest.
std::string FloatText(float value);

}  // namespace zk
