// The preference store: kinds, the SQLite file across processes, the per-frame commit, bad files,
// files that are not ours, stores that cannot be written, and two programs on one store.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/sqlite_prefs.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/temp_dir.hpp"

namespace salvo {
namespace {

namespace fs = std::filesystem;

// Each test works on one store path in a temporary folder of its own. `open` goes through the
// store's own code, while `sql`, `applicationId`, `bytes` and `listing` look at the file from
// outside, so a test can compare what the store reports with what is on disk.
class StoreFile : public ::testing::Test {
  protected:
    void SetUp() override {
        setLogToStderr(false);
        path = (dir / "prefs.sqlite").string();
    }
    void TearDown() override { setLogToStderr(true); }
    // Makes a new store on the same path with each call. Tests close the previous one first, so
    // the values they then read come from the file and not from memory.
    std::unique_ptr<PrefStore> open() {
        return std::make_unique<PrefStore>(std::make_unique<SqlitePrefBackend>(path));
    }
    // Runs `body` in a child process and waits for it.
    template <class F>
    int inChild(F body) {
        pid_t pid = ::fork();
        if (pid == 0) {
            // `body` may end the process with an exit code of its own; returning from it counts as
            // 0. Both ways use `_exit`, which skips destructors and exit handlers, so the child's
            // copy of the fixture is not torn down.
            body();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child killed by a signal gives -1, which no normal exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Runs `sql` on the file with a plain connection (another program, or an older game).
    void sql(const std::string& text) {
        sqlite3* db = nullptr;
        // Creates the database if the file is missing. A failed ASSERT leaves just this helper,
        // and the calling test goes on.
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &err);
        EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "") << " in " << text;
        // SQLite allocated the message, so SQLite has to free it; a null pointer is accepted.
        sqlite3_free(err);
        sqlite3_close(db);
    }
    int applicationId() {
        sqlite3* db = nullptr;
        // Opened read-only, so that looking at the mark can neither create the file nor change it.
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &q, nullptr);
        // A database that was never given an id reports 0; -1 means the query returned no row.
        int id = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : -1;
        sqlite3_finalize(q);
        sqlite3_close(db);
        return id;
    }
    // Takes the whole file for exact comparison. A missing file gives an empty string.
    static std::string bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The names in the test's folder, sorted.
    std::vector<std::string> listing() {
        std::vector<std::string> out;
        // Goes into subfolders and lists every entry, so a stray lock file, journal or moved-aside
        // copy shows up in a comparison.
        for (auto& e : fs::recursive_directory_iterator(dir.path()))
            out.push_back(fs::relative(e.path(), dir.path()).string());
        // Directory iteration has no fixed order, so the names are sorted before tests compare
        // them.
        std::sort(out.begin(), out.end());
        return out;
    }
    testing::TempDir dir;
    std::string path;
};

TEST_F(StoreFile, KindsFallbacksAndOddKeys) {
    auto s = open();
    s->setInt("TotalCoins", 1000);
    s->setFloat("Sensitivity", 0.3f);
    // The quotes and the semicolon would end a statement built by pasting the text in. The value
    // has to come back unchanged after the file is reopened.
    s->setString("name", "it's \"quoted\"; DROP TABLE prefs; --");
    EXPECT_EQ(s->getFloat("TotalCoins", -1.0f), -1.0f) << "an int key read as float gives the fallback";
    EXPECT_EQ(s->getInt("Sensitivity", 7), 7);
    EXPECT_EQ(s->getInt("absent"), 0);
    EXPECT_EQ(s->getFloat("absent"), 0.0f);
    EXPECT_TRUE(s->commit());
    // Closes the store before the next open, so the checks below read the file.
    s.reset();
    s = open();
    EXPECT_EQ(s->getInt("TotalCoins"), 1000);
    // Compared exactly: the float has to survive storage without any rounding.
    EXPECT_EQ(s->getFloat("Sensitivity"), 0.3f);
    EXPECT_EQ(s->getString("name"), "it's \"quoted\"; DROP TABLE prefs; --");
    s->setFloat("TotalCoins", 2.5f);  // rewriting with another kind changes the kind
    EXPECT_EQ(s->getInt("TotalCoins", -1), -1);
    EXPECT_EQ(s->getFloat("TotalCoins"), 2.5f);
}

TEST_F(StoreFile, PersistsAcrossTwoProcesses) {
    // The child leaves through `_exit` right after `commit`, so the store's destructor does not
    // run. What the parent reads has to have reached the file through the commit alone.
    int rc = inChild([&] {
        auto s = open();
        s->setInt("PassedLevels", 7);
        s->setFloat("Sensitivity", 0.45f);
        ::_exit(s->commit() ? 0 : 3);
    });
    ASSERT_EQ(rc, 0);
    auto s = open();
    EXPECT_EQ(s->getInt("PassedLevels"), 7);
    EXPECT_EQ(s->getFloat("Sensitivity"), 0.45f);
}

// A reward writes coins and the unlock in the same frame; the process dies between the two.
struct Reward : Component {
    bool crashAfterCoins = false;
    void frameStep() override {
        auto& p = engine().prefs();
        p.setInt("TotalCoins", p.getInt("TotalCoins") + 500);
        // At this point the coins are set in memory and the frame has not ended, so nothing has
        // been committed.
        if (crashAfterCoins) ::_exit(0);
        p.setInt("PassedLevels", p.getInt("PassedLevels") + 1);
        // Pays once; another frame would add another 500.
        setEnabled(false);
    }
};

TEST_F(StoreFile, OneFramesWritesCommitTogether) {
    auto runFrame = [&](bool crash) {
        // The engine is built inside the child, so `_exit` ends a whole game and the parent keeps
        // no connection to the file.
        return inChild([&] {
            EngineConfig cfg;
            cfg.prefs = std::make_unique<SqlitePrefBackend>(path);
            Engine e(std::move(cfg));
            e.createObject("r").addComponent<Reward>()->crashAfterCoins = crash;
            // The child exits straight after this step without destroying the engine, so the
            // values have to be saved by the step itself.
            e.step();
            ::_exit(0);
        });
    };
    ASSERT_EQ(runFrame(true), 0);
    {
        // The inner block closes this store before the next child opens the same file.
        auto s = open();
        EXPECT_FALSE(s->hasKey("TotalCoins")) << "a crash mid-frame stores nothing of that frame";
        EXPECT_FALSE(s->hasKey("PassedLevels"));
    }
    ASSERT_EQ(runFrame(false), 0);
    auto s = open();
    // 500 and not 1000: the run that crashed left no coins for this one to add to.
    EXPECT_EQ(s->getInt("TotalCoins"), 500);
    EXPECT_EQ(s->getInt("PassedLevels"), 1);
}

TEST_F(StoreFile, DamagedFileIsMovedAsideNotDeleted) {
    {
        std::ofstream f(path, std::ios::binary);
        f << "this is not a database, it is the user's file";
    }
    // Declared before the backend because the line about the damaged file is logged while the
    // backend opens.
    LogCapture log;
    auto backend = std::make_unique<SqlitePrefBackend>(path);
    // `PrefStore` takes over the backend, so this plain pointer is good only while `s` lives.
    SqlitePrefBackend* raw = backend.get();
    PrefStore s(std::move(backend));
    // After moving the damaged file away, the backend has opened a new store on the same path,
    // which is why the commit below succeeds.
    ASSERT_TRUE(raw->isOpen());
    ASSERT_FALSE(raw->movedAsidePath().empty());
    std::ifstream moved(raw->movedAsidePath());
    std::string content((std::istreambuf_iterator<char>(moved)), {});
    EXPECT_EQ(content, "this is not a database, it is the user's file");
    EXPECT_TRUE(log.contains("is not a readable preference store; moved it aside to"));
    EXPECT_FALSE(s.hasKey("FirstTime")) << "starts from first-run values";
    s.setInt("FirstTime", 1);
    EXPECT_TRUE(s.commit());
}

TEST_F(StoreFile, UnknownStoredKindReadsAbsentAndStaysInTheFile) {
    {
        auto s = open();
        // This first commit creates the `prefs` table and gives it a good row, so the rows added
        // below are the only odd ones.
        s->setInt("TotalCoins", 10);
        s->commit();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Kind 9 is not one the store knows. Kind 0 is an int, but 99999999999 is above the 32-bit
    // maximum of 2147483647. One row fails on its kind, the other on its range.
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('Weird', 9, 'x'), ('Huge', 0, 99999999999)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    LogCapture log;
    auto s = open();
    EXPECT_EQ(s->getInt("TotalCoins"), 10);
    EXPECT_FALSE(s->hasKey("Weird"));
    EXPECT_FALSE(s->hasKey("Huge"));
    EXPECT_EQ(log.count("holds a value of an unknown kind or range"), 2);
    // Saves an unrelated key, because a save that rewrote the whole table from memory would drop
    // the two rows the store skipped.
    s->setInt("Other", 1);
    s->commit();
    s.reset();
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    // Counted over a plain connection, since the store itself reports these keys as absent.
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs WHERE key IN ('Weird', 'Huge')", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(q, 0), 2) << "nothing is deleted";
    sqlite3_finalize(q);
    sqlite3_close(db);
}

TEST(StoreMemory, FailedSaveIsKeptAndRetried) {
    setLogToStderr(false);
    LogCapture log;
    auto backend = std::make_unique<MemoryPrefBackend>();
    // Kept so that the test can switch failures on and off and look at what was stored after
    // `PrefStore` has taken the backend.
    MemoryPrefBackend* raw = backend.get();
    PrefStore s(std::move(backend));
    raw->failSaves = true;
    s.setInt("TotalCoins", 5);
    EXPECT_FALSE(s.commit());
    EXPECT_TRUE(log.contains("could not save 1 changed values"));
    raw->failSaves = false;
    // No value is set between the two commits, so the 5 has to be still waiting from the failed
    // one.
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(std::get<int>(raw->stored["TotalCoins"].value), 5);
    setLogToStderr(true);
}

TEST(StoreFormat, FloatsInShortestRoundTripForm) {
    EXPECT_EQ(formatFloat(0.3f), "0.3");
    EXPECT_EQ(formatFloat(1.0f), "1");
    // As floats, 0.1 + 0.2 rounds to the same value as 0.3f, so the shortest text that reads back
    // exactly is "0.3".
    EXPECT_EQ(formatFloat(0.1f + 0.2f), "0.3");
    EXPECT_EQ(formatFloat(1e-7f), "1e-07");
}

// A store that cannot be written plays from memory: the open says so, every commit fails, and
// the failure is logged once however many frames commit.
TEST_F(StoreFile, UnwritablePlacesAreReportedOnceAndSavingFails) {
    struct Case {
        std::string name, path;
        PrefOpenStatus status;
    };
    // The first case uses this folder as the store's path; the listing at the end checks that no
    // case left anything in it or beside it.
    fs::create_directories(dir / "folder");
    std::vector<Case> cases = {
        {"a folder", (dir / "folder").string(), PrefOpenStatus::NotAFile},
        {"a file in /proc", "/proc/salvo-prefs.sqlite", PrefOpenStatus::Unwritable},
        {"under a folder that cannot be made", "/proc/salvo-missing/prefs.sqlite",
         PrefOpenStatus::Unwritable},
        {"a device", "/dev/null", PrefOpenStatus::NotAFile},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the line counts from 0.
        LogCapture log;
        PrefStore s(std::make_unique<SqlitePrefBackend>(c.path));
        EXPECT_EQ(s.openStatus(), c.status) << c.name;
        EXPECT_FALSE(s.savingFailed()) << c.name << ": nothing has failed before a commit";
        for (int frame = 0; frame < 100; ++frame) {
            // The value changes in each frame, so each commit has something to save and fails
            // anew. 100 failures must still give one log line.
            s.setInt("TotalCoins", frame);
            EXPECT_FALSE(s.commit()) << c.name;
        }
        EXPECT_TRUE(s.savingFailed()) << c.name;
        EXPECT_EQ(s.getInt("TotalCoins"), 99) << c.name << ": the run goes on in memory";
        EXPECT_EQ(log.count("could not save"), 1) << c.name;
        EXPECT_EQ(log.count("preference store '" + c.path + "'"), 2) << c.name << ": the open and one save";
    }
    EXPECT_EQ(listing(), std::vector<std::string>{"folder"})
        << "no lock file beside the folder, nothing in it";
}

// A read-only file is still read (its progress is played) but nothing is saved, and it is not touched.
TEST_F(StoreFile, ReadOnlyFileIsReadButNotWritten) {
    {
        // Creates the store while it can still be written, and closes it before its mode changes.
        auto s = open();
        s->setInt("TotalCoins", 4321);
        ASSERT_TRUE(s->commit());
    }
    std::string before = bytes(path);
    // Root may write any file; a child that is not root sees the file as others do.
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(path.c_str(), 0444);
    int rc = inChild([&] {
        // The group goes first: once the process has given up root as its user, it may no longer
        // change its group. The folder's mode of 0755 lets the new user still reach the file.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
        LogCapture log;
        PrefStore s(std::make_unique<SqlitePrefBackend>(path));
        // The child reports through exit codes, because a failed EXPECT would be recorded only in
        // its own copy of the test state. Unwritable does not mean unread: the next check needs
        // the stored 4321.
        if (s.openStatus() != PrefOpenStatus::Unwritable) ::_exit(11);
        if (s.getInt("TotalCoins") != 4321) ::_exit(12);
        for (int frame = 0; frame < 50; ++frame) {
            s.setInt("TotalCoins", frame);
            if (s.commit()) ::_exit(13);
        }
        if (!s.savingFailed()) ::_exit(14);
        if (log.count("could not save") != 1 || !log.contains("the file is read-only")) ::_exit(15);
        ::_exit(0);
    });
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(rc, 0) << "10 setuid, 11 status, 12 not read, 13 saved, 14 not failed, 15 log";
    EXPECT_EQ(bytes(path), before);
}

TEST(StoreMemory, AFailureIsLoggedOnceAndAgainOnlyAfterARecovery) {
    setLogToStderr(false);
    LogCapture log;
    auto backend = std::make_unique<MemoryPrefBackend>();
    MemoryPrefBackend* raw = backend.get();
    PrefStore s(std::move(backend));
    // Stands for `n` frames of a game, with one set and one commit in each.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            s.setInt("Frame", i);
            s.commit();
        }
    };
    raw->failSaves = true;
    frames(30);
    EXPECT_TRUE(s.savingFailed());
    EXPECT_EQ(log.count("could not save"), 1);
    raw->failSaves = false;
    frames(1);
    EXPECT_FALSE(s.savingFailed());
    EXPECT_EQ(log.count("saving works again"), 1);
    frames(30);
    raw->failSaves = true;
    frames(30);
    EXPECT_TRUE(s.savingFailed());
    // 60 failed commits in two stretches give 2 lines, one per stretch. The successful commits in
    // between are what allow the second.
    EXPECT_EQ(log.count("could not save"), 2);
    setLogToStderr(true);
}

