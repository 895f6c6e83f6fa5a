/*
 * Stores preferences in one SQLite table and settles whether the file may be touched before
 * writing to it. The constructor opens for reading or for writing; both paths have inspect()
 * classify the file, and the writing path then takes the lock file, sets up the table where needed
 * and sets writable_ last. load() reads the rows and withdraws writable_ if it cannot finish, so
 * it belongs before the first save(), which writes the changed keys in one transaction. Open and
 * load failures pass through fail(), which keeps the status and message for the caller.
 */
#include "engine/sqlite_prefs.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/log.hpp"

namespace salvo {

namespace fs = std::filesystem;

namespace {

// Kinds as stored in the file; other values are reported and skipped.
constexpr int kStoredInt = 0;
constexpr int kStoredFloat = 1;
constexpr int kStoredString = 2;

// `value` has no declared type, so SQLite keeps each value in the storage class it was bound with;
// readAll() later checks that class against `kind`.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// Owns one prepared statement and finalizes it at the end of its scope. That has to happen before
// closeDb(), because sqlite3_close() refuses to close a connection that still has statements.
struct Statement {
    sqlite3_stmt* s = nullptr;
    int rc = SQLITE_OK;
    Statement(sqlite3* db, const char* sql) {
        rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        if (rc != SQLITE_OK) s = nullptr;
    }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
    // Steps once; the result code stays in rc.
    bool row() {
        rc = sqlite3_step(s);
        return rc == SQLITE_ROW;
    }
    std::string text(int column) const {
        // The text is fetched before its byte count, since fetching may convert it. Using the
        // count keeps embedded zero bytes; SQL NULL becomes an empty string.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
    }
};

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The time stamp in a moved-aside file's name; wall clock is fine here, this is file handling.
std::string stamp() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// ASCII only and independent of the locale, which is enough to compare declared types such as
// INTEGER and Integer.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The columns of our table as the file describes them: name, declared type, primary key.
bool tableHasOurShape(sqlite3* db) {
    Statement q(db, "PRAGMA table_info(prefs)");
    if (!q) return false;
    const char* expected[3][2] = {{"key", "text"}, {"kind", "integer"}, {"value", ""}};
    int n = 0;
    while (q.row()) {
        if (n >= 3) return false;
        if (q.text(1) != expected[n][0] || lower(q.text(2)) != expected[n][1]) return false;
        // Column 5 is the position within the primary key: 1 for the first key column, 0 for a
        // column outside the key.
        if (sqlite3_column_int(q.s, 5) != (n == 0 ? 1 : 0)) return false;
        ++n;
    }
    // A missing table yields no rows, so n stays 0 and the answer is false, as it is when a step
    // fails midway.
    return q.rc == SQLITE_DONE && n == 3;
}

}  // namespace

// A variable that is set but empty counts as unset. SALVO_STORE is taken as the whole file path,
// while the other two are base folders; without HOME the path is relative to the working folder.
std::string defaultStorePath() {
    if (const char* p = std::getenv("SALVO_STORE"); p && *p) return p;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return (fs::path(x) / "salvo" / "prefs.sqlite").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "salvo" / "prefs.sqlite").string();
}

SqlitePrefBackend::SqlitePrefBackend(std::string path, SqliteStoreConfig options)
    : path_(std::move(path)), options_(options) {
    if (options_.readOnly)
        openForReading();
    else
        openForWriting(false);
}

SqlitePrefBackend::~SqlitePrefBackend() {
    // The connection closes before the lock is released, so another game cannot get the lock while
    // this one still has the database open.
    closeDb();
    if (lockFd_ >= 0) ::close(lockFd_);  // the lock file stays: removing it would race a new holder
}

// Also works after a failed open, since sqlite3_close() accepts null. The lock file's descriptor
// is not released here; it is kept until the destructor.
void SqlitePrefBackend::closeDb() {
    sqlite3_close(db_);
    db_ = nullptr;
    writable_ = false;
}

// Leaves db_ and writable_ alone, so each caller decides whether the file stays open for reading
// after the failure. A later failure replaces the earlier status and message.
void SqlitePrefBackend::fail(PrefOpenStatus status, const std::string& message) {
    status_ = status;
    problem_ = message;
    logError("preference store '" + path_ + "': " + message);
}

