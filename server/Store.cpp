/*
 * Chooses the storage backend by a case-sensitive prefix test; a value in other capitals counts as
 * a file path.
 */
#include "Store.h"

#include "PostgresStore.h"
#include "SqliteStore.h"

namespace zorvik::server {

std::unique_ptr<Store> OpenStore(const std::string& database, std::string& error) {
  if (database.starts_with("postgresql://") || database.starts_with("postgres://")) {
    return PostgresStore::Open(database, error);
  }
  return SqliteStore::Open(database, error);
}

}  // namespace zorvik::server