// Only our files are written. Another program's SQLite file, or a "prefs" table of another shape,
// is reported and left exactly as it was; the run keeps its progress in memory.
TEST_F(StoreFile, FilesThatAreNotOursAreLeftUntouched) {
    struct Case {
        const char* name;
        const char* setup;
        const char* why;
    };
    // Each setup has one thing wrong: a foreign table alone, the right table name with other
    // columns, our table with a stranger beside it, and our table under another id. The id 1234 is
    // 0x4d2, which the log pads to eight digits.
    const Case cases[] = {
        {"another program's database",
         "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"
         "INSERT INTO notes (body) VALUES ('keep me')",
         "another application's table 'notes'"},
        {"a prefs table of another shape",
         "CREATE TABLE prefs (name TEXT, value INTEGER);"
         "INSERT INTO prefs VALUES ('TotalCoins', 5)",
         "is not of the known shape"},
        {"our table beside another program's",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "CREATE TABLE extra (x)",
         "another application's table 'extra'"},
        {"another application's id",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "PRAGMA application_id = 1234",
         "application id 0x000004d2"},
    };
    for (const Case& c : cases) {
        // The next setup creates its tables anew, so the file of the case before has to go.
        fs::remove(path);
        sql(c.setup);
        std::string before = bytes(path);
        LogCapture log;
        {
            // The inner block closes the store before the file is compared, so anything written on
            // closing would show as well.
            PrefStore s(std::make_unique<SqlitePrefBackend>(path));
            EXPECT_EQ(s.openStatus(), PrefOpenStatus::Foreign) << c.name;
            // Rows are not taken from a foreign file even when its `prefs` table has the right
            // shape or holds a familiar key.
            EXPECT_TRUE(s.all().empty()) << c.name;
            s.setInt("FirstTime", 1);
            EXPECT_FALSE(s.commit()) << c.name << ": the game does not pretend to save";
            EXPECT_TRUE(s.savingFailed()) << c.name;
        }
        EXPECT_TRUE(log.contains("it is not a salvo preference store")) << c.name;
        EXPECT_TRUE(log.contains(c.why)) << c.name;
        EXPECT_EQ(bytes(path), before) << c.name;
        EXPECT_EQ(listing(), std::vector<std::string>{"prefs.sqlite"})
            << c.name << ": nothing moved or added";
    }
}

