/*
 * Applies enable changes and gives components operations that can be called by name. Routines and
 * delayed calls are forwarded to the engine's services under this component's handle, which is
 * also what the bulk cancels select by. Named operations live in a map on the component itself.
 */
#include "engine/component.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace salvo {

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored, but no notification goes out for an inactive object or before
    // waking. A change of state needs object_ to be set, which is not yet so in a constructor.
    if (!object_->activeInHierarchy() || !woken_) return;
    if (on) {
        engine().notifyEnabled(*this);
    } else {
        engine().notifyDisabled(*this);
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (isDestroyPending() || !object_->activeInHierarchy()) {
        logWarning("object '" + object_->name() + "' is inactive or being destroyed: routine not started");
        return {};
    }
    return engine().routines().start(handle_, std::move(routine));
}

void Component::stopRoutine(RoutineHandle h) {
    engine().routines().stop(h);
}
void Component::stopAllRoutines() {
    engine().routines().stopAll(handle_);
}

// Defining a name again replaces its earlier function.
void Component::defineOperation(std::string name, std::function<void()> fn) {
    if (!operations_) operations_ = std::make_unique<Operations>();
    (*operations_)[std::move(name)] = std::move(fn);
}

bool Component::hasOperation(std::string_view operation) const {
    return operations_ && operations_->find(operation) != operations_->end();
}

bool Component::call(std::string_view operation) {
    // The default iterator only stands in when there is no map. It must not be compared, so the
    // next test checks operations_ first.
    auto it = operations_ ? operations_->find(operation) : Operations::iterator();
    if (!operations_ || it == operations_->end()) {
        logWarning("object '" + object_->name() + "' has no operation '" + std::string(operation) +
                   "' to call; define it with defineOperation in its component");
        return false;
    }
    auto fn = it->second;  // the call may redefine operations
    fn();
    return true;
}

// Whether the operation exists is not checked here, and the name is copied so the caller's view
// need not outlive the delay.
void Component::invoke(std::string_view operation, float delaySeconds) {
    engine().delayedCalls().schedule(handle_, std::string(operation), delaySeconds);
}

void Component::invokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds) {
    engine().delayedCalls().schedule(handle_, std::string(operation), delaySeconds, rateSeconds);
}

void Component::cancelInvoke(std::string_view operation) {
    engine().delayedCalls().cancel(handle_, operation);
}
void Component::cancelInvoke() {
    engine().delayedCalls().cancelAll(handle_);
}
bool Component::isInvoking(std::string_view operation) const {
    return engine().delayedCalls().isScheduled(handle_, operation);
}

}  // namespace salvo
