#pragma once
// The character and hoverboard templates of the roster, kept for the whole run
// of the game under the object "ListCharacterUse".

#include "platform/Engine.h"

namespace zk {

struct CharacterDef;
struct HoverboardDef;
struct RosterContent;

namespace Rosters {

/// Name of the object that holds the templates.
inline constexpr const char* kHolderName = "ListCharacterUse";

/// Builds the templates of the shipped roster file once per engine (problems with
/// the file are logged and the built-in roster is used); returns the holder.
GameObject* Build();
/// Builds the templates of the given roster under a new holder, kept across scenes.
GameObject* Build(const RosterContent& roster);
/// The template of one character.
PrefabRef CharacterPrefab(const CharacterDef& def);
/// The template of one hoverboard, fitting every body code of the roster.
PrefabRef HoverboardPrefab(const HoverboardDef& def, const RosterContent& roster);

}  // namespace Rosters

}  // namespace zk