// Our stores are marked; one from before the mark is still ours and is marked when written.
TEST_F(StoreFile, NewStoresAreMarkedAndOlderOnesStamped) {
    {
        auto s = open();
        EXPECT_EQ(s->openStatus(), PrefOpenStatus::Ok);
    }
    // No value was set or committed above; opening a new store is enough to mark it.
    EXPECT_EQ(applicationId(), kStoreApplicationId);
    fs::remove(path);
    // An unmarked store is one with the table in the right shape and no application id, which
    // SQLite then reports as 0.
    sql("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES ('TotalCoins', 0, 2500)");
    EXPECT_EQ(applicationId(), 0);
    {
        // Uses the backend directly, without a `PrefStore` over it; `load` returns the rows by
        // key.
        SqlitePrefBackend reader(path, {.readOnly = true});
        EXPECT_EQ(reader.openStatus(), PrefOpenStatus::Ok);
        EXPECT_EQ(std::get<int>(reader.load().at("TotalCoins").value), 2500);
    }
    EXPECT_EQ(applicationId(), 0) << "reading does not stamp";
    // Opening for writing stamps the file by itself. No value is set before the id is checked, and
    // the old coins have to survive the stamping.
    auto s = open();
    EXPECT_EQ(s->openStatus(), PrefOpenStatus::Ok);
    EXPECT_EQ(s->getInt("TotalCoins"), 2500);
    EXPECT_EQ(applicationId(), kStoreApplicationId);
}

