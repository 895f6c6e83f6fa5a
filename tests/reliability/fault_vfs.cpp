/*
 * Forwards SQLite's file calls to the system's VFS and, on the way, can turn a read, write, sync
 * or lock into an error or a kill. SQLite enters through the table that the constructor fills;
 * xOpen then pairs each file with a real one underneath. Before forwarding, the methods for the
 * four counted kinds ask next() through g_active, and an answer other than None goes to
 * injected(), so the real file is not touched. Counters and the armed fault are shared by the
 * files opened here, so a journal write counts like a database write. Those files must be closed
 * before the instance is destroyed.
 */
#include "fault_vfs.hpp"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace salvo::testing {

namespace {

FaultVfs* g_active = nullptr;  // the one live instance; its methods are reached through SQLite's C table

struct FaultFile {
    sqlite3_file base;  // must stay first: SQLite sees this struct as a sqlite3_file
    // Allocated in xOpen at the size the underlying VFS asks for, and freed in xClose.
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f)->real;
}

// The error an operation returns when it fails.
int injected(FaultOp op, FaultVfs::Action a) {
    // SIGKILL cannot be caught, so no handler or destructor runs and the files stay as the earlier
    // operations left them. The abort keeps this path from returning should raise fail.
    if (a == FaultVfs::Action::Kill) {
        std::raise(SIGKILL);
        std::abort();
    }
    switch (op) {
        case FaultOp::Read:
            return SQLITE_IOERR_READ;
        case FaultOp::Write:
            // Only a write can report a full disk; DiskFull armed for another kind gives that
            // kind's ordinary I/O error.
            return a == FaultVfs::Action::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        case FaultOp::Sync:
            return SQLITE_IOERR_FSYNC;
        default:
            return SQLITE_IOERR_LOCK;
    }
}

