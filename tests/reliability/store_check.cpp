/*
 * Judges each save by reading the store file back on a separate connection and comparing it with
 * two expected states. CheckingBackend keeps the last known contents in durable_; save() lets the
 * inner backend write, lays the changes over durable_ to get the new state, and tallies which of
 * the two the file holds. durable_ then moves forward if the save succeeded or the new state is
 * there anyway.
 */
#include "store_check.hpp"

#include <gtest/gtest.h>

#include "engine/prefs.hpp"

namespace salvo::testing {

StoreFile readStoreFile(const std::string& path, const char* vfs) {
    StoreFile out;
    sqlite3* db = nullptr;
    // Without the create flag a missing file fails to open instead of appearing as an empty store.
    // SQLite can hand back a handle even on failure, so it is closed there too.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, vfs) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_busy_timeout(db, 2000);
    out.opened = true;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        out.integrity = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    // If the table cannot be queried, values stays empty while opened is still true.
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (!k) continue;  // the store skips rows without a key too
            std::string key = k;
            switch (sqlite3_column_int(s, 1)) {
                case 0:
                    out.values[key] = PrefValue{sqlite3_column_int(s, 2)};
                    break;
                case 1:
                    out.values[key] = PrefValue{static_cast<float>(sqlite3_column_double(s, 2))};
                    break;
                default: {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                    out.values[key] = PrefValue{std::string(t ? t : "")};
                }
            }
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// Maps iterate in key order, so equal maps match pair by pair; the size check keeps ib from
// running past its end.
bool sameValues(const std::map<std::string, PrefValue>& a, const std::map<std::string, PrefValue>& b) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
        if (ia->first != ib->first || ia->second.value != ib->second.value) return false;
    return true;
}

std::string describeValues(const std::map<std::string, PrefValue>& v) {
    std::string out;
    for (const auto& [k, val] : v) out += k + "=" + formatPrefValue(val) + " ";
    return out;
}

CheckingBackend::CheckingBackend(std::string path, const char* vfs)
    : path_(std::move(path)), vfs_(vfs), inner_(std::make_unique<SqlitePrefBackend>(path_)) {
    // Read after inner_ is constructed, so anything its construction changes in the file belongs
    // to the baseline.
    durable_ = readStoreFile(path_, vfs_).values;
}

CheckingBackend::~CheckingBackend() = default;

bool CheckingBackend::save(const std::map<std::string, PrefValue>& changed) {
    bool ok = inner_->save(changed);
    std::map<std::string, PrefValue> after = durable_;
    // Changes add or replace keys and never remove one: {A:1, B:2} with {A:5, C:3} gives {A:5,
    // B:2, C:3}. A file holding {A:5, B:2} after a failed save is therefore a mix.
    for (const auto& [k, v] : changed) after[k] = v;
    StoreFile file = readStoreFile(path_, vfs_);
    if (ok) {
        ++tally->saved;
        EXPECT_TRUE(sameValues(file.values, after))
            << "saved, but the file holds " << describeValues(file.values);
    } else if (sameValues(file.values, durable_)) {
        ++tally->failedOld;
    } else if (sameValues(file.values, after)) {
        ++tally->failedNew;  // the commit reached the file; its last step reported the error
    } else {
        ++tally->mixed;
        ADD_FAILURE() << "a failed save left a mix: " << describeValues(file.values);
    }
    if (ok || sameValues(file.values, after)) durable_ = after;
    EXPECT_EQ(file.integrity, "ok");
    // Called last, so a fault armed here comes after this save has been checked.
    if (afterSave) afterSave(ok);
    return ok;
}

}  // namespace salvo::testing