// A row without a key (a table made without NOT NULL) is skipped; the rest is read; nothing moves.
TEST_F(StoreFile, ARowWithoutAKeyIsSkippedNotFatal) {
    // SQLite accepts NULL in a text primary key unless the column says NOT NULL, so such a row can
    // exist. This looser table still counts as ours. The key with a line break is odd but valid,
    // so 2 of the 3 rows are read.
    sql("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value);"
        "INSERT INTO prefs VALUES (NULL, 0, 5), ('TotalCoins', 0, 10), ('Line\nBreak', 2, 'x')");
    // The read-only pass goes first, so it meets the file exactly as `sql` left it, before the
    // writing pass has opened it.
    for (bool readOnly : {true, false}) {
        LogCapture log;
        SqlitePrefBackend b(path, {.readOnly = readOnly});
        EXPECT_EQ(b.openStatus(), PrefOpenStatus::Ok) << readOnly;
        auto values = b.load();
        EXPECT_EQ(values.size(), 2u) << readOnly;
        EXPECT_EQ(std::get<int>(values.at("TotalCoins").value), 10) << readOnly;
        EXPECT_EQ(log.count("1 stored rows have no key; they are skipped and left in the file"), 1)
            << readOnly;
        EXPECT_TRUE(b.movedAsidePath().empty());
    }
}