int xClose(sqlite3_file* f) {
    sqlite3_file* real = realOf(f);
    int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    std::free(real);
    return rc;
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    if (auto a = g_active->next(FaultOp::Read); a != FaultVfs::Action::None)
        return injected(FaultOp::Read, a);
    sqlite3_file* r = realOf(f);
    return r->pMethods->xRead(r, buf, n, off);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    // An injected failure writes none of the n bytes, so the fault is a write that never happened
    // and not a partial one.
    if (auto a = g_active->next(FaultOp::Write); a != FaultVfs::Action::None)
        return injected(FaultOp::Write, a);
    sqlite3_file* r = realOf(f);
    return r->pMethods->xWrite(r, buf, n, off);
}
// Truncation is neither counted nor failed, so it does not shift the number of the write a test
// arms.
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_file* r = realOf(f);
    return r->pMethods->xTruncate(r, size);
}
int xSync(sqlite3_file* f, int flags) {
    // The real sync is skipped on a fault, but writes already forwarded stay in the real file.
    if (auto a = g_active->next(FaultOp::Sync); a != FaultVfs::Action::None)
        return injected(FaultOp::Sync, a);
    sqlite3_file* r = realOf(f);
    return r->pMethods->xSync(r, flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    sqlite3_file* r = realOf(f);
    return r->pMethods->xFileSize(r, size);
}
int xLock(sqlite3_file* f, int level) {
    if (auto a = g_active->next(FaultOp::Lock); a != FaultVfs::Action::None)
        return injected(FaultOp::Lock, a);
    sqlite3_file* r = realOf(f);
    return r->pMethods->xLock(r, level);
}
int xUnlock(sqlite3_file* f, int level) {
    sqlite3_file* r = realOf(f);
    return r->pMethods->xUnlock(r, level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    sqlite3_file* r = realOf(f);
    return r->pMethods->xCheckReservedLock(r, out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    sqlite3_file* r = realOf(f);
    return r->pMethods->xFileControl(r, op, arg);
}
int xSectorSize(sqlite3_file* f) {
    sqlite3_file* r = realOf(f);
    return r->pMethods->xSectorSize(r);
}
int xDeviceCharacteristics(sqlite3_file* f) {
    sqlite3_file* r = realOf(f);
    return r->pMethods->xDeviceCharacteristics(r);
}

// Version 1 methods only: no shared memory (the store does not use WAL) and no memory mapping.
const sqlite3_io_methods kMethods = {1,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

int xOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    sqlite3_vfs* base = static_cast<FaultVfs*>(vfs->pAppData)->base();
    auto* ff = reinterpret_cast<FaultFile*>(f);
    // SQLite calls xClose after a failed open if pMethods is set. Null until the real file is open
    // keeps it from closing and freeing that file a second time.
    ff->base.pMethods = nullptr;
    // Zeroed memory leaves the real pMethods null unless the underlying open sets it, which the
    // checks here and in xClose rely on.
    ff->real = static_cast<sqlite3_file*>(std::calloc(1, static_cast<size_t>(base->szOsFile)));
    if (!ff->real) return SQLITE_NOMEM;
    int rc = base->xOpen(base, name, ff->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // A failed open may still have set pMethods, and SQLite's contract then requires a close
        // before the memory goes.
        if (ff->real->pMethods) ff->real->pMethods->xClose(ff->real);
        std::free(ff->real);
        ff->real = nullptr;
        return rc;
    }
    ff->base.pMethods = &kMethods;
    return SQLITE_OK;
}

}  // namespace

const char* faultOpName(FaultOp op) {
    switch (op) {
        case FaultOp::Read:
            return "read";
        case FaultOp::Write:
            return "write";
        case FaultOp::Sync:
            return "sync";
        case FaultOp::Lock:
            return "lock";
        default:
            return "?";
    }
}

FaultVfs::FaultVfs() {
    if (g_active) std::abort();  // one at a time: it is the process's default VFS while it lives
    // Looked up before registering below; afterwards the default would be this VFS and every call
    // would forward to itself.
    base_ = sqlite3_vfs_find(nullptr);
    vfs_.iVersion = 1;
    vfs_.szOsFile = sizeof(FaultFile);
    // SQLite sizes its path buffers from this, and the underlying xFullPathname fills them.
    vfs_.mxPathname = base_->mxPathname;
    vfs_.zName = "salvo-fault";
    // The table's functions are plain C pointers without captures, so they find the instance here.
    // Each passes the underlying VFS, not this one, as the first argument because that code
    // expects its own struct.
    vfs_.pAppData = this;
    vfs_.xOpen = xOpen;
    vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int sync) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xDelete(b, name, sync);
    };
    vfs_.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xAccess(b, name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int n, char* out) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xFullPathname(b, name, n, out);
    };
    vfs_.xDlOpen = [](sqlite3_vfs* vfs, const char* name) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xDlOpen(b, name);
    };
    vfs_.xDlError = [](sqlite3_vfs* vfs, int n, char* out) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        b->xDlError(b, n, out);
    };
    vfs_.xDlSym = [](sqlite3_vfs* vfs, void* h, const char* sym) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xDlSym(b, h, sym);
    };
    vfs_.xDlClose = [](sqlite3_vfs* vfs, void* h) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        b->xDlClose(b, h);
    };
    vfs_.xRandomness = [](sqlite3_vfs* vfs, int n, char* out) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xRandomness(b, n, out);
    };
    vfs_.xSleep = [](sqlite3_vfs* vfs, int us) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xSleep(b, us);
    };
    vfs_.xCurrentTime = [](sqlite3_vfs* vfs, double* out) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xCurrentTime(b, out);
    };
    vfs_.xGetLastError = [](sqlite3_vfs* vfs, int n, char* out) {
        sqlite3_vfs* b = static_cast<FaultVfs*>(vfs->pAppData)->base();
        return b->xGetLastError(b, n, out);
    };
    // Set before registering, since a file opened through the new default needs it at its first
    // counted operation.
    g_active = this;
    sqlite3_vfs_register(&vfs_, 1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    g_active = nullptr;
}

// Turns the relative n into an absolute operation number. With 5 writes done, arming write 3 with
// count 2 sets from_ to 8: writes 6 and 7 pass, 8 and 9 fail, 10 passes.
void FaultVfs::arm(FaultOp op, long n, Action action, long count) {
    // Disarmed first and armed again last, so a next() that sees the new kind also sees the new
    // range and action.
    armedOp_ = -1;
    from_ = operations(op) + n;
    left_ = count;
    action_ = static_cast<int>(action);
    armedOp_ = static_cast<int>(op);
}

void FaultVfs::clear() {
    armedOp_ = -1;
}

FaultVfs::Action FaultVfs::next(FaultOp op) {
    // Each operation is counted, whether armed or not and whether it then fails or not, so
    // operations() gives a stable base for arm().
    long index = ++done_[static_cast<int>(op)];
    if (armedOp_.load() != static_cast<int>(op) || index < from_.load()) return Action::None;
    long left = left_.load();
    if (left == 0) return Action::None;
    // A negative count is left as it is and so never runs out; a positive one falls to 0, after
    // which operations pass again.
    if (left > 0) left_ = left - 1;
    ++injected_;
    return static_cast<Action>(action_.load());
}

}  // namespace salvo::testing
