/*
 * Routes the static preference calls to one backend held in Slot, which starts as an in-memory
 * store and is never left empty by a swap. Reads and writes go straight through, while Save is
 * held back as long as a batch scope is open. The batch depth and the pending-save flag are plain
 * globals shared by Save and BatchScope, with no locking.
 */
#include "platform/PlayerPrefs.h"

#include "platform/Check.h"
#include "platform/Log.h"
#include "platform/PreferenceValues.h"

namespace zk {

namespace {

class MemoryPreferences final : public PreferenceBackend {
 public:
  std::optional<std::string> GetString(std::string_view key) const override {
    return FindPreference<std::string>(values_, key);
  }
  std::optional<int> GetInt(std::string_view key) const override { return FindPreference<int>(values_, key); }
  void SetString(std::string_view key, std::string_view value) override {
    // Replaces the whole variant, so a key that held an integer becomes a string; SetInt does the
    // reverse.
    values_[std::string(key)] = std::string(value);
  }
  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  bool Empty() const override { return values_.empty(); }
  void DeleteKey(std::string_view key) override {
    // Looking up by string_view makes no temporary string, thanks to the map's transparent
    // std::less<> comparison.
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }
  bool Flush() override { return true; }

 private:
  PreferenceValueMap values_;
};

std::unique_ptr<PreferenceBackend>& Slot() {
  // A backend may log as it closes, at exit too: touching the log first makes its sink
  // outlive the backend (statics end in the reverse order of their making).
  static std::unique_ptr<PreferenceBackend> backend =
      (Log::SetSink(Log::SetSink({})), MakeMemoryPreferences());
  return backend;
}

// Open batch scopes, and whether a save was asked for inside them.
int g_batchDepth = 0;
bool g_batchSave = false;

}  // namespace

std::unique_ptr<PreferenceBackend> MakeMemoryPreferences() { return std::make_unique<MemoryPreferences>(); }

void PlayerPrefs::SetBackend(std::unique_ptr<PreferenceBackend> backend) {
  ZK_CHECK(g_batchDepth == 0, "the store changed inside a batch of saves");
  // The old backend is flushed before the assignment below destroys it. A null argument installs a
  // fresh memory store, so callers of Slot need no null check.
  if (Slot()) Slot()->Flush();
  Slot() = backend ? std::move(backend) : MakeMemoryPreferences();
}

PreferenceBackend& PlayerPrefs::Backend() { return *Slot(); }

std::unique_ptr<PreferenceBackend> PlayerPrefs::ExchangeBackend(std::unique_ptr<PreferenceBackend> backend) {
  std::unique_ptr<PreferenceBackend> previous = std::move(Slot());
  Slot() = backend ? std::move(backend) : MakeMemoryPreferences();
  return previous;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  auto v = Slot()->GetString(key);
  return v ? *v : std::string(def);
}
int PlayerPrefs::GetInt(std::string_view key, int def) {
  auto v = Slot()->GetInt(key);
  return v ? *v : def;
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Slot()->SetString(key, value); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Slot()->SetInt(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Slot()->HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Slot()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Slot()->DeleteAll(); }
bool PlayerPrefs::Save() {
  // Inside a batch this only notes the request and answers true, before the outcome of the later
  // flush is known.
  if (g_batchDepth > 0) {
    g_batchSave = true;
    return true;
  }
  return Slot()->Flush();
}
bool PlayerPrefs::WaitUntilWritten() {
  ZK_CHECK(g_batchDepth == 0, "waiting for the disk inside a batch of saves would split it");
  return Slot()->WaitUntilWritten();
}

PlayerPrefs::BatchScope::BatchScope() { ++g_batchDepth; }
PlayerPrefs::BatchScope::~BatchScope() {
  // With two nested scopes, the inner one takes the depth from 2 to 1 and returns; the outer one
  // reaches 0 and flushes, provided Save was called in between.
  if (--g_batchDepth > 0 || !g_batchSave) return;
  // Cleared first, so the next batch starts without a pending save.
  g_batchSave = false;
  Slot()->Flush();
}
bool PlayerPrefs::InBatch() { return g_batchDepth > 0; }

}  // namespace zk
