// Places a store cannot be saved in, each with what the player is told, the run's exit status (the
// game plays from memory and ends with the status of a run that saved nothing; a store held by
// another game is not played on), and whether the player's file is intact (its checksum before
// and after).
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

#include "engine/log.hpp"
#include "fault_vfs.hpp"
#include "runner/exit_status.hpp"
#include "runner/runner.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::testing {
namespace {

namespace fs = std::filesystem;

// A folder gives 1, a missing or unreadable file gives 0, and an empty file gives the starting
// value of h. The product wraps modulo 2^64, which unsigned arithmetic defines and the hash relies
// on.
uint64_t checksum(const fs::path& p) {  // FNV-1a of the file's bytes; 0 when there is no file
    if (fs::is_directory(p)) return 1;
    std::ifstream in(p, std::ios::binary);
    if (!in) return 0;
    uint64_t h = 1469598103934665603ull;
    // istreambuf_iterator hands over raw bytes, white space included, so every byte counts. The
    // cast to unsigned char keeps bytes above 127 from being sign-extended into the upper bits of
    // h.
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
        h = (h ^ static_cast<unsigned char>(*it)) * 1099511628211ull;
    return h;
}

// exitCode stays -1 when the child gave no usable report, so a crashed child cannot pass for a run
// that ended with 0.
struct Outcome {
    int exitCode = -1;
    std::string log;
};

// Plays one mission in a child process (as an ordinary user when asked: root may write anything).
Outcome playInChild(const std::string& store, bool asNobody, const std::function<void()>& before = {}) {
    // The pipe carries the child's report: the exit status on the first line, then the captured
    // log.
    int fd[2];
    if (::pipe(fd) != 0) std::abort();
    // Output still buffered here would be copied into the child by fork and could then be printed
    // twice.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fd[0]);
        // The group is changed before the user, because a process that has given up root may no
        // longer change its group. If either call fails the child leaves without a report, and the
        // parent returns the default Outcome.
        if (asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        std::string text;
        {
            // The capture lives only in this block, while text is declared outside it and survives
            // for the write below.
            LogCapture log;
            std::FILE* sink = std::fopen("/dev/null", "w");
            runner::RunOptions o;
            o.storePath = store;
            o.missions = 1;
            o.frameTime = 0.05f;
            o.quiet = true;
            o.out = o.err = sink;
            // The hook runs in the child just before play, so what it sets up never reaches the
            // parent or the cases that follow.
            if (before) before();
            int code = runner::runPlay(o).exitCode();
            for (const auto& l : log.lines()) text += l.text + "\n";
            text = std::to_string(code) + "\n" + text;
        }
        ssize_t ignored = ::write(fd[1], text.data(), text.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fd[1]);
    // The loop ends at end of file, which comes only when every write end is closed, hence the
    // close just above. Reading before waitpid matters too: a child with a long log would block on
    // a full pipe while the parent waited for it.
    std::string all;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd[0], buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
    ::close(fd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Outcome out;
    // A child killed by a signal, one that left with a non-zero status and one that wrote nothing
    // all give the default Outcome.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || all.empty()) return out;
    // A report of "0\nsaved\n" splits into exitCode 0 and the log "saved\n".
    out.exitCode = std::stoi(all.substr(0, all.find('\n')));
    out.log = all.substr(all.find('\n') + 1);
    return out;
}

// The log line that holds `fragment`.
std::string said(const std::string& log, const std::string& fragment) {
    // With the log "ab\ncd\n" and the fragment "d", at is 4, the newline before it is at 2, so
    // from is 3, and the result is "cd\n". The closing newline is kept, and the summary printed
    // for each case relies on it to end its line.
    size_t at = log.find(fragment);
    if (at == std::string::npos) return "(not said)\n";
    size_t from = log.rfind('\n', at);
    from = from == std::string::npos ? 0 : from + 1;
    return log.substr(from, log.find('\n', at) - from + 1);
}

// One place: make prepares it, inChild adds what must happen inside the playing process, and
// message is a fragment that the log must contain.
struct PlaceCase {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& store)> make;  // runs in the parent
    bool asNobody;
    std::function<void()> inChild;  // runs in the child before play
    int exitCode;
    const char* message;
};

// Each case gets a folder of its own and, where it needs a store, a copy of one good store. The
// file is measured after make and again after the run, so only what the run did to it can show as
// a difference.
TEST(StorePlaces, EachIsToldWithItsExitStatusAndThePlayersFileIsIntact) {
    TempDir prep;
    fs::path good = prep / "good.sqlite";
    ASSERT_EQ(playInChild(good.string(), false).exitCode, 0);  // a store the game made

    // Shared by the locking case, which sets it, and the loop below, which kills that process
    // after the run. It is positive only while such a process exists.
    pid_t holder = -1;
    // Assigned in the child's copy of memory, so the parent's pointer stays null and the parent's
    // own file access is not affected.
    FaultVfs* diskFull = nullptr;
    const PlaceCase cases[] = {
        {"full disk (every write: disk full)",
         [&](const fs::path&, const fs::path& s) { fs::copy_file(good, s); }, false,
         [&] {
             diskFull = new FaultVfs;  // lives until the child exits
             diskFull->arm(FaultOp::Write, 1, FaultVfs::Action::DiskFull, -1);
         },
         runner::kExitNotSaved, "database or disk is full"},
        {"read-only file",
         [&](const fs::path& d, const fs::path& s) {
             // mkdtemp creates the folder for its owner alone, so it is opened to 0755 to let the
             // ordinary user reach the store, whose mode 0444 then refuses writing.
             fs::copy_file(good, s);
             ::chmod(d.c_str(), 0755);
             ::chmod(s.c_str(), 0444);
         },
         true,
         {},
         runner::kExitNotSaved,
         "the file is read-only"},
        {"read-only folder, no store yet",
         [&](const fs::path& d, const fs::path&) { ::chmod(d.c_str(), 0555); },
         true,
         {},
         runner::kExitNotSaved,
         "nothing is saved this run"},
        {"read-only folder around a writable store",
         [&](const fs::path& d, const fs::path& s) {
             // The store itself may be written by anyone, but the 0555 folder lets no new file
             // appear beside it, such as a journal or a lock file.
             fs::copy_file(good, s);
             ::chmod(s.c_str(), 0666);
             ::chmod(d.c_str(), 0555);
         },
         true,
         {},
         runner::kExitNotSaved,
         "nothing is saved this run"},
        {"another game holds the store for the whole run",
         [&](const fs::path&, const fs::path& s) {
             fs::copy_file(good, s);
             // The holder sends one byte through this pipe once it has the lock. Without that
             // wait, play could start first and find the store free.
             int ready[2];
             ASSERT_EQ(::pipe(ready), 0);
             holder = ::fork();
             if (holder == 0) {
                 // The lock is taken on a separate file beside the store, so the store's bytes
                 // stay as copied. It lasts as long as the descriptor is open, which pause()
                 // ensures until the process is killed.
                 int fd = ::open((s.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
                 ::flock(fd, LOCK_EX);
                 char c = 1;
                 ssize_t ignored = ::write(ready[1], &c, 1);
                 (void)ignored;
                 ::pause();
                 ::_exit(0);
             }
             char c;
             ssize_t ignored = ::read(ready[0], &c, 1);
             (void)ignored;
             ::close(ready[0]);
             ::close(ready[1]);
         },
         false,
         {},
         runner::kExitNotSaved,
         "another game is playing on this store"},
        {"the store is a folder",
         [&](const fs::path&, const fs::path& s) { fs::create_directory(s); },
         false,
         {},
         runner::kExitNotSaved,
         "it is a folder"},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir place;
        fs::path store = place / "prefs.sqlite";
        c.make(place.path(), store);
        uint64_t before = checksum(store);
        // Existence is compared separately, because checksum gives 0 for an unreadable file as
        // well as for a missing one.
        bool existed = fs::exists(store);
        Outcome out = playInChild(store.string(), c.asNobody, c.inChild);
        // Killing the holder releases its lock, and waitpid keeps it from staying behind as a
        // zombie. The folder is then made writable again, since TempDir adds permissions only to
        // folders inside its own and could not empty a 0555 one.
        if (holder > 0) {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
            holder = -1;
        }
        ::chmod(place.path().c_str(), 0755);
        EXPECT_EQ(out.exitCode, c.exitCode) << out.log;
        EXPECT_NE(out.log.find(c.message), std::string::npos) << out.log;
        EXPECT_EQ(checksum(store), before) << "the player's file is intact";
        EXPECT_EQ(fs::exists(store), existed);
        std::printf("[ places   ] %-48s exit %d, file %s: %s", c.name, out.exitCode,
                    checksum(store) == before ? "intact" : "CHANGED", said(out.log, c.message).c_str());
    }
}

}  // namespace
}  // namespace salvo::testing