// Classifies the open file using reads only, and fills `why` only for Foreign and Failed.
// Ownership is settled before quick_check runs, so that what the check finds cannot get another
// application's file moved aside as damaged.
SqlitePrefBackend::Found SqlitePrefBackend::inspect(std::string& why) {
    auto byCode = [&](int rc) {
        // Extended result codes keep the primary code in the low byte: 517 (SQLITE_BUSY_SNAPSHOT)
        // becomes 5, which is SQLITE_BUSY.
        rc &= 0xff;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return Found::Busy;
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) return Found::Damaged;
        why = sqlite3_errmsg(db_);
        return Found::Failed;
    };
    // A database file is whole pages of at least 512 bytes; less than that, SQLite would take for an
    // empty database and write over it.
    std::error_code ec;
    auto size = fs::file_size(path_, ec);
    // A file of 100 bytes is Damaged, while one of 0 bytes goes on and comes out as Empty.
    if (!ec && size > 0 && size < 512) return Found::Damaged;
    Statement id(db_, "PRAGMA application_id");
    if (!id) return byCode(id.rc);
    if (!id.row()) return byCode(id.rc);
    int appId = sqlite3_column_int(id.s, 0);

    // Our file holds the table and the index of its key, nothing else.
    Statement master(db_, "SELECT type, name, tbl_name, sql IS NULL FROM sqlite_master");
    if (!master) return byCode(master.rc);
    int entries = 0;
    bool table = false;
    std::string other;
    while (master.row()) {
        ++entries;
        std::string type = master.text(0), name = master.text(1), owner = master.text(2);
        // SQLite creates the index for a TEXT primary key itself and lists it with NULL sql. An
        // index made with CREATE INDEX has its sql text there, so it counts as foreign content.
        bool keyIndex = type == "index" && owner == "prefs" && sqlite3_column_int(master.s, 3) == 1;
        if (type == "table" && name == "prefs")
            table = true;
        else if (!keyIndex && other.empty())
            other = type + " '" + name + "'";
    }
    if (master.rc != SQLITE_DONE) return byCode(master.rc);

    // Zero is what SQLite reports for a file that was never marked, so it proves nothing and the
    // tables have to decide. This test precedes the Empty one, so a marked database without tables
    // is still Foreign.
    if (appId != 0 && appId != kStoreApplicationId) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "it is marked as another application's file (application id 0x%08x)",
                      static_cast<unsigned>(appId));
        why = buf;
        return Found::Foreign;
    }
    if (entries == 0) return Found::Empty;
    if (!other.empty()) {
        why = "it holds another application's " + other;
        return Found::Foreign;
    }
    if (!table || !tableHasOurShape(db_)) {
        why = "its \"prefs\" table is not of the known shape";
        return Found::Foreign;
    }
    Statement check(db_, "PRAGMA quick_check");
    if (!check) return byCode(check.rc);
    if (!check.row()) return byCode(check.rc);
    // quick_check gives the single row "ok" for a sound database and otherwise rows describing
    // problems, so the first row is enough.
    if (check.text(0) != "ok") return Found::Damaged;
    return appId == kStoreApplicationId ? Found::Ours : Found::OursWithoutId;
}

bool SqlitePrefBackend::takeLock() {
    // The lock is already held when openForWriting() runs again after moveAside(). Locking through
    // a second descriptor would conflict with our own lock.
    if (lockFd_ >= 0) return true;
    // O_CLOEXEC keeps the descriptor out of programs the game starts, such as the address opener;
    // an inherited copy would hold the lock after the game has ended.
    int fd = ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail(PrefOpenStatus::Unwritable, "its lock file '" + lockPath() + "' cannot be created (" +
                                             std::strerror(errno) + "); nothing is saved this run");
        return false;
    }
    // The kernel drops this lock when the process ends, so a lock file left by a crashed game does
    // not block the next start. LOCK_NB makes a held lock fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may change errno.
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            fail(PrefOpenStatus::InUse, "another game is playing on this store (it holds '" + lockPath() +
                                            "'); wait for that game to end, or play on another store file");
        else
            fail(PrefOpenStatus::Unwritable,
                 "its lock file '" + lockPath() + "' cannot be locked (" + std::strerror(e) + ")");
        return false;
    }
    lockFd_ = fd;
    return true;
}

