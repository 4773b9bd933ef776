#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::server {

/// One posted result, already checked by the caller (see Fields.h).
struct ScoreEntry {
  std::string table;
  std::string idUser;
  std::string name;
  std::string avatar;   ///< posted avatar address or "Null"; kept, not shown
  std::string country;  ///< two upper-case letters or "Null"
  long long score = 0;
  long long win = 0;
  long long lose = 0;
  long long fail = 0;
};

/// One row of a list reply.
struct ScoreRow {
  std::string idUser;
  std::string name;
  std::string country;
  long long score = 0;
  long long win = 0;
  long long lose = 0;
};

/// Which rows a list asks for, best first.
enum class ListKind {
  World,        ///< every player of the table by score
  Country,      ///< only the players of one country, by score
  Multiplayer,  ///< every player by online wins, then score
};

/// One planned offer: kind "missions" or "challenge", the day it is for (days since
/// 1970-01-01) or -1 for the daily rotation, and the record the game receives.
struct OfferEntry {
  std::string kind;
  long long day = -1;
  std::string record;
};

/// The storage the server needs; both backends keep one entry per player and
/// table. Every operation is safe to call from several threads at once.
class Store {
 public:
  virtual ~Store() = default;
  /// Keeps the higher of the stored and the posted score, replaces name, avatar
  /// and country, and adds the win, lose and fail counts. False on a storage error.
  virtual bool Post(const ScoreEntry& entry) = 0;
  /// Up to `limit` rows best first (ties: the earlier to reach the score first);
  /// nullopt on a storage error.
  virtual std::optional<std::vector<ScoreRow>> List(const std::string& table, ListKind kind,
                                                    const std::string& country, int limit) = 0;
  /// Replaces every stored offer by `offers`, kept in their order, in one transaction.
  /// False on a storage error (the old offers stay).
  virtual bool SaveOffers(const std::vector<OfferEntry>& offers) = 0;
  /// The stored offers of `kind` in their order; nullopt on a storage error.
  virtual std::optional<std::vector<OfferEntry>> Offers(const std::string& kind) = 0;
  /// Whether any offer is stored; nullopt on a storage error.
  virtual std::optional<bool> HasOffers() = 0;
};

/// Opens the backend a --database value names: "postgresql://..." or
/// "postgres://..." for PostgreSQL, anything else a SQLite file. Null and a
/// message in `error` when it cannot be opened.
std::unique_ptr<Store> OpenStore(const std::string& database, std::string& error);

}  // namespace zorvik::server
