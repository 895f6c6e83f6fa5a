/*
 * Getters read one map of current values, while setters go through write, which also copies the
 * value into a second map of changes. commit hands that second map to the backend as one batch and
 * empties it only on success, so after a failure later writes join the waiting batch and the
 * newest value of a key wins. The text functions at the end don't touch the store.
 */
#include "engine/prefs.hpp"

#include <charconv>

#include "engine/log.hpp"

namespace salvo {

bool MemoryPrefBackend::save(const std::map<std::string, PrefValue>& changed) {
    if (failSaves) return false;
    for (auto& [k, v] : changed) stored[k] = v;
    return true;
}

// The backend is read once, here; from then on reads are answered from values_ and don't go back
// to it.
PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend) : backend_(std::move(backend)) {
    values_ = backend_->load();
}

// Writes made after the last explicit commit still get one attempt. backend_ is alive here because
// members are destroyed after this body.
PrefStore::~PrefStore() {
    commit();
}

int PrefStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    // The kind is checked first because std::get throws on the wrong alternative. Nothing is
    // converted: a key written by setInt with 3 gives getFloat its fallback, not 3.0.
    if (it == values_.end() || it->second.kind() != PrefKind::Int) return fallback;
    return std::get<int>(it->second.value);
}

float PrefStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.kind() != PrefKind::Float) return fallback;
    return std::get<float>(it->second.value);
}

std::string PrefStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.kind() != PrefKind::String) return fallback;
    return std::get<std::string>(it->second.value);
}

void PrefStore::write(const std::string& key, PrefValue v) {
    // Copy first, move second; the other way round values_ would receive a moved-from value.
    values_[key] = v;
    dirty_[key] = std::move(v);
}

void PrefStore::setInt(const std::string& key, int value) {
    // The braces pick the variant alternative from the argument's type, and kind() casts its
    // index, so PrefKind must list its kinds in the variant's order.
    write(key, {value});
}
void PrefStore::setFloat(const std::string& key, float value) {
    write(key, {value});
}
void PrefStore::setString(const std::string& key, const std::string& value) {
    write(key, {value});
}

bool PrefStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::optional<PrefValue> PrefStore::find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool PrefStore::commit() {
    // With nothing changed the backend isn't called, which keeps a commit in every frame cheap.
    if (dirty_.empty()) return true;
    if (!backend_->save(dirty_)) {
        // Keep the batch: the next commit retries it together with newer writes. The engine
        // commits every frame, so only the change from saving to failing is logged.
        if (!savingFailed_) {
            std::string what = "preference store '" + backend_->describe() + "': could not save " +
                               std::to_string(dirty_.size()) + " changed values";
            if (backend_->openStatus() != PrefOpenStatus::Ok)
                logError(what +
                         ": the store could not be opened for writing; this run's progress stays in memory");
            else
                logError(what + " (" + backend_->problem() +
                         "); they stay in memory and are retried at every commit");
        }
        savingFailed_ = true;
        return false;
    }
    if (savingFailed_)
        logInfo("preference store '" + backend_->describe() +
                "': saving works again; every change is stored");
    savingFailed_ = false;
    dirty_.clear();
    return true;
}

std::string formatFloat(float v) {
    char buf[64];
    // Without a precision to_chars writes the shortest round-trip form, so 0.1f becomes "0.1". It
    // adds no terminator, hence the length taken from res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string formatPrefValue(const PrefValue& v) {
    switch (v.kind()) {
        case PrefKind::Int:
            return std::to_string(std::get<int>(v.value));
        case PrefKind::Float:
            return formatFloat(std::get<float>(v.value));
        case PrefKind::String:
            return std::get<std::string>(v.value);
    }
    return {};
}

std::string escapePrefText(std::string_view text, bool isKey) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // As unsigned, bytes from 0x80 up stay above 0x20 and pass through unchanged, and the
        // shifts below give valid indexes into hex.
        auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f || (isKey && c == '=')) {
            // Two digits, high half first: byte 0x1b becomes \x1b, and '=' in a key becomes \x3d.
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace salvo
