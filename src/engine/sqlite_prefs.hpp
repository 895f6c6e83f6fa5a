#pragma once
// The default preference backend: one SQLite database file.
#include <string>

#include "engine/prefs.hpp"

struct sqlite3;

namespace salvo {

class SqlitePrefBackend : public PrefBackend {
  public:
    // Opens (or creates) the store at `path`. A file that is not a readable store is reported,
    // moved aside under a timestamped name and replaced by a fresh store; it is never deleted.
    explicit SqlitePrefBackend(std::string path);
    ~SqlitePrefBackend() override;

    std::map<std::string, PrefValue> load() override;
    bool save(const std::map<std::string, PrefValue>& changed) override;
    std::string describe() const override { return path_; }

    bool isOpen() const { return db_ != nullptr; }
    // Where a damaged file was moved, if one was.
    const std::string& movedAsidePath() const { return movedAside_; }

  private:
    enum class OpenResult { Ok, Damaged, Unavailable };
    OpenResult open();
    bool moveAside(const std::string& reason);
    std::string path_;
    std::string movedAside_;
    sqlite3* db_ = nullptr;
};

// The store's path: $SALVO_STORE, else $XDG_DATA_HOME/salvo/prefs.sqlite, else
// ~/.local/share/salvo/prefs.sqlite.
std::string defaultStorePath();

}  // namespace salvo
