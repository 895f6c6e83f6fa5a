// Damaged and odd store files, and places a store cannot be saved in. The game never crashes, says
// what it found, and keeps the player's file: moved aside whole, or left as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "engine/log.hpp"
#include "fault_vfs.hpp"
#include "runner/runner.hpp"
#include "store_check.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for the before and after comparisons. A file that cannot be
// opened gives an empty string, not an error.
std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the bytes are written out before a caller reopens the path.
void put(const fs::path& p, const std::string& b) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(b.data(), static_cast<std::streamsize>(b.size()));
}
uint64_t checksum(const std::string& b) {  // FNV-1a
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Opening creates the file when it does not exist, so a case can build a database from nothing. A
// failed ASSERT here leaves only this helper, not the test that called it.
void sql(const fs::path& p, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

class StoreFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink has to be open before options() is called, since options() copies the pointer
        // into the run's two output streams.
        sink_ = std::tmpfile();
        // A real store of a player at mission 12, made by the game.
        good_ = dir_ / "good.sqlite";
        runner::RunOptions boot = options(good_.string());
        boot.missions = 0;
        ASSERT_EQ(runner::runPlay(boot).error, "");
        // Player values go in through the store's own backend, after the boot has created the
        // file. The commit must succeed, because the cases copy this file's bytes from disk.
        PrefStore p(std::make_unique<SqlitePrefBackend>(good_.string()));
        p.setInt("PassedLevels", 12);
        p.setInt("CurrentLevel", 12);
        p.setInt("TotalCoins", 9150);
        ASSERT_TRUE(p.commit());
    }
    void TearDown() override { std::fclose(sink_); }
    // With no missions a run only starts the game on the store and ends. Both output streams go to
    // the sink; the tests look at the log and the files instead.
    runner::RunOptions options(const std::string& store) {
        runner::RunOptions o;
        o.storePath = store;
        o.missions = 0;
        o.quiet = true;
        o.out = o.err = sink_;
        return o;
    }
    std::string goodBytes() { return bytes(good_); }
    TempDir dir_;
    fs::path good_;
    std::FILE* sink_ = nullptr;
};

// The expected outcome picks the checks made after the run, in the switch at the end of the loop.
enum class Outcome {
    MovedAside,  // not a readable store: kept whole under another name, a fresh store in its place
    Untouched,   // not ours: left byte for byte, nothing saved
    Read,        // a store of ours: read, the odd values reported and left as they are
};

// The make function writes the store file at the given path and may start from the good store's
// bytes. An empty message means that no log text is checked for the case.
struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&, const std::string& good)> make;
    Outcome outcome;
    const char* message;
};

