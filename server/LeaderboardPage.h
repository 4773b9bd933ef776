#pragma once

namespace zorvik::server {

/// The web leaderboard served at "/": world, country and multiplayer tables with
/// avatars, filled from "/api/leaderboard.json". Names are inserted as text
/// nodes, never as markup.
const char* LeaderboardPageHtml();

}  // namespace zorvik::server