// Each early return leaves writable_ false, so save() refuses. `afterMoveAside` marks the second
// pass, after a damaged file was renamed, and stops a further round if the new file looks damaged
// too.
void SqlitePrefBackend::openForWriting(bool afterMoveAside) {
    std::error_code ec;
    // Taken before the open, which may create the file; the Empty case uses it to tell a file that
    // was already there from a new one.
    fs::file_status st = fs::status(path_, ec);
    if (fs::exists(st) && !fs::is_regular_file(st))
        return fail(PrefOpenStatus::NotAFile,
                    std::string(fs::is_directory(st) ? "it is a folder" : "it is not a file") +
                        "; nothing is saved this run: give the path of a file");
    if (!fs::exists(st)) {
        fs::path p(path_);
        // A bare file name has no parent path and lies in the working folder, so there is nothing
        // to create.
        if (p.has_parent_path() && !fs::is_directory(p.parent_path(), ec)) {
            fs::create_directories(p.parent_path(), ec);
            if (ec)
                return fail(PrefOpenStatus::Unwritable,
                            "its folder cannot be created (" + ec.message() + "); nothing is saved this run");
        }
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually provides a handle even when the open fails; the message is copied from it
        // before closeDb() releases it.
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        closeDb();
        return fail(PrefOpenStatus::Unwritable,
                    "it cannot be opened (" + msg + "); nothing is saved this run");
    }
    // Set before inspect(), whose first query is where another program's lock shows up.
    sqlite3_busy_timeout(db_, options_.busyWaitMs);

    std::string why;
    Found found = inspect(why);
    switch (found) {
        case Found::Busy:
            closeDb();
            return failBusy();
        case Found::Failed:
            closeDb();
            return fail(PrefOpenStatus::Unwritable,
                        "it cannot be read (" + why + "); nothing is saved this run");
        case Found::Foreign:
            closeDb();
            return fail(PrefOpenStatus::Foreign, "it is not a salvo preference store: " + why +
                                                     ". It is left untouched and nothing is saved this run; "
                                                     "play on another store file");
        case Found::Damaged:
            // Closed first because the second look opens its own connection into db_, and because
            // the file may then be renamed.
            closeDb();
            // A failing read can look like damage once; a damaged file looks damaged every time.
            if (!afterMoveAside && !damagedOnSecondLook())
                return fail(PrefOpenStatus::Unwritable,
                            "it could not be read reliably (it looked damaged once, then not); it is left "
                            "untouched and nothing is saved this run");
            // The lock comes before the rename, so a store in use by another game is not moved
            // from under it. takeLock() reports its own failure, which leaves status_ at Ok only
            // when this is the second pass; that case is reported here.
            if (afterMoveAside || !takeLock()) {
                if (status_ == PrefOpenStatus::Ok)
                    fail(PrefOpenStatus::Damaged,
                         "it is not a readable preference store; nothing is saved this run");
                return;
            }
            if (moveAside()) return openForWriting(true);
            return;
        case Found::Empty:
            // An empty file (a first start cut short leaves one): nothing in it to keep.
            if (fs::exists(st) && !afterMoveAside)
                logInfo("preference store '" + path_ + "': it is empty; a new store is made in it");
            break;
        case Found::Ours:
        case Found::OursWithoutId:
            break;
    }
    // SQLite falls back to a read-only connection when it may not write the file, so a successful
    // open does not prove that writing is possible.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // Still read: the player's progress is shown and played, only not saved.
        return fail(PrefOpenStatus::Unwritable,
                    "the file is read-only; its progress is read, but nothing is saved this run");
    }
    if (!takeLock()) {
        // A store in use is closed, so load() returns nothing from it. If the lock file itself
        // failed, the database stays open and its progress can still be read.
        if (status_ == PrefOpenStatus::InUse) closeDb();
        return;
    }
    // Makes SQLite sync to disk when committing. It has to precede the BEGIN below, since SQLite
    // does not change this setting inside a transaction.
    exec(db_, "PRAGMA synchronous=FULL");
    if (found != Found::Ours) {
        // A new store gets its table and mark; an older one of ours only the mark.
        std::string setup = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                            ";PRAGMA application_id=" + std::to_string(kStoreApplicationId) + ";COMMIT";
        // In one transaction, so a start cut short leaves neither the table nor the mark. IF NOT
        // EXISTS lets the same script stamp an older store without touching its rows.
        if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Code and message are read before the ROLLBACK, which replaces them.
            int rc = sqlite3_errcode(db_) & 0xff;
            std::string msg = sqlite3_errmsg(db_);
            exec(db_, "ROLLBACK");
            if (rc == SQLITE_BUSY) {
                closeDb();
                return failBusy();
            }
            return fail(PrefOpenStatus::Unwritable,
                        "it cannot be written (" + msg + "); nothing is saved this run");
        }
    }
    // The setup above still used the long opening wait; save() gets the short one.
    sqlite3_busy_timeout(db_, options_.commitWaitMs);
    writable_ = true;
}

