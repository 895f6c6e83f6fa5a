#pragma once
// The preference store: named integers, floats and strings that outlive a run.
// Every key keeps the kind it was last written with; reading it as another kind gives the fallback.
// Writes are visible at once and reach the backend together when commit() runs (the engine
// commits at the end of every frame), so one frame's writes are stored all or nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace salvo {

enum class PrefKind { Int, Float, String };

struct PrefValue {
    std::variant<int, float, std::string> value;
    PrefKind kind() const { return static_cast<PrefKind>(value.index()); }
};

// How a backend's store was found when it opened. Anything but Ok means nothing is saved.
enum class PrefOpenStatus {
    Ok,
    Missing,     // opened for reading only, and there is no store there (nothing was created)
    NotAFile,    // the path names a folder or a device
    Unwritable,  // cannot be created or written: progress lives in memory (a read-only file is still read)
    Foreign,     // a file that is not ours: left untouched
    Unreadable,  // opened for reading only, and the file cannot be read
    Damaged,     // not a readable store, and it could not be (or, reading only, was not) moved aside
    Busy,        // another program kept the store locked for longer than the wait
    InUse,       // another game holds the store
};

// Busy and InUse: a game on this store could not save; it should not start.
inline bool heldElsewhere(PrefOpenStatus s) {
    return s == PrefOpenStatus::Busy || s == PrefOpenStatus::InUse;
}

// Where stored values live. load() gives every stored key; save() writes a batch atomically.
class PrefBackend {
  public:
    virtual ~PrefBackend() = default;
    virtual std::map<std::string, PrefValue> load() = 0;
    // Returns false when the batch could not be stored (it is kept and retried at the next commit).
    virtual bool save(const std::map<std::string, PrefValue>& changed) = 0;
    virtual std::string describe() const = 0;
    virtual PrefOpenStatus openStatus() const { return PrefOpenStatus::Ok; }
    // What went wrong when the store opened, or why the last save failed; empty when nothing did.
    virtual std::string problem() const { return {}; }
};

class MemoryPrefBackend : public PrefBackend {
  public:
    std::map<std::string, PrefValue> load() override { return stored; }
    bool save(const std::map<std::string, PrefValue>& changed) override;
    std::string describe() const override { return "memory"; }
    std::map<std::string, PrefValue> stored;
    bool failSaves = false;
};

class PrefStore {
  public:
    explicit PrefStore(std::unique_ptr<PrefBackend> backend = std::make_unique<MemoryPrefBackend>());
    ~PrefStore();

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    std::optional<PrefValue> find(const std::string& key) const;
    const std::map<std::string, PrefValue>& all() const { return values_; }

    // Stores every write made since the last commit in one transaction. A failure is logged once,
    // and again only after a commit has succeeded in between.
    bool commit();
    bool hasPendingWrites() const { return !dirty_.empty(); }
    // True once a commit failed, until a later commit succeeds.
    bool savingFailed() const { return savingFailed_; }
    PrefOpenStatus openStatus() const { return backend_->openStatus(); }
    PrefBackend& backend() { return *backend_; }

  private:
    void write(const std::string& key, PrefValue v);
    std::unique_ptr<PrefBackend> backend_;
    std::map<std::string, PrefValue> values_;
    std::map<std::string, PrefValue> dirty_;
    bool savingFailed_ = false;
};

// The shortest text that reads back as the same float.
std::string formatFloat(float v);
std::string formatPrefValue(const PrefValue& v);
// Text that shows every byte of a key or value on one line: backslash, control bytes and (for a
// key, where it would end the key) '=' are written as \\, \n, \r, \t and \xHH.
std::string escapePrefText(std::string_view text, bool isKey = false);

}  // namespace salvo
