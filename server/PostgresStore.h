#pragma once

#include "Store.h"

#include <mutex>

struct pg_conn;

namespace zorvik::server {

/// PostgreSQL through libpq; one connection per server process under a lock, so
/// several processes can share one database. Reconnects once when the link drops.
class PostgresStore final : public Store {
 public:
  /// Connects to `url` and creates the schema when missing.
  static std::unique_ptr<PostgresStore> Open(const std::string& url, std::string& error);
  ~PostgresStore() override;

  bool Post(const ScoreEntry& entry) override;
  std::optional<std::vector<ScoreRow>> List(const std::string& table, ListKind kind,
                                            const std::string& country, int limit) override;
  bool SaveOffers(const std::vector<OfferEntry>& offers) override;
  std::optional<std::vector<OfferEntry>> Offers(const std::string& kind) override;
  std::optional<bool> HasOffers() override;

 private:
  PostgresStore(pg_conn* conn, std::string url) : conn_(conn), url_(std::move(url)) {}
  bool EnsureConnected();
  pg_conn* conn_;
  std::string url_;
  std::mutex mutex_;
};

}  // namespace zorvik::server
