#pragma once
// What the reliability suites share: reading a store file the way the next start of the game
// would (through the system's own file access, so a half-done transaction is rolled back first),
// and a backend that checks the file after every save.
#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/sqlite_prefs.hpp"

namespace salvo::testing {

struct StoreFile {
    bool opened = false;
    std::string integrity;  // PRAGMA integrity_check's first row
    std::map<std::string, PrefValue> values;
};
// Reads through the VFS named (nullptr: the default).
StoreFile readStoreFile(const std::string& path, const char* vfs = nullptr);
bool sameValues(const std::map<std::string, PrefValue>& a, const std::map<std::string, PrefValue>& b);
std::string describeValues(const std::map<std::string, PrefValue>& v);

// Wraps the file store; after every save it reads the file through `vfs` and counts whether it holds
// the state before the save ("old") or after it ("new"). Anything else is a mix and fails the test.
class CheckingBackend : public PrefBackend {
  public:
    CheckingBackend(std::string path, const char* vfs);
    ~CheckingBackend() override;
    std::map<std::string, PrefValue> load() override { return inner_->load(); }
    bool save(const std::map<std::string, PrefValue>& changed) override;
    std::string describe() const override { return inner_->describe(); }
    PrefOpenStatus openStatus() const override { return inner_->openStatus(); }
    std::string problem() const override { return inner_->problem(); }

    struct Tally {
        int saved = 0, failedOld = 0, failedNew = 0, mixed = 0;
    };
    // Shared with the test, which outlives the run's engine.
    std::shared_ptr<Tally> tally = std::make_shared<Tally>();
    // Run after every save (the test re-arms its fault there).
    std::function<void(bool ok)> afterSave;

  private:
    std::string path_;
    const char* vfs_;
    std::unique_ptr<SqlitePrefBackend> inner_;
    std::map<std::string, PrefValue> durable_;
};

}  // namespace salvo::testing