void SqlitePrefBackend::failBusy() {
    char secs[32];
    // The default of 5000 ms is shown as "5.0".
    std::snprintf(secs, sizeof secs, "%.1f", options_.busyWaitMs / 1000.0);
    fail(PrefOpenStatus::Busy,
         std::string("another program kept it locked for ") + secs +
             " s; close that program (or end what it is doing to the file) and start again");
}

// Takes no lock file, so a store can be read while a game is playing on it; SQLite's own locks
// still apply, hence the busy wait.
void SqlitePrefBackend::openForReading() {
    std::error_code ec;
    fs::file_status st = fs::status(path_, ec);
    if (!fs::exists(st)) return fail(PrefOpenStatus::Missing, "there is no store here; nothing was created");
    if (!fs::is_regular_file(st))
        return fail(PrefOpenStatus::NotAFile, fs::is_directory(st) ? "it is a folder" : "it is not a file");
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        closeDb();
        return fail(PrefOpenStatus::Unreadable, "it cannot be read (" + msg + ")");
    }
    sqlite3_busy_timeout(db_, options_.busyWaitMs);
    std::string why;
    Found found = inspect(why);
    if (found == Found::Empty || found == Found::Ours || found == Found::OursWithoutId) return;
    closeDb();
    switch (found) {
        case Found::Busy:
            return failBusy();
        case Found::Foreign:
            return fail(PrefOpenStatus::Foreign,
                        "it is not a salvo preference store: " + why + "; nothing was read or changed");
        case Found::Damaged:
            return fail(PrefOpenStatus::Damaged,
                        "it is not a readable preference store; nothing was changed");
        default:
            return fail(PrefOpenStatus::Unreadable, "it cannot be read (" + why + ")");
    }
}

// Looks again through a fresh connection, so pages cached by the first one play no part. Expects
// db_ to be closed and leaves it closed. An open that fails, or any other finding, counts as not
// damaged, which keeps the file from being moved.
bool SqlitePrefBackend::damagedOnSecondLook() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        closeDb();
        return false;
    }
    sqlite3_busy_timeout(db_, options_.busyWaitMs);
    std::string why;
    bool damaged = inspect(why) == Found::Damaged;
    closeDb();
    return damaged;
}

// Expects the connection closed and the lock held. The new name is in the same folder, so the
// rename stays within one file system and the contents are kept as they are.
bool SqlitePrefBackend::moveAside() {
    std::error_code ec;
    std::string target = path_ + ".damaged-" + stamp();
    // The stamp has a resolution of one second; if that name is taken, "-1", "-2" and so on are
    // appended until one is free.
    for (int n = 1; fs::exists(target, ec); ++n)
        target = path_ + ".damaged-" + stamp() + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
        fail(PrefOpenStatus::Damaged,
             "it is not a readable preference store, and it could not be moved aside (" + ec.message() +
                 "); it is left untouched and nothing is saved this run");
        return false;
    }
    movedAside_ = target;
    // Logged directly and not through fail(), so status_ stays Ok and the second pass can finish
    // as a normal open.
    logError("preference store '" + path_ + "': it is not a readable preference store; moved it aside to '" +
             target + "' and started from first-run values");
    return true;
}

