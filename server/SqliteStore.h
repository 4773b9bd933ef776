#pragma once

#include "Store.h"

#include <mutex>

struct sqlite3;

namespace zorvik::server {

/// SQLite file in WAL mode; one connection shared under a lock.
class SqliteStore final : public Store {
 public:
  /// Opens or creates the file and its schema.
  static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string& error);
  ~SqliteStore() override;

  bool Post(const ScoreEntry& entry) override;
  std::optional<std::vector<ScoreRow>> List(const std::string& table, ListKind kind,
                                            const std::string& country, int limit) override;
  bool SaveOffers(const std::vector<OfferEntry>& offers) override;
  std::optional<std::vector<OfferEntry>> Offers(const std::string& kind) override;
  std::optional<bool> HasOffers() override;

 private:
  explicit SqliteStore(sqlite3* db) : db_(db) {}
  sqlite3* db_;
  std::mutex mutex_;
};

}  // namespace zorvik::server
