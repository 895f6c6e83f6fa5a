// The preference store: kinds, the SQLite file across processes, the per-frame commit, bad files.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sqlite_prefs.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

namespace fs = std::filesystem;

class StoreFile : public ::testing::Test {
  protected:
    void SetUp() override {
        setLogToStderr(false);
        dir = fs::temp_directory_path() / ("salvo-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite").string();
    }
    void TearDown() override {
        fs::remove_all(dir);
        setLogToStderr(true);
    }
    std::unique_ptr<PrefStore> open() {
        return std::make_unique<PrefStore>(std::make_unique<SqlitePrefBackend>(path));
    }
    // Runs `body` in a child process and waits for it.
    template <class F>
    int inChild(F body) {
        pid_t pid = ::fork();
        if (pid == 0) {
            body();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir;
    std::string path;
};

TEST_F(StoreFile, KindsFallbacksAndOddKeys) {
    auto s = open();
    s->setInt("TotalCoins", 1000);
    s->setFloat("Sensitivity", 0.3f);
    s->setString("name", "it's \"quoted\"; DROP TABLE prefs; --");
    EXPECT_EQ(s->getFloat("TotalCoins", -1.0f), -1.0f) << "an int key read as float gives the fallback";
    EXPECT_EQ(s->getInt("Sensitivity", 7), 7);
    EXPECT_EQ(s->getInt("absent"), 0);
    EXPECT_EQ(s->getFloat("absent"), 0.0f);
    EXPECT_TRUE(s->commit());
    s.reset();
    s = open();
    EXPECT_EQ(s->getInt("TotalCoins"), 1000);
    EXPECT_EQ(s->getFloat("Sensitivity"), 0.3f);
    EXPECT_EQ(s->getString("name"), "it's \"quoted\"; DROP TABLE prefs; --");
    s->setFloat("TotalCoins", 2.5f);  // rewriting with another kind changes the kind
    EXPECT_EQ(s->getInt("TotalCoins", -1), -1);
    EXPECT_EQ(s->getFloat("TotalCoins"), 2.5f);
}

TEST_F(StoreFile, PersistsAcrossTwoProcesses) {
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
        if (crashAfterCoins) ::_exit(0);
        p.setInt("PassedLevels", p.getInt("PassedLevels") + 1);
        setEnabled(false);
    }
};

TEST_F(StoreFile, OneFramesWritesCommitTogether) {
    auto runFrame = [&](bool crash) {
        return inChild([&] {
            EngineConfig cfg;
            cfg.prefs = std::make_unique<SqlitePrefBackend>(path);
            Engine e(std::move(cfg));
            e.createObject("r").addComponent<Reward>()->crashAfterCoins = crash;
            e.step();
            ::_exit(0);
        });
    };
    ASSERT_EQ(runFrame(true), 0);
    {
        auto s = open();
        EXPECT_FALSE(s->hasKey("TotalCoins")) << "a crash mid-frame stores nothing of that frame";
        EXPECT_FALSE(s->hasKey("PassedLevels"));
    }
    ASSERT_EQ(runFrame(false), 0);
    auto s = open();
    EXPECT_EQ(s->getInt("TotalCoins"), 500);
    EXPECT_EQ(s->getInt("PassedLevels"), 1);
}

TEST_F(StoreFile, DamagedFileIsMovedAsideNotDeleted) {
    {
        std::ofstream f(path, std::ios::binary);
        f << "this is not a database, it is the user's file";
    }
    LogCapture log;
    auto backend = std::make_unique<SqlitePrefBackend>(path);
    SqlitePrefBackend* raw = backend.get();
    PrefStore s(std::move(backend));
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
        s->setInt("TotalCoins", 10);
        s->commit();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('Weird', 9, 'x'), ('Huge', 0, 99999999999)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    LogCapture log;
    auto s = open();
    EXPECT_EQ(s->getInt("TotalCoins"), 10);
    EXPECT_FALSE(s->hasKey("Weird"));
    EXPECT_FALSE(s->hasKey("Huge"));
    EXPECT_EQ(log.count("holds a value of an unknown kind or range"), 2);
    s->setInt("Other", 1);
    s->commit();
    s.reset();
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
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
    MemoryPrefBackend* raw = backend.get();
    PrefStore s(std::move(backend));
    raw->failSaves = true;
    s.setInt("TotalCoins", 5);
    EXPECT_FALSE(s.commit());
    EXPECT_TRUE(log.contains("could not save 1 changed values"));
    raw->failSaves = false;
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(std::get<int>(raw->stored["TotalCoins"].value), 5);
    setLogToStderr(true);
}

TEST(StoreFormat, FloatsInShortestRoundTripForm) {
    EXPECT_EQ(formatFloat(0.3f), "0.3");
    EXPECT_EQ(formatFloat(1.0f), "1");
    EXPECT_EQ(formatFloat(0.1f + 0.2f), "0.3");
    EXPECT_EQ(formatFloat(1e-7f), "1e-07");
}

}  // namespace
}  // namespace salvo
