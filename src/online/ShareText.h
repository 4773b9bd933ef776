#pragma once
// The text the share button composes, in the current language.

#include <string>

namespace zk {

/// menuInforStart + " " + best score + " " + menuInforEnd; the score as FloatText
/// writes it, fraction included.
std::string ScoreSentence();
/// menuInforDetail + ". " + ScoreSentence(), with one full stop where the detail ends
/// with its own ("... endless running game. I scored 1234 points, in Zorvik, what about you?").
std::string ShareText();

}  // namespace zk