// Reading only: a missing store stays missing (no folders either), a damaged one stays as it is.
TEST_F(StoreFile, ReadingOnlyCreatesAndChangesNothing) {
    std::string missing = (dir / "a" / "b" / "prefs.sqlite").string();
    {
        LogCapture log;
        SqlitePrefBackend b(missing, {.readOnly = true});
        EXPECT_EQ(b.openStatus(), PrefOpenStatus::Missing);
        EXPECT_TRUE(b.load().empty());
        // A read-only backend refuses the save by returning false, instead of creating the two
        // missing folders and the file.
        EXPECT_FALSE(b.save({{"TotalCoins", PrefValue{1}}}));
        EXPECT_TRUE(log.contains("there is no store here; nothing was created"));
    }
    EXPECT_TRUE(listing().empty());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the backend opens it.
    std::ofstream(path, std::ios::binary) << "not a database, the user's own file";
    {
        LogCapture log;
        SqlitePrefBackend b(path, {.readOnly = true});
        // The same sort of content is moved aside when the store is opened for writing. Read-only
        // it is just reported, and `movedAsidePath` has no part in it.
        EXPECT_EQ(b.openStatus(), PrefOpenStatus::Damaged);
        EXPECT_TRUE(log.contains("it is not a readable preference store; nothing was changed"));
    }
    EXPECT_EQ(listing(), std::vector<std::string>{"prefs.sqlite"});
    EXPECT_EQ(bytes(path), "not a database, the user's own file");
}

