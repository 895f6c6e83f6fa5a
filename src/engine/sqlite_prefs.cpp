#include "engine/sqlite_prefs.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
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

struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) s = nullptr;
    }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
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

}  // namespace

std::string defaultStorePath() {
    if (const char* p = std::getenv("SALVO_STORE"); p && *p) return p;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return (fs::path(x) / "salvo" / "prefs.sqlite").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "salvo" / "prefs.sqlite").string();
}

SqlitePrefBackend::SqlitePrefBackend(std::string path) : path_(std::move(path)) {
    OpenResult r = open();
    if (r == OpenResult::Damaged && moveAside("it is not a readable preference store")) r = open();
    if (r != OpenResult::Ok)
        logError("preference store '" + path_ +
                 "': cannot be opened; progress is kept in memory for this run only");
}

SqlitePrefBackend::~SqlitePrefBackend() {
    sqlite3_close(db_);
}

SqlitePrefBackend::OpenResult SqlitePrefBackend::open() {
    std::error_code ec;
    fs::path p(path_);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        logError("preference store '" + path_ + "': " + sqlite3_errmsg(db));
        sqlite3_close(db);
        return OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db, 2000);
    // A damaged or foreign file fails here: creating the table reads the header and schema.
    int rc = sqlite3_exec(
        db,
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
        nullptr, nullptr, nullptr);
    bool damaged = (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
    if (rc == SQLITE_OK) {
        Statement check(db, "PRAGMA quick_check");
        bool healthy = check && sqlite3_step(check.s) == SQLITE_ROW &&
                       std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0))) == "ok";
        Statement probe(db, "SELECT key, kind, value FROM prefs LIMIT 1");
        if (!healthy || !probe) damaged = true;
    }
    if (rc != SQLITE_OK || damaged) {
        // Only a file that is not a store is moved aside; a busy or read-only one is left alone.
        if (!damaged) logError("preference store '" + path_ + "': " + sqlite3_errmsg(db));
        sqlite3_close(db);
        return damaged ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    db_ = db;
    return OpenResult::Ok;
}

bool SqlitePrefBackend::moveAside(const std::string& reason) {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return false;
    std::string target = path_ + ".damaged-" + stamp();
    for (int n = 1; fs::exists(target, ec); ++n)
        target = path_ + ".damaged-" + stamp() + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
        logError("preference store '" + path_ + "': " + reason + ", and it could not be moved aside (" +
                 ec.message() + "); it is left untouched");
        return false;
    }
    movedAside_ = target;
    logError("preference store '" + path_ + "': " + reason + "; moved it aside to '" + target +
             "' and started from first-run values");
    return true;
}

std::map<std::string, PrefValue> SqlitePrefBackend::load() {
    std::map<std::string, PrefValue> out;
    if (!db_) return out;
    Statement q(db_, "SELECT key, kind, value FROM prefs");
    if (!q) return out;
    while (sqlite3_step(q.s) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0)));
        int kind = sqlite3_column_int(q.s, 1);
        int type = sqlite3_column_type(q.s, 2);
        if (kind == kStoredInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(q.s, 2);
            if (v >= INT32_MIN && v <= INT32_MAX) {
                out[key] = PrefValue{static_cast<int>(v)};
                continue;
            }
        } else if (kind == kStoredFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            out[key] = PrefValue{static_cast<float>(sqlite3_column_double(q.s, 2))};
            continue;
        } else if (kind == kStoredString && type == SQLITE_TEXT) {
            out[key] = PrefValue{std::string(reinterpret_cast<const char*>(sqlite3_column_text(q.s, 2)))};
            continue;
        }
        // Left as it is in the file; the game reads the key as absent.
        logError("preference store '" + path_ + "': key '" + key +
                 "' holds a value of an unknown kind or range; "
                 "it reads as absent until it is written again");
    }
    return out;
}

bool SqlitePrefBackend::save(const std::map<std::string, PrefValue>& changed) {
    if (!db_) return true;  // memory-only run, already reported
    if (!exec(db_, "BEGIN IMMEDIATE")) return false;
    Statement up(db_,
                 "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    bool ok = static_cast<bool>(up);
    for (auto it = changed.begin(); ok && it != changed.end(); ++it) {
        const auto& [key, v] = *it;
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
    exec(db_, "ROLLBACK");
    return false;
}

}  // namespace salvo
