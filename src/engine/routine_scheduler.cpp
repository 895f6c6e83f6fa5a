/*
 * Drives coroutines through a list of entries kept in id order. Starting a routine runs it at once
 * to its first wait; afterSuspend then copies that wait into the entry, and the frame and
 * end-of-frame passes resume the entries whose wait is over. Stopping marks an entry dead, and
 * compact erases it after a pass. Routine code can start or stop routines while it runs, so
 * references into the list do not hold across a resume.
 */
#include "engine/routine_scheduler.hpp"

#include <algorithm>
#include <string>

#include "engine/log.hpp"
#include "engine/ref.hpp"
#include "engine/time.hpp"

namespace salvo {

namespace {
// Float game time accumulates rounding; a deadline this close counts as reached.
constexpr double kDeadlineSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // An ended routine has its handle cleared, so its frame is not destroyed a second time here.
    for (auto& e : entries_)
        if (e.coro) e.coro.destroy();
}

RoutineHandle RoutineScheduler::start(Handle owner, Routine routine) {
    Routine::Handle coro = routine.release();
    if (!coro) return {};
    return adopt(owner, coro);
}

RoutineHandle RoutineScheduler::adopt(Handle owner, Routine::Handle coro) {
    uint64_t id = nextId_++;
    entries_.push_back(Entry{id, owner, coro});
    resume(entries_.size() - 1);
    // The id is returned even if the routine already finished in this first resume; isRunning then
    // gives false.
    return RoutineHandle{id};
}

void RoutineScheduler::resume(size_t index) {
    ++depth_;
    entries_[index].running = true;
    entries_[index].coro.resume();
    Entry& e = entries_[index];  // resuming may have appended entries: index again
    e.running = false;
    // The routine was stopped while it ran; now that control is back here, its frame can be
    // destroyed.
    if (e.dead) {
        e.coro.destroy();
        e.coro = {};
    } else if (e.coro.done()) {
        // The promise has caught the exception, so it ends only this routine and does not break
        // off the pass.
        if (auto err = e.coro.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& ex) {
                logError(std::string("a routine stopped on an exception: ") + ex.what());
            } catch (...) {
                logError("a routine stopped on an unknown exception");
            }
        }
        e.coro.destroy();
        e.coro = {};
        e.dead = true;
    } else {
        afterSuspend(index);
    }
    --depth_;
}

void RoutineScheduler::afterSuspend(size_t index) {
    WaitState& w = entries_[index].coro.promise().wait;
    Entry& e = entries_[index];
    e.kind = w.kind;
    e.suspendedFrame = time_.frameCount();
    switch (w.kind) {
        case WaitKind::GameSeconds:
            e.deadline = time_.time() + w.seconds;
            break;
        case WaitKind::RealSeconds:
            e.deadline = time_.realtimeSinceStartup() + w.seconds;
            break;
        case WaitKind::Child: {
            // Ownership of the child's frame moves from the parent's awaiter to the scheduler, so
            // only one of them destroys it.
            Routine::Handle child = w.child ? w.child->release() : Routine::Handle{};
            e.childId = 0;
            if (child) {
                Handle owner = e.owner;
                uint64_t childId = nextId_;  // adopt() takes this id
                // Stored before adopt, which appends to entries_ and may move them, leaving e
                // dangling. The child runs to its first wait inside that call.
                entries_[index].childId = childId;
                adopt(owner, child);
            }
            break;
        }
        default:
            break;
    }
}

bool RoutineScheduler::ready(const Entry& e, bool endOfFrame) const {
    if (e.dead || e.running || !e.coro) return false;
    if (endOfFrame) return e.kind == WaitKind::EndOfFrame;
    // Timed, next-frame and condition waits need a later frame than the one they began in, so a
    // wait of 0 seconds still gives up the current frame.
    bool laterFrame = e.suspendedFrame < time_.frameCount();
    switch (e.kind) {
        case WaitKind::GameSeconds:
            return laterFrame && time_.time() + kDeadlineSlack >= e.deadline;
        case WaitKind::RealSeconds:
            return laterFrame && time_.realtimeSinceStartup() + kDeadlineSlack >= e.deadline;
        case WaitKind::NextFrame:
        case WaitKind::None:
            return laterFrame;
        case WaitKind::Until:
            return laterFrame && e.coro.promise().wait.condition && e.coro.promise().wait.condition();
        case WaitKind::Child: {
            const Entry* c = findEntry(e.childId);
            // A missing entry counts as finished, because compact may have erased the child
            // already. A child sits after its parent in the list, so one that runs to its end in a
            // frame pass lets the parent go on in the next such pass.
            return !c || c->dead;
        }
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::resumeFrame() { resumePass(false); }
void RoutineScheduler::resumeEndOfFrame() { resumePass(true); }

void RoutineScheduler::resumePass(bool endOfFrame) {
    // Routines started during the pass wait for the next one.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        // The owner is looked up before the wait is checked, so a routine does not resume once its
        // component is gone. An empty owner handle skips the lookup.
        if (e.owner && !detail::lookupComponent(e.owner)) {
            kill(e);
            continue;
        }
        // Do not use e after this call, as resume may reallocate the list.
        if (ready(e, endOfFrame)) resume(i);
    }
    compact();
}

void RoutineScheduler::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    // A coroutine must be suspended when it is destroyed, so a running one is only marked and
    // resume frees it.
    if (!e.running && e.coro) {
        e.coro.destroy();
        e.coro = {};
    }
}

void RoutineScheduler::stop(RoutineHandle h) {
    if (Entry* e = findEntry(h.id)) kill(*e);
}

void RoutineScheduler::stopAll(Handle owner) {
    for (auto& e : entries_)
        if (e.owner == owner) kill(e);
}

bool RoutineScheduler::isRunning(RoutineHandle h) const {
    const Entry* e = findEntry(h.id);
    return e && !e->dead;
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.dead; }));
}

RoutineScheduler::Entry* RoutineScheduler::findEntry(uint64_t id) {
    if (id == 0) return nullptr;
    // Entries are appended in id order, so a binary search finds one.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t v) { return e.id < v; });
    return (it != entries_.end() && it->id == id) ? &*it : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::findEntry(uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->findEntry(id);
}

void RoutineScheduler::compact() {
    // Erasing shifts entries, which would spoil the index held by a resume in progress.
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.running; });
}

}  // namespace salvo
