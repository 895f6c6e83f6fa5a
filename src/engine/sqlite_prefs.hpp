#pragma once
// The default preference backend: one SQLite database file, marked as ours by its application id.
#include <string>

#include "engine/prefs.hpp"

struct sqlite3;

namespace salvo {

// The application id that marks a store file as ours ("SLVO").
inline constexpr int kStoreApplicationId = 0x534c564f;

struct SqliteStoreConfig {
    // Reading only: nothing is created, stamped, moved or locked, and save() always fails.
    bool readOnly = false;
    // How long the open waits for another program's lock on the file before giving up (Busy).
    int busyWaitMs = 5000;
    // How long a commit waits for such a lock; the engine commits every frame, so a commit that
    // cannot get the file fails soon and the next frame retries it.
    int commitWaitMs = 200;
};

class SqlitePrefBackend : public PrefBackend {
  public:
    // Opens (or, for writing, creates) the store at `path`; openStatus() says how that went and
    // problem() says it in words (already logged). For writing:
    // - only a file that is ours is written: a new or empty file, one with our application id and
    //   table, or an older store of ours with the table but no id (which is then stamped);
    //   any other SQLite file is left untouched and the run keeps its progress in memory;
    // - a file that is not a readable store is moved aside under a timestamped name and replaced by
    //   a fresh store; it is never deleted;
    // - the lock file `path` + ".lock" is held until the backend closes, so a second game on the
    //   same store is refused (InUse).
    explicit SqlitePrefBackend(std::string path, SqliteStoreConfig options = {});
    ~SqlitePrefBackend() override;

    std::map<std::string, PrefValue> load() override;
    bool save(const std::map<std::string, PrefValue>& changed) override;
    std::string describe() const override { return path_; }
    PrefOpenStatus openStatus() const override { return status_; }
    std::string problem() const override { return problem_; }

    // The file is open (for writing, or read-only when the file cannot be written).
    bool isOpen() const { return db_ != nullptr; }
    // Where a damaged file was moved, if one was.
    const std::string& movedAsidePath() const { return movedAside_; }
    std::string lockPath() const { return path_ + ".lock"; }

  private:
    enum class Found { Empty, Ours, OursWithoutId, Foreign, Damaged, Busy, Failed };
    Found inspect(std::string& why);
    void openForWriting(bool afterMoveAside);
    void openForReading();
    bool takeLock();
    bool damagedOnSecondLook();
    bool moveAside();
    bool readAll(std::map<std::string, PrefValue>& out, std::string& error);
    void fail(PrefOpenStatus status, const std::string& message);
    void failBusy();
    void closeDb();

    std::string path_;
    SqliteStoreConfig options_;
    PrefOpenStatus status_ = PrefOpenStatus::Ok;
    std::string problem_;
    std::string movedAside_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
    int lockFd_ = -1;
};

// The store's path: $SALVO_STORE, else $XDG_DATA_HOME/salvo/prefs.sqlite, else
// ~/.local/share/salvo/prefs.sqlite.
std::string defaultStorePath();

}  // namespace salvo
