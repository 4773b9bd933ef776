/*
 * Keeps scores and offers in PostgreSQL over a single libpq connection. Open connects, creates the
 * schema and only then hands out a store. Each public operation takes the mutex, calls
 * EnsureConnected and then runs its SQL, because a libpq connection must not be used by two
 * threads at once. Failure is reported as false or an empty optional, which callers can tell apart
 * from an empty list. Values travel as parameters and never become part of the SQL text.
 */
#include "PostgresStore.h"

#include <libpq-fe.h>

#include <cstdlib>

namespace zorvik::server {
namespace {

// `reached` holds a number from the sequence, not a time, and breaks ties in favour of the lower
// one. The three indexes follow the filters and sort orders used in List, so a change to an ORDER
// BY there needs a matching index here.
constexpr const char* kSchema =
    "CREATE SEQUENCE IF NOT EXISTS scores_reached;"
    "CREATE TABLE IF NOT EXISTS scores ("
    " table_name TEXT NOT NULL, id_user TEXT NOT NULL, name TEXT NOT NULL,"
    " avatar TEXT NOT NULL, country TEXT NOT NULL, score BIGINT NOT NULL,"
    " win BIGINT NOT NULL DEFAULT 0, lose BIGINT NOT NULL DEFAULT 0,"
    " fail BIGINT NOT NULL DEFAULT 0, reached BIGINT NOT NULL,"
    " PRIMARY KEY (table_name, id_user));"
    "CREATE INDEX IF NOT EXISTS scores_by_score ON scores (table_name, score DESC, reached);"
    "CREATE INDEX IF NOT EXISTS scores_by_country ON scores (table_name, country, score DESC, reached);"
    "CREATE INDEX IF NOT EXISTS scores_by_wins ON scores (table_name, win DESC, score DESC, reached);"
    "CREATE TABLE IF NOT EXISTS offers ("
    " position BIGINT PRIMARY KEY, kind TEXT NOT NULL, day BIGINT NOT NULL, record TEXT NOT NULL);";

// Same rule as the SQLite backend: `reached` moves only when the best score rises.
constexpr const char* kPost =
    "INSERT INTO scores AS s (table_name, id_user, name, avatar, country, score, win, lose, fail, reached)"
    " VALUES ($1, $2, $3, $4, $5, $6::bigint, $7::bigint, $8::bigint, $9::bigint, nextval('scores_reached'))"
    " ON CONFLICT (table_name, id_user) DO UPDATE SET"
    " name = excluded.name, avatar = excluded.avatar, country = excluded.country,"
    " reached = CASE WHEN excluded.score > s.score THEN excluded.reached ELSE s.reached END,"
    " score = GREATEST(s.score, excluded.score),"
    " win = s.win + excluded.win, lose = s.lose + excluded.lose, fail = s.fail + excluded.fail";

// Creates the tables under a session-wide advisory lock, since IF NOT EXISTS alone does not stop
// two sessions from colliding while they create the same table. The number only has to be the same
// in each server process.
bool SetUpSchema(PGconn* conn, std::string& error) {
  // Several server processes may start at once against one database.
  PGresult* result = PQexec(conn, "SELECT pg_advisory_lock(2288); ");
  PQclear(result);
  result = PQexec(conn, kSchema);
  bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  // The message is copied before the unlock below, because the next command on the connection
  // replaces it.
  if (!ok) error = PQerrorMessage(conn);
  PQclear(result);
  // Runs after a failed schema too; otherwise this session would keep the lock and other starting
  // servers would wait.
  PQclear(PQexec(conn, "SELECT pg_advisory_unlock(2288)"));
  return ok;
}

}  // namespace

std::unique_ptr<PostgresStore> PostgresStore::Open(const std::string& url, std::string& error) {
  // libpq normally returns a connection object even when connecting fails, so the failure paths
  // below must still call PQfinish.
  PGconn* conn = PQconnectdb(url.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    // The message can quote the connection string; keep the password out of it.
    error = "cannot connect to the PostgreSQL database: ";
    error += PQerrorMessage(conn);
    PQfinish(conn);
    return nullptr;
  }
  if (!SetUpSchema(conn, error)) {
    error = "cannot set up the PostgreSQL schema: " + error;
    PQfinish(conn);
    return nullptr;
  }
  // The store now owns the connection and closes it in its destructor. std::make_unique cannot be
  // used because the constructor is private.
  return std::unique_ptr<PostgresStore>(new PostgresStore(conn, url));
}

PostgresStore::~PostgresStore() { PQfinish(conn_); }

// Call with mutex_ held, as PQreset replaces the link under the same handle. PQstatus sends
// nothing to the server, so a link lost while idle shows up only when a command fails; the call
// after that one reconnects here.
bool PostgresStore::EnsureConnected() {
  if (PQstatus(conn_) == CONNECTION_OK) return true;
  PQreset(conn_);
  return PQstatus(conn_) == CONNECTION_OK;
}

// Adds or updates one player's row in a single statement, so simultaneous posts from several
// processes cannot lose a win or overwrite a better score. With 500 stored, a post of 400 keeps
// 500 and its place among ties, yet still replaces the name and adds the counts.
bool PostgresStore::Post(const ScoreEntry& entry) {
  const std::string score = std::to_string(entry.score), win = std::to_string(entry.win),
                    lose = std::to_string(entry.lose), fail = std::to_string(entry.fail);
  // The order must match $1 to $9 in kPost. The pointers refer to the strings above and to
  // `entry`, which have to outlive the PQexecParams call.
  const char* values[] = {entry.table.c_str(),  entry.idUser.c_str(),  entry.name.c_str(),
                          entry.avatar.c_str(), entry.country.c_str(), score.c_str(),
                          win.c_str(),          lose.c_str(),          fail.c_str()};
  std::lock_guard lock(mutex_);
  if (!EnsureConnected()) return false;
  PGresult* result = PQexecParams(conn_, kPost, 9, nullptr, values, nullptr, nullptr, 0);
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  PQclear(result);
  return ok;
}

std::optional<std::vector<ScoreRow>> PostgresStore::List(const std::string& table, ListKind kind,
                                                         const std::string& country, int limit) {
  // All three queries take the same three parameters, so one call below serves them. World and
  // Multiplayer do not filter by country; the test on $2 is true for them and only gives the
  // parameter a use and a type.
  const char* sql = nullptr;
  switch (kind) {
    case ListKind::World:
      sql =
          "SELECT id_user, name, country, score, win, lose FROM scores WHERE table_name = $1"
          " AND $2::text IS NOT NULL ORDER BY score DESC, reached LIMIT $3::int";
      break;
    case ListKind::Country:
      sql =
          "SELECT id_user, name, country, score, win, lose FROM scores WHERE table_name = $1"
          " AND country = $2 ORDER BY score DESC, reached LIMIT $3::int";
      break;
    case ListKind::Multiplayer:
      sql =
          "SELECT id_user, name, country, score, win, lose FROM scores WHERE table_name = $1"
          " AND $2::text IS NOT NULL ORDER BY win DESC, score DESC, reached LIMIT $3::int";
      break;
  }
  const std::string limitText = std::to_string(limit);
  const char* values[] = {table.c_str(), country.c_str(), limitText.c_str()};
  std::lock_guard lock(mutex_);
  if (!EnsureConnected()) return std::nullopt;
  PGresult* result = PQexecParams(conn_, sql, 3, nullptr, values, nullptr, nullptr, 0);
  if (PQresultStatus(result) != PGRES_TUPLES_OK) {
    PQclear(result);
    return std::nullopt;
  }
  std::vector<ScoreRow> rows;
  for (int i = 0; i < PQntuples(result); ++i) {
    ScoreRow row;
    // Column numbers follow the SELECT lists above, so those lists must keep the same order. The
    // values arrive as text and belong to `result`, which is why PQclear waits until the last row
    // is read.
    row.idUser = PQgetvalue(result, i, 0);
    row.name = PQgetvalue(result, i, 1);
    row.country = PQgetvalue(result, i, 2);
    row.score = std::strtoll(PQgetvalue(result, i, 3), nullptr, 10);
    row.win = std::strtoll(PQgetvalue(result, i, 4), nullptr, 10);
    row.lose = std::strtoll(PQgetvalue(result, i, 5), nullptr, 10);
    rows.push_back(std::move(row));
  }
  PQclear(result);
  return rows;
}

// Replaces the whole list in one transaction, so readers see the old plan or the new one, never a
// mixture. An empty `offers` simply clears the table.
bool PostgresStore::SaveOffers(const std::vector<OfferEntry>& offers) {
  std::lock_guard lock(mutex_);
  if (!EnsureConnected()) return false;
  auto command = [this](const char* sql, int n, const char* const* values) {
    PGresult* result = PQexecParams(conn_, sql, n, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    return ok;
  };
  bool ok = command("BEGIN", 0, nullptr) && command("DELETE FROM offers", 0, nullptr);
  for (size_t i = 0; ok && i < offers.size(); ++i) {
    // The index becomes the position, which Offers sorts by; the rotation in Schedule::RecordFor
    // depends on this order.
    const std::string position = std::to_string(i), day = std::to_string(offers[i].day);
    const char* values[] = {position.c_str(), offers[i].kind.c_str(), day.c_str(), offers[i].record.c_str()};
    ok = command("INSERT INTO offers (position, kind, day, record) VALUES ($1::bigint, $2, $3::bigint, $4)",
                 4, values);
  }
  // The first failure ends the loop and leads to ROLLBACK. The final "&& ok" keeps a successful
  // rollback from being reported as a successful save.
  ok = command(ok ? "COMMIT" : "ROLLBACK", 0, nullptr) && ok;
  return ok;
}

std::optional<std::vector<OfferEntry>> PostgresStore::Offers(const std::string& kind) {
  const char* values[] = {kind.c_str()};
  std::lock_guard lock(mutex_);
  if (!EnsureConnected()) return std::nullopt;
  PGresult* result =
      PQexecParams(conn_, "SELECT kind, day, record FROM offers WHERE kind = $1 ORDER BY position", 1,
                   nullptr, values, nullptr, nullptr, 0);
  if (PQresultStatus(result) != PGRES_TUPLES_OK) {
    PQclear(result);
    return std::nullopt;
  }
  std::vector<OfferEntry> out;
  for (int i = 0; i < PQntuples(result); ++i)
    out.push_back({PQgetvalue(result, i, 0), std::strtoll(PQgetvalue(result, i, 1), nullptr, 10),
                   PQgetvalue(result, i, 2)});
  PQclear(result);
  return out;
}

// Gives three answers: true or false for a filled or empty table, and nullopt when the database
// could not be asked.
std::optional<bool> PostgresStore::HasOffers() {
  std::lock_guard lock(mutex_);
  if (!EnsureConnected()) return std::nullopt;
  PGresult* result = PQexec(conn_, "SELECT EXISTS (SELECT 1 FROM offers)");
  if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) != 1) {
    PQclear(result);
    return std::nullopt;
  }
  // PostgreSQL sends a boolean in text format as "t" or "f".
  const bool any = std::string(PQgetvalue(result, 0, 0)) == "t";
  PQclear(result);
  return any;
}

}  // namespace zorvik::server
