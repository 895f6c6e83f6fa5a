// The store's stored values on any input: rows of any key, kind and value (of any SQLite type) in a
// store of ours, then read by the store and by the game's readers of stored progress and settings.
// Every value reads as a value of its key's kind or as absent; nothing crashes.
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log.hpp"
#include "engine/sqlite_prefs.hpp"
#include "fuzz_input.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"

using namespace salvo;

namespace {

// Key bytes below 0x80 pick from these twelve by remainder: 0x0e is 14, 14 % 12 is 2, so it writes
// PassedLevels. Without such a list few inputs would hit a key that the progress readers ask for.
const char* kKeys[] = {pref_keys::FirstTime,
                       pref_keys::TotalLevels,
                       pref_keys::PassedLevels,
                       pref_keys::CurrentLevel,
                       pref_keys::TotalCoins,
                       pref_keys::TotalGuns,
                       pref_keys::SelectedGun,
                       pref_keys::Sensitivity,
                       pref_keys::GameMusicPref,
                       pref_keys::Sound,
                       "Gun0",
                       "Gun20"};

// Binds the value column with a type picked by the next byte, whatever kind the row claims, so a
// row marked as one kind can hold another's value, a blob or null.
void bindValue(sqlite3_stmt* s, fuzz::Bytes& in) {
    switch (in.byte() % 5) {
        case 0:
            sqlite3_bind_int64(s, 3, in.int64());
            break;
        case 1: {
            // Eight raw bytes become the double's bit pattern, which reaches infinities and
            // denormals; SQLite stores a NaN bound this way as null.
            int64_t bits = in.int64();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            sqlite3_bind_double(s, 3, d);
            break;
        }
        case 2: {
            std::string t = in.text(4096);
            // The text dies at the end of this case, before the row is stepped, so SQLite has to
            // take its own copy.
            sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            std::string b = in.text(4096);
            sqlite3_bind_blob(s, 3, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(s, 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (setLogToStderr(false), true);
    (void)quiet;
    namespace fs = std::filesystem;
    fs::path path = fuzz::scratch() / "prefs.sqlite";
    std::error_code ec;
    // Rows from the previous input must not carry over. With the error code a file that isn't
    // there yet is no failure.
    fs::remove(path, ec);
    { SqlitePrefBackend fresh(path.string()); }  // a store of ours, with its table and mark

    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
    // One transaction holds all the rows; otherwise each insert would commit on its own and slow
    // every run.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &ins,
                       nullptr);
    fuzz::Bytes in(data, size);
    for (int row = 0; row < 64 && !in.empty(); ++row) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset. The old
        // bindings survive the reset, but all three are bound again for each row.
        sqlite3_reset(ins);
        uint8_t k = in.byte();
        if (k < 0x80) {
            const char* key = kKeys[k % std::size(kKeys)];
            sqlite3_bind_text(ins, 1, key, -1, SQLITE_STATIC);
        } else {
            std::string key = in.text(256);
            sqlite3_bind_text(ins, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        }
        uint8_t kind = in.byte();
        // 240 of the 256 byte values give a kind from 0 to 2; the other 16 take any 64-bit number.
        if (kind < 0xf0)
            sqlite3_bind_int(ins, 2, kind % 3);
        else
            sqlite3_bind_int64(ins, 2, in.int64());
        bindValue(ins, in);
        sqlite3_step(ins);
    }
    // The statement goes first, since sqlite3_close refuses a connection that still has one open.
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    PrefStore store(std::make_unique<SqlitePrefBackend>(path.string()));
    for (const auto& [key, v] : store.all()) {
        formatPrefValue(v);
        escapePrefText(key, true);
    }
    int passed = progress::passedLevels(store);
    int current = progress::currentLevel(store);
    // Whatever was stored, the readers must give a usable pair: both at least 1, each within its
    // limit, and the current mission no further than the passed count.
    if (passed < 1 || passed > kAllPassed || current < 1 || current > kMissionCount || current > passed)
        std::abort();
    progress::reportUnsoundProgress(store);
    // A balance near the integer's top meets its limit in the first call; one below 1000 is asked
    // for more than it holds in the second.
    progress::addCoins(store, 1000);
    progress::addCoins(store, -2000);
    store.commit();
    return 0;
}