// Two games on one store: the second is refused while the first runs, and can start after it.
TEST_F(StoreFile, ASecondGameOnTheStoreIsRefusedWhileTheFirstRuns) {
    // The child tells the parent through `ready` that it holds the store, then waits on `release`.
    // These two hand-overs fix the order of events without any sleeping.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    // The fork comes before either process opens the store, because an SQLite connection must not
    // be carried across a fork.
    pid_t pid = ::fork();
    if (pid == 0) {
        PrefStore first(std::make_unique<SqlitePrefBackend>(path));
        first.setInt("TotalCoins", 1000);
        char c = first.commit() && first.openStatus() == PrefOpenStatus::Ok ? 'y' : 'n';
        // Blocks here with the store open, so the parent's attempt falls between the two commits
        // of the first game.
        if (::write(ready[1], &c, 1) != 1 || ::read(release[0], &c, 1) != 1) ::_exit(2);
        // Saving has to go on working after another game was turned away.
        first.setInt("TotalCoins", 1500);
        ::_exit(first.commit() ? 0 : 3);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    {
        LogCapture log;
        PrefStore second(std::make_unique<SqlitePrefBackend>(path));
        EXPECT_EQ(second.openStatus(), PrefOpenStatus::InUse);
        EXPECT_TRUE(heldElsewhere(second.openStatus()));
        EXPECT_TRUE(log.contains("another game is playing on this store"));
        EXPECT_TRUE(log.contains("wait for that game to end, or play on another store file"));
        // The refused store still takes values in memory. 99 must not reach the file, which is
        // checked against the final 1500.
        second.setInt("TotalCoins", 99);
        EXPECT_FALSE(second.commit());
        // Reading while the game runs is fine.
        SqlitePrefBackend reader(path, {.readOnly = true});
        EXPECT_EQ(reader.openStatus(), PrefOpenStatus::Ok);
    }
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
    // The first game left through `_exit` without closing its store, so its lock has to end with
    // the process.
    auto after = open();
    EXPECT_EQ(after->openStatus(), PrefOpenStatus::Ok) << "the lock goes with its game";
    EXPECT_EQ(after->getInt("TotalCoins"), 1500) << "the refused game wrote nothing";
}

// Another program holding the file's exclusive lock: the open waits a bounded time, then says so.
TEST_F(StoreFile, AnExclusiveLockElsewhereIsWaitedForThenReported) {
    { open(); }
    // The store opened and closed just above leaves the `prefs` table in the file, which the
    // child's INSERT needs.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // The transaction stays open while the child waits. It shuts out readers as well as
        // writers, so the read-only open below is Busy too.
        bool held = sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('x', 0, 1)", nullptr,
                                 nullptr, nullptr) == SQLITE_OK;
        char c = held ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1 || ::read(release[0], &c, 1) != 1) ::_exit(2);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    // A wait of 200 ms keeps the test short and is the 0.2 s named in the log line.
    for (bool readOnly : {false, true}) {
        LogCapture log;
        SqlitePrefBackend b(path, {.readOnly = readOnly, .busyWaitMs = 200});
        EXPECT_EQ(b.openStatus(), PrefOpenStatus::Busy) << readOnly;
        EXPECT_TRUE(heldElsewhere(b.openStatus()));
        EXPECT_TRUE(log.contains("another program kept it locked for 0.2 s")) << readOnly;
    }
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    ::waitpid(pid, nullptr, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
    EXPECT_EQ(open()->openStatus(), PrefOpenStatus::Ok);
}

