/*
 * Keeps a self-played run from changing the saved progress. Begin swaps the active preference
 * backend for an in-memory layer that reads through to it, and End swaps the old one back, which
 * discards the layer with its writes. While the layer is in place, real_ owns the store it refers
 * to, so that store stays alive underneath.
 */
#include "autopilot/AttractStore.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/PlayerPrefs.h"

namespace zk {

namespace {

class OverlayPreferences : public PreferenceBackend {
 public:
  explicit OverlayPreferences(const PreferenceBackend& base) : base_(base) {}

  std::optional<std::string> GetString(std::string_view key) const override {
    // A change recorded here decides alone, even when its type does not match: after SetInt on a
    // key, GetString gives nullopt and does not fall back to the base.
    if (const Change* c = Find(key)) {
      if (c->has_value())
        if (const auto* s = std::get_if<std::string>(&**c)) return *s;
      return std::nullopt;
    }
    return cleared_ ? std::nullopt : base_.GetString(key);
  }
  std::optional<int> GetInt(std::string_view key) const override {
    if (const Change* c = Find(key)) {
      if (c->has_value())
        if (const auto* i = std::get_if<int>(&**c)) return *i;
      return std::nullopt;
    }
    return cleared_ ? std::nullopt : base_.GetInt(key);
  }
  void SetString(std::string_view key, std::string_view value) override {
    changes_[std::string(key)] = Value(std::string(value));
  }
  void SetInt(std::string_view key, int value) override { changes_[std::string(key)] = Value(value); }
  bool HasKey(std::string_view key) const override {
    if (const Change* c = Find(key)) return c->has_value();
    return !cleared_ && base_.HasKey(key);
  }
  bool Empty() const override {
    for (const auto& [key, change] : changes_)
      if (change) return false;
    if (cleared_) return true;
    // Keys of the base that are not deleted here.
    if (base_.Empty()) return true;
    return false;
  }
  // The deletion is stored as an entry; erasing the key would let the base's value show again.
  void DeleteKey(std::string_view key) override { changes_[std::string(key)] = std::nullopt; }
  void DeleteAll() override {
    // cleared_ hides the whole base from now on; later sets still show, as changes_ is looked up
    // first.
    changes_.clear();
    cleared_ = true;
  }
  bool Flush() override { return true; }

 private:
  using Value = std::variant<std::string, int>;
  using Change = std::optional<Value>;  // nullopt: deleted here
  const Change* Find(std::string_view key) const {
    auto it = changes_.find(key);
    return it == changes_.end() ? nullptr : &it->second;
  }
  const PreferenceBackend& base_;
  std::map<std::string, Change, std::less<>> changes_;
  bool cleared_ = false;
};

}  // namespace

std::unique_ptr<PreferenceBackend> MakeOverlayPreferences(const PreferenceBackend& base) {
  return std::make_unique<OverlayPreferences>(base);
}

AttractStore::AttractStore() = default;

AttractStore::~AttractStore() { End(); }

void AttractStore::Begin() {
  // A second Begin would overwrite real_ and destroy the store the first layer still reads.
  if (real_) return;
  // What the player did up to now is handed to the disk before the layer goes over it.
  PlayerPrefs::Save();
  PreferenceBackend& current = PlayerPrefs::Backend();
  real_ = PlayerPrefs::ExchangeBackend(MakeOverlayPreferences(current));
}

void AttractStore::End() {
  if (!real_) return;
  PlayerPrefs::ExchangeBackend(std::move(real_));
}

}  // namespace zk