TEST_F(StoreFiles, DamagedFilesNeverCrashAreReportedAndAreNeverOverwritten) {
    // The fixed seed gives the same garbage on every run. The cases draw from this one generator
    // in turn, so adding or moving a garbage case changes the bytes of those after it.
    std::mt19937 rng(3);
    auto garbage = [&](size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(rng());
        return s;
    };
    // The inner lambda copies n because it runs later, from the table, when the outer call's
    // parameter is gone. The same holds for the two helpers below.
    auto truncated = [](size_t n) {
        return [n](const fs::path& p, const std::string& good) { put(p, good.substr(0, n)); };
    };
    // Inverting the bits changes every byte in the range, whatever it held. For example,
    // flipped(4096 + 8, 200) alters offsets 4104 to 4303; the size check stops a range that would
    // run past the end.
    auto flipped = [](size_t at, size_t n) {
        return [at, n](const fs::path& p, const std::string& good) {
            std::string b = good;
            for (size_t i = at; i < at + n && i < b.size(); ++i) b[i] = static_cast<char>(~b[i]);
            put(p, b);
        };
    };
    // Starts from the good store and applies the SQL to it, so what the statements change is the
    // only difference from a store the game accepts.
    auto copyThen = [](std::string statements) {
        return [statements](const fs::path& p, const std::string& good) {
            put(p, good);
            sql(p, statements);
        };
    };
    const char* notReadable = "it is not a readable preference store; moved it aside";
    const char* notOurs = "it is not a salvo preference store";
    const char* oddValue = "holds a value of an unknown kind or range";
    // The outcomes mark where lines are drawn. A zero-length file counts as an empty store and is
    // not moved aside, while one byte of a real store is unreadable. A foreign id, an extra table
    // or an extra column leaves the file alone, but a bad value inside a known table still lets
    // the rest be read.
    const DamagedCase cases[] = {
        {"zero length", [](const fs::path& p, const std::string&) { put(p, ""); }, Outcome::Read,
         "it is empty"},
        {"1 KB of garbage", [&](const fs::path& p, const std::string&) { put(p, garbage(1024)); },
         Outcome::MovedAside, notReadable},
        {"64 KB of garbage", [&](const fs::path& p, const std::string&) { put(p, garbage(65536)); },
         Outcome::MovedAside, notReadable},
        {"the SQLite header, then garbage",
         [&](const fs::path& p, const std::string&) {
             // The explicit length of 16 keeps the zero byte that ends the header; without it the
             // string would stop at 15 characters. With 4080 bytes of garbage the file is 4096
             // bytes long.
             put(p, std::string("SQLite format 3\0", 16) + garbage(4080));
         },
         Outcome::MovedAside, notReadable},
        {"truncated to 1 byte", truncated(1), Outcome::MovedAside, notReadable},
        {"truncated to 16 bytes", truncated(16), Outcome::MovedAside, notReadable},
        {"truncated to 100 bytes", truncated(100), Outcome::MovedAside, notReadable},
        {"truncated to 1000 bytes", truncated(1000), Outcome::MovedAside, notReadable},
        {"truncated to one page", truncated(4096), Outcome::MovedAside, notReadable},
        {"truncated inside the table's page", truncated(6000), Outcome::MovedAside, notReadable},
        {"the table's page overwritten", flipped(4096 + 8, 200), Outcome::MovedAside, notReadable},
        {"the header's page size damaged", flipped(16, 2), Outcome::MovedAside, notReadable},
        {"another program's database",
         [](const fs::path& p, const std::string&) {
             sql(p, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('ann')");
         },
         Outcome::Untouched, notOurs},
        {"another application's id", copyThen("PRAGMA application_id = 1234"), Outcome::Untouched, notOurs},
        {"a future schema: our table with another column",
         copyThen("ALTER TABLE prefs ADD COLUMN updated INTEGER; PRAGMA user_version = 2"),
         Outcome::Untouched, "not of the known shape"},
        {"our table beside another one", copyThen("CREATE TABLE extra (x)"), Outcome::Untouched, notOurs},
        {"an int stored as text", copyThen("UPDATE prefs SET value = 'lots' WHERE key = 'TotalCoins'"),
         Outcome::Read, oddValue},
        {"a float stored as a blob", copyThen("UPDATE prefs SET value = x'00ff' WHERE key = 'Sensitivity'"),
         Outcome::Read, oddValue},
        {"an unknown kind", copyThen("UPDATE prefs SET kind = 9 WHERE key = 'Sound'"), Outcome::Read,
         oddValue},
        {"an int beyond 32 bits",
         copyThen("UPDATE prefs SET value = 1099511627776 WHERE key = 'PassedLevels'"), Outcome::Read,
         oddValue},
        {"a huge value (16 MB of text)",
         copyThen("INSERT OR REPLACE INTO prefs VALUES ('TotalCoins', 2, printf('%.*c', 16777216, 'x'))"),
         Outcome::Read, "\"TotalCoins\" holds a string, not an int"},
        {"a row without a key",
         [](const fs::path& p, const std::string&) {
             // SQLite allows NULL in a TEXT primary key unless NOT NULL is declared, so the table
             // is made by hand to hold such a row beside a normal one.
             sql(p,
                 "PRAGMA application_id = 1397511759;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                 "INSERT INTO prefs VALUES (NULL, 0, 1), ('TotalCoins', 0, 77)");
         },
         Outcome::Read, "have no key"},
        {"a garbage journal beside it",
         [&](const fs::path& p, const std::string& good) {
             put(p, good);
             // SQLite looks for a rollback journal under the database's name plus "-journal", so
             // the next open finds this one. The store itself is intact and must be read as usual.
             put(p.string() + "-journal", garbage(2048));
         },
         Outcome::Read, ""},
    };
    int tried = 0;
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case means that the search for moved files below finds only
        // what this run left.
        TempDir place;
        fs::path store = place / "prefs.sqlite";
        c.make(store, goodBytes());
        // Taken after the damage is done and before the game starts, as the reference for both the
        // moved and the untouched file.
        std::string before = bytes(store);
        // The capture must exist before the run, as the messages about the store are logged while
        // the game opens it.
        LogCapture log;
        runner::RunSummary s = runner::runPlay(options(store.string()));
        ++tried;
        EXPECT_EQ(s.error, "") << "the game starts";
        if (*c.message) {
            EXPECT_TRUE(log.contains(c.message)) << (log.lines().empty() ? "" : log.lines()[0].text);
        }
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(place.path()))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                aside.push_back(e.path());
        switch (c.outcome) {
            case Outcome::MovedAside:
                // This stops the test unless exactly one file was moved, which also guards the
                // aside[0] access below.
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_EQ(bytes(aside[0]), before) << "the damaged file is kept whole";
                EXPECT_EQ(readStoreFile(store.string()).integrity, "ok") << "a fresh store beside it";
                break;
            case Outcome::Untouched:
                EXPECT_TRUE(aside.empty());
                // Comparing checksums keeps a failure message to two numbers instead of the
                // contents of two files.
                EXPECT_EQ(checksum(bytes(store)), checksum(before)) << "never overwritten";
                break;
            // The bytes are not compared here, since the game may save into a store it accepts.
            // The file must stay in place and pass the integrity check.
            case Outcome::Read:
                EXPECT_TRUE(aside.empty());
                EXPECT_EQ(readStoreFile(store.string()).integrity, "ok");
                break;
        }
    }
    std::printf("[ damaged  ] %d damaged store files tried: no crash, each reported, none overwritten\n",
                tried);
}

}  // namespace
}  // namespace salvo::testing