std::map<std::string, PrefValue> SqlitePrefBackend::load() {
    std::map<std::string, PrefValue> out;
    if (!db_) return out;
    // A read that fails is tried once more; a store read only in part is never saved over, since
    // the keys not read would be written again from first-run values.
    std::string error;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Drops the keys of a failed attempt, so the result comes from a single pass.
        out.clear();
        if (readAll(out, error)) return out;
    }
    // The keys read before the second failure are still returned; only saving is switched off.
    writable_ = false;
    fail(PrefOpenStatus::Unwritable, "it could not be read to the end (" + error +
                                         "); it is left untouched and nothing is saved this run");
    return out;
}

// Returns false only when the query itself fails. Rows that cannot be used are logged and skipped,
// and do not stop the store from being saved later.
bool SqlitePrefBackend::readAll(std::map<std::string, PrefValue>& out, std::string& error) {
    Statement q(db_, "SELECT key, kind, value FROM prefs");
    if (!q) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    int keyless = 0;
    while (q.row()) {
        // SQLite permits NULL in a TEXT primary key that lacks NOT NULL, and tableHasOurShape()
        // does not check for that constraint.
        if (sqlite3_column_type(q.s, 0) == SQLITE_NULL) {
            ++keyless;
            continue;
        }
        std::string key = q.text(0);
        int kind = sqlite3_column_int(q.s, 1);
        int type = sqlite3_column_type(q.s, 2);
        if (kind == kStoredInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(q.s, 2);
            // The file holds 64-bit integers but the game's are 32-bit: 2147483648 fails this
            // test, falls through to the log line and reads as absent.
            if (v >= INT32_MIN && v <= INT32_MAX) {
                out[key] = PrefValue{static_cast<int>(v)};
                continue;
            }
        } else if (kind == kStoredFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // An integer is accepted too, so a stored 3 reads as 3.0.
            out[key] = PrefValue{static_cast<float>(sqlite3_column_double(q.s, 2))};
            continue;
        } else if (kind == kStoredString && type == SQLITE_TEXT) {
            out[key] = PrefValue{q.text(2)};
            continue;
        }
        // Left as it is in the file; the game reads the key as absent.
        logError("preference store '" + path_ + "': key '" + escapePrefText(key) +
                 "' holds a value of an unknown kind or range; "
                 "it reads as absent until it is written again");
    }
    // row() also returns false on an error; only SQLITE_DONE means the rows were read to the end.
    if (q.rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (keyless > 0)
        logError("preference store '" + path_ + "': " + std::to_string(keyless) +
                 " stored rows have no key; they are skipped and left in the file");
    return true;
}

// Stores all of `changed` or none of it; keys not listed keep their rows. After false the caller
// still has to hold the changes and offer them again. Failures here set problem_ but leave status_
// as it was.
bool SqlitePrefBackend::save(const std::map<std::string, PrefValue>& changed) {
    if (!writable_) return false;  // the reason was logged when the store opened
    // IMMEDIATE takes the write lock at the start, so a competing writer is met here, before any
    // row has been written.
    if (!exec(db_, "BEGIN IMMEDIATE")) {
        problem_ = sqlite3_errmsg(db_);
        return false;
    }
    Statement up(db_,
                 "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    bool ok = static_cast<bool>(up);
    for (auto it = changed.begin(); ok && it != changed.end(); ++it) {
        const auto& [key, v] = *it;
        // A statement that has been stepped must be reset before SQLite accepts new bindings; on
        // the first round this does nothing.
        sqlite3_reset(up.s);
        sqlite3_bind_text(up.s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        switch (v.kind()) {
            case PrefKind::Int:
                sqlite3_bind_int(up.s, 2, kStoredInt);
                sqlite3_bind_int(up.s, 3, std::get<int>(v.value));
                break;
            case PrefKind::Float:
                sqlite3_bind_int(up.s, 2, kStoredFloat);
                sqlite3_bind_double(up.s, 3, std::get<float>(v.value));
                break;
            case PrefKind::String: {
                const std::string& s = std::get<std::string>(v.value);
                sqlite3_bind_int(up.s, 2, kStoredString);
                sqlite3_bind_text(up.s, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        ok = sqlite3_step(up.s) == SQLITE_DONE;
    }
    if (ok && exec(db_, "COMMIT")) return true;
    // Read before the ROLLBACK, which would replace the message. The rollback is needed because an
    // open transaction would make the next save's BEGIN fail.
    problem_ = sqlite3_errmsg(db_);
    exec(db_, "ROLLBACK");
    return false;
}

}  // namespace salvo
