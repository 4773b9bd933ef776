/*
 * Stores scores and offers in one SQLite file through a single connection. Open() prepares the
 * connection and the schema; after that each operation takes mutex_, prepares its statements
 * locally and finalizes them before the lock is released. Writes run in an explicit transaction,
 * so a failed step rolls back the steps before it. Reads return nullopt when preparing or stepping
 * fails, which keeps an error apart from an empty result.
 */
#include "SqliteStore.h"

#include <sqlite3.h>

namespace zorvik::server {
namespace {

// Runs at every Open(), so each statement must leave an existing file as it is: IF NOT EXISTS
// keeps the tables, OR IGNORE keeps the counter's value. The primary key is the conflict target of
// kPost, and each index has the column order of one List() query's filter and sort.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores ("
    " table_name TEXT NOT NULL, id_user TEXT NOT NULL, name TEXT NOT NULL,"
    " avatar TEXT NOT NULL, country TEXT NOT NULL, score INTEGER NOT NULL,"
    " win INTEGER NOT NULL DEFAULT 0, lose INTEGER NOT NULL DEFAULT 0,"
    " fail INTEGER NOT NULL DEFAULT 0, reached INTEGER NOT NULL,"
    " PRIMARY KEY (table_name, id_user));"
    "CREATE INDEX IF NOT EXISTS scores_by_score ON scores (table_name, score DESC, reached);"
    "CREATE INDEX IF NOT EXISTS scores_by_country ON scores (table_name, country, score DESC, reached);"
    "CREATE INDEX IF NOT EXISTS scores_by_wins ON scores (table_name, win DESC, score DESC, reached);"
    "CREATE TABLE IF NOT EXISTS counter (id INTEGER PRIMARY KEY, next INTEGER NOT NULL);"
    "INSERT OR IGNORE INTO counter VALUES (1, 1);"
    "CREATE TABLE IF NOT EXISTS offers ("
    " position INTEGER PRIMARY KEY, kind TEXT NOT NULL, day INTEGER NOT NULL, record TEXT NOT NULL);";

// `reached` orders equal scores: a sequence number taken when a player's best rises,
// so the first to reach a score stays ahead of later equals.
constexpr const char* kPost =
    "INSERT INTO scores (table_name, id_user, name, avatar, country, score, win, lose, fail, reached)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, (SELECT next FROM counter WHERE id = 1))"
    " ON CONFLICT (table_name, id_user) DO UPDATE SET"
    " name = excluded.name, avatar = excluded.avatar, country = excluded.country,"
    " reached = CASE WHEN excluded.score > score THEN excluded.reached ELSE reached END,"
    " score = MAX(score, excluded.score),"
    " win = win + excluded.win, lose = lose + excluded.lose, fail = fail + excluded.fail";

// Owns one prepared statement for a scope. A failed prepare leaves get() null, so callers test it
// before stepping.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  // A copy would finalize the same statement twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  void Text(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive the call.
    // The explicit size keeps zero bytes inside the text.
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }
  void Int(int index, long long value) { sqlite3_bind_int64(stmt_, index, value); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Reads the text before asking for its length, because sqlite3_column_bytes() then counts the
// UTF-8 form just fetched. A NULL column becomes an empty string.
std::string Column(sqlite3_stmt* stmt, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, index))) : std::string();
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string& error) {
  sqlite3* db = nullptr;
  // NOMUTEX turns off SQLite's own lock on the connection, so every use after Open() must hold
  // mutex_.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // The message is copied before the close, since its memory belongs to the connection. A failed
    // open can still return a handle that must be closed.
    error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to 5000 ms for a lock held by another connection before a call fails as busy.
  sqlite3_busy_timeout(db, 5000);
  char* message = nullptr;
  if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, &message) !=
          SQLITE_OK ||
      sqlite3_exec(db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = "cannot set up " + path + ": " + (message ? message : "unknown error");
    sqlite3_free(message);
    sqlite3_close(db);
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<SqliteStore>(new SqliteStore(db));
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

bool SqliteStore::Post(const ScoreEntry& entry) {
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock at the start, so reading the counter and raising it cannot
  // interleave with another writer.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = false;
  {
    // The inner scope finalizes both statements before the transaction ends.
    Statement post(db_, kPost);
    post.Text(1, entry.table);
    post.Text(2, entry.idUser);
    post.Text(3, entry.name);
    post.Text(4, entry.avatar);
    post.Text(5, entry.country);
    post.Int(6, entry.score);
    post.Int(7, entry.win);
    post.Int(8, entry.lose);
    post.Int(9, entry.fail);
    // Raised on every post, even when the best score stays, so the numbers have gaps but still
    // grow. If A reaches 500 with number 7 and B with number 8, A stays ahead; a later 400 from A
    // leaves its 7 in place.
    Statement bump(db_, "UPDATE counter SET next = next + 1 WHERE id = 1");
    ok = post.get() && bump.get() && sqlite3_step(post.get()) == SQLITE_DONE &&
         sqlite3_step(bump.get()) == SQLITE_DONE;
  }
  sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

std::optional<std::vector<ScoreRow>> SqliteStore::List(const std::string& table, ListKind kind,
                                                       const std::string& country, int limit) {
  const char* sql = nullptr;
  switch (kind) {
    case ListKind::World:
      sql =
          "SELECT id_user, name, country, score, win, lose FROM scores WHERE table_name = ?1"
          " ORDER BY score DESC, reached LIMIT ?3";
      break;
    case ListKind::Country:
      sql =
          "SELECT id_user, name, country, score, win, lose FROM scores WHERE table_name = ?1"
          " AND country = ?2 ORDER BY score DESC, reached LIMIT ?3";
      break;
    case ListKind::Multiplayer:
      sql =
          "SELECT id_user, name, country, score, win, lose FROM scores WHERE table_name = ?1"
          " ORDER BY win DESC, score DESC, reached LIMIT ?3";
      break;
  }
  std::lock_guard lock(mutex_);
  Statement select(db_, sql);
  if (!select.get()) return std::nullopt;
  select.Text(1, table);
  // The other two queries have no ?2, but they still name the limit ?3, so its index is the same
  // for all kinds.
  if (kind == ListKind::Country) select.Text(2, country);
  select.Int(3, limit);
  std::vector<ScoreRow> rows;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    ScoreRow row;
    row.idUser = Column(select.get(), 0);
    row.name = Column(select.get(), 1);
    row.country = Column(select.get(), 2);
    row.score = sqlite3_column_int64(select.get(), 3);
    row.win = sqlite3_column_int64(select.get(), 4);
    row.lose = sqlite3_column_int64(select.get(), 5);
    rows.push_back(std::move(row));
  }
  // A loop ended by an error has read only part of the rows; they are dropped rather than passed
  // off as a full list.
  if (step != SQLITE_DONE) return std::nullopt;
  return rows;
}

bool SqliteStore::SaveOffers(const std::vector<OfferEntry>& offers) {
  std::lock_guard lock(mutex_);
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_exec(db_, "DELETE FROM offers", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Stops at the first failure, and the rollback brings the deleted offers back. The index becomes
  // `position`, which Offers() sorts by; an empty list leaves the table empty.
  for (size_t i = 0; ok && i < offers.size(); ++i) {
    Statement insert(db_, "INSERT INTO offers (position, kind, day, record) VALUES (?1, ?2, ?3, ?4)");
    insert.Int(1, static_cast<long long>(i));
    insert.Text(2, offers[i].kind);
    insert.Int(3, offers[i].day);
    insert.Text(4, offers[i].record);
    ok = insert.get() && sqlite3_step(insert.get()) == SQLITE_DONE;
  }
  sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

std::optional<std::vector<OfferEntry>> SqliteStore::Offers(const std::string& kind) {
  std::lock_guard lock(mutex_);
  Statement select(db_, "SELECT kind, day, record FROM offers WHERE kind = ?1 ORDER BY position");
  if (!select.get()) return std::nullopt;
  select.Text(1, kind);
  std::vector<OfferEntry> out;
  int step;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW)
    out.push_back({Column(select.get(), 0), sqlite3_column_int64(select.get(), 1), Column(select.get(), 2)});
  if (step != SQLITE_DONE) return std::nullopt;
  return out;
}

std::optional<bool> SqliteStore::HasOffers() {
  std::lock_guard lock(mutex_);
  Statement select(db_, "SELECT EXISTS (SELECT 1 FROM offers)");
  // EXISTS yields one row, 0 or 1, even for an empty table, so a missing row can only mean an
  // error.
  if (!select.get() || sqlite3_step(select.get()) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int(select.get(), 0) != 0;
}

}  // namespace zorvik::server