// Another program locking the file while a game runs: the commit fails soon (the frame goes on),
// the values stay in memory, and the first commit after the lock is gone stores them.
TEST_F(StoreFile, ALockTakenDuringTheRunDelaysTheSaveAndLosesNothing) {
    // `go` is needed besides the other two pipes because here the lock must come after the parent
    // has opened its store. `ready` is used twice: once when the lock is held and once when it is
    // gone.
    int go[2], ready[2], release[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        char c = 0;
        if (::read(go[0], &c, 1) != 1) ::_exit(2);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        c = sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('x', 0, 1)", nullptr, nullptr,
                         nullptr) == SQLITE_OK
                ? 'y'
                : 'n';
        if (::write(ready[1], &c, 1) != 1 || ::read(release[0], &c, 1) != 1) ::_exit(2);
        // Undoes the insert, then closes. The second message is sent after both, so the parent
        // cannot try its commit while the lock is still there.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(::write(ready[1], "d", 1) == 1 ? 0 : 2);
    }
    LogCapture log;
    // Opened after the fork, so the child has no copy of this connection.
    auto s = open();
    ASSERT_EQ(s->openStatus(), PrefOpenStatus::Ok);
    char c = 0;
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    s->setInt("TotalCoins", 1700);
    EXPECT_FALSE(s->commit());
    EXPECT_TRUE(s->savingFailed());
    EXPECT_EQ(s->getInt("TotalCoins"), 1700);
    ASSERT_EQ(::write(release[1], "r", 1), 1);
    // Waits for the child's word that the lock is gone; without it the commit below could still
    // find the file locked.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::waitpid(pid, nullptr, 0);
    for (int fd : {go[0], go[1], ready[0], ready[1], release[0], release[1]}) ::close(fd);
    // Nothing has been set since the failure, so this commit has to store the 1700 still held in
    // memory. The store is then closed and reopened to read it from the file.
    EXPECT_TRUE(s->commit());
    EXPECT_FALSE(s->savingFailed());
    EXPECT_EQ(log.count("could not save 1 changed values (database is locked)"), 1);
    s.reset();
    EXPECT_EQ(open()->getInt("TotalCoins"), 1700);
}

TEST(StoreFormat, EscapedTextIsOneLineAndKeysCannotHoldTheSeparator) {
    // `key` says whether the text is escaped as a key, where `=` would be taken for the separator,
    // or as a value, where it may stand.
    struct Case {
        std::string text;
        bool key;
        std::string shown;
    };
    // Unescaped, the second key would print as two lines, the latter reading like a real
    // `TotalCoins` entry. Backslashes are doubled so that an escape cannot be confused with text
    // that looks like one. The length of 13 keeps the string from ending at its nul, and the UTF-8
    // bytes pass through unchanged.
    const Case cases[] = {
        {"TotalCoins", true, "TotalCoins"},
        {"a\nTotalCoins=999999", true, "a\\nTotalCoins\\x3d999999"},
        {"a=b", false, "a=b"},
        {"back\\slash\ttab\rcr", false, "back\\\\slash\\ttab\\rcr"},
        {std::string("nul\0bell\a"
                     "del\x7f",
                     13),
         false, "nul\\x00bell\\x07del\\x7f"},
        {"caf\xc3\xa9", true, "caf\xc3\xa9"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapePrefText(c.text, c.key), c.shown) << c.shown;
}

}  // namespace
}  // namespace salvo
