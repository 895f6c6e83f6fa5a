#pragma once
// A fault-injecting SQLite VFS over the system's own, made the default while it lives: every store
// the code under test opens goes through it. It counts the reads, writes, syncs and locks of every
// file and fails (or stops the process at) the Nth one of a kind, the way SQLite's own I/O error
// tests do.
#include <sqlite3.h>

#include <atomic>
#include <string>

namespace salvo::testing {

enum class FaultOp { Read, Write, Sync, Lock, Count };
const char* faultOpName(FaultOp op);

class FaultVfs {
  public:
    enum class Action {
        None,
        Fail,      // the operation returns an I/O error
        DiskFull,  // a write returns "disk full"
        Kill,      // the process is stopped with SIGKILL before the operation
    };
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // From the `n`th operation of kind `op` counted from now (1 = the next one), `count` operations
    // of that kind fail (or the first one kills); count < 0: all of them until clear().
    void arm(FaultOp op, long n, Action action, long count = 1);
    void clear();
    long operations(FaultOp op) const { return done_[static_cast<int>(op)].load(); }
    long faultsInjected() const { return injected_.load(); }

    // Called by the VFS's file methods: what to do with one operation of kind `op`.
    Action next(FaultOp op);
    sqlite3_vfs* base() const { return base_; }

  private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* base_ = nullptr;
    std::atomic<long> done_[static_cast<int>(FaultOp::Count)]{};
    std::atomic<int> armedOp_{-1};
    std::atomic<long> from_{0}, left_{0};
    std::atomic<int> action_{0};
    std::atomic<long> injected_{0};
};

}  // namespace salvo::testing
