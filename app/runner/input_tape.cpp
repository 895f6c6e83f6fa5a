/*
 * Turns a recording into lines of text and back. Each line is a compact JSON object, a tab and a
 * hash of that JSON, which lets the reader notice a damaged line. A recording is one header, then
 * frame lines with rising numbers, then an end line; readTape hands out a tape only when the end
 * line closes the bytes. contentHash uses the same hash to reduce a directory of files to one
 * short string.
 */
#include "runner/input_tape.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace salvo::runner {

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kMagic = "salvo-input-tape";

// Passing an earlier result as `h` continues it: hashing "a" and then "b" gives the same as
// hashing "ab". The multiplication wraps modulo 2^64 by design of unsigned arithmetic.
uint64_t fnv1a(std::string_view bytes, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Zero-padded to 16 digits, so 255 becomes 00000000000000ff; the 17th byte holds the terminator.
std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// JSON escapes tabs and newlines inside strings, so the raw ones here can only be separators.
// Invalid UTF-8 is replaced instead of throwing, and the hash is taken afterwards, over the text
// as written.
std::string sealed(const Json& j) {
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text + '\t' + hex(fnv1a(text)) + '\n';
}

// These words are part of the tape format; kindOf searches through them, so reading and writing
// cannot drift apart.
const char* kindName(WidgetPress::Kind k) {
    switch (k) {
        case WidgetPress::Kind::Button:
            return "button";
        case WidgetPress::Kind::TouchPress:
            return "touch-press";
        case WidgetPress::Kind::TouchRelease:
            return "touch-release";
    }
    return "";
}

std::optional<WidgetPress::Kind> kindOf(const std::string& s) {
    for (auto k : {WidgetPress::Kind::Button, WidgetPress::Kind::TouchPress, WidgetPress::Kind::TouchRelease})
        if (s == kindName(k)) return k;
    return std::nullopt;
}

// The key carries the type, so an int 1 and a float 1 stay distinct when prefOf reads them back.
Json prefJson(const PrefValue& v) {
    switch (v.kind()) {
        case PrefKind::Int:
            return Json{{"int", std::get<int>(v.value)}};
        case PrefKind::Float:
            return Json{{"float", std::get<float>(v.value)}};
        case PrefKind::String:
            return Json{{"string", std::get<std::string>(v.value)}};
    }
    return {};
}

PrefValue prefOf(const Json& j) {
    if (j.contains("int")) return PrefValue{j.at("int").get<int>()};
    if (j.contains("float")) return PrefValue{j.at("float").get<float>()};
    return PrefValue{j.at("string").get<std::string>()};
}

// A line's JSON once its hash matches; nothing when the line is damaged.
std::optional<Json> openLine(std::string_view line) {
    size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    std::string_view text = line.substr(0, tab);
    // The hash is checked before parsing, and the parse itself reports failure by a discarded
    // value, not an exception.
    if (line.substr(tab + 1) != hex(fnv1a(text))) return std::nullopt;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// An absent key means that part did not change. Missing elements and wrong types throw, which
// readTape reports as damage.
TapeFrame frameOf(const Json& j) {
    TapeFrame f;
    f.frame = j.at("f").get<long>();
    if (j.contains("dt")) f.frameTime = j.at("dt").get<float>();
    if (j.contains("b"))
        for (auto& [k, v] : j.at("b").items()) f.buttons[k] = v.get<bool>();
    if (j.contains("a"))
        for (auto& [k, v] : j.at("a").items()) f.axes[k] = v.get<float>();
    if (j.contains("p")) {
        // The order is x, y, three buttons, scroll, as frameLine writes it:
        // [10.0,20.0,true,false,false,0.0] is a pointer at (10, 20) with button 0 held.
        const Json& p = j.at("p");
        PointerState s;
        s.position = Vec2{p.at(0).get<float>(), p.at(1).get<float>()};
        for (int i = 0; i < 3; ++i) s.buttons[i] = p.at(2 + i).get<bool>();
        s.scroll = p.at(5).get<float>();
        f.pointer = s;
    }
    if (j.contains("w"))
        for (const Json& w : j.at("w")) {
            auto kind = kindOf(w.at(0).get<std::string>());
            if (!kind) throw std::runtime_error("unknown widget press");
            // On the tape the ordinal comes before the path, in WidgetPress after it, hence index
            // 2 ahead of 1.
            f.presses.push_back({*kind, w.at(2).get<std::string>(), w.at(1).get<int>()});
        }
    return f;
}

}  // namespace

std::string headerLine(const TapeHeader& h) {
    Json store = Json::object();
    for (const auto& [k, v] : h.store) store[k] = prefJson(v);
    // The options are embedded as JSON, not as a quoted string. readTape dumps them to text again,
    // so their spacing may differ from what was given.
    Json options = Json::parse(h.options.empty() ? "{}" : h.options, nullptr, false);
    return sealed(Json{{"format", kMagic},
                       {"version", h.version},
                       {"content", h.contentHash},
                       {"options", options},
                       {"store", store}});
}

// Writes only the parts that are set; frameOf must know the same short keys. Finite floats are
// widened to double and printed so that they read back to the same value.
std::string frameLine(const TapeFrame& f) {
    Json j{{"f", f.frame}};
    if (f.frameTime) j["dt"] = *f.frameTime;
    if (!f.buttons.empty()) j["b"] = f.buttons;
    if (!f.axes.empty()) j["a"] = f.axes;
    if (f.pointer) {
        const PointerState& p = *f.pointer;
        j["p"] =
            Json::array({p.position.x, p.position.y, p.buttons[0], p.buttons[1], p.buttons[2], p.scroll});
    }
    if (!f.presses.empty()) {
        Json w = Json::array();
        for (const WidgetPress& p : f.presses)
            w.push_back(Json::array({kindName(p.kind), p.ordinal, p.path}));
        j["w"] = w;
    }
    return sealed(j);
}

// Carries the last frame's number, so quiet frames after the last frame line still count towards
// the length.
std::string endLine(long endFrame) {
    return sealed(Json{{"end", endFrame}});
}

// On success `tape` is set and `error` stays untouched; each failure returns a message and no
// tape, even when earlier frames were good.
TapeRead readTape(std::string_view bytes) {
    TapeRead out;
    Tape tape;
    size_t pos = 0;
    // Starting at 0 makes the first frame line carry at least 1, which is where the recorder
    // starts counting.
    long lastFrame = 0;
    bool haveHeader = false;
    for (int lineNo = 1; pos < bytes.size(); ++lineNo) {
        size_t nl = bytes.find('\n', pos);
        auto truncated = [&] {
            out.error = haveHeader ? "the recording is truncated after frame " + std::to_string(lastFrame)
                                   : std::string("the recording is truncated in its header");
            return out;
        };
        // Every written line ends in a newline, so a rest without one was cut off, even if it
        // would still parse.
        if (nl == std::string_view::npos) return truncated();
        std::string_view line = bytes.substr(pos, nl - pos);
        pos = nl + 1;
        if (!haveHeader) {
            // The format and version are read before the seal, so a newer recording is named as such.
            Json peek = Json::parse(line.substr(0, line.rfind('\t')), nullptr, false);
            if (peek.is_discarded() || !peek.is_object() || peek.value("format", "") != kMagic) {
                out.error = "this is not a salvo recording";
                return out;
            }
            int version = peek.value("version", 0);
            if (version != kTapeFormatVersion) {
                out.error = "the recording has format version " + std::to_string(version) +
                            "; this salvo reads version " + std::to_string(kTapeFormatVersion);
                return out;
            }
        }
        std::optional<Json> j = openLine(line);
        if (!j) {
            out.error = haveHeader ? "the recording is damaged after frame " + std::to_string(lastFrame) +
                                         " (line " + std::to_string(lineNo) + ")"
                                   : std::string("the recording's header is damaged");
            return out;
        }
        // Exceptions from the JSON library and the checks below meet in one handler, so a sound
        // hash around wrong fields also counts as damage.
        try {
            if (!haveHeader) {
                tape.header.version = j->at("version").get<int>();
                tape.header.contentHash = j->at("content").get<std::string>();
                tape.header.options = j->at("options").dump();
                for (auto& [k, v] : j->at("store").items()) tape.header.store[k] = prefOf(v);
                haveHeader = true;
                continue;
            }
            if (j->contains("end")) {
                long end = j->at("end").get<long>();
                // `pos` is already past this line, so anything after the end mark is refused. With
                // a last frame line of 40, an end of 55 is fine and one of 38 is not.
                if (end < lastFrame || pos != bytes.size()) throw std::runtime_error("misplaced end");
                tape.endFrame = end;
                out.tape = std::move(tape);
                return out;
            }
            TapeFrame f = frameOf(*j);
            // Must rise strictly: the player moves forward one entry at a time and would stick at
            // a repeated or earlier number.
            if (f.frame <= lastFrame) throw std::runtime_error("frames out of order");
            lastFrame = f.frame;
            tape.frames.push_back(std::move(f));
        } catch (const std::exception&) {
            out.error = "the recording is damaged after frame " + std::to_string(lastFrame) + " (line " +
                        std::to_string(lineNo) + ")";
            return out;
        }
    }
    // Reached when the bytes stop at a line boundary without an end mark, or when there are none.
    out.error = haveHeader ? "the recording is truncated after frame " + std::to_string(lastFrame)
                           : std::string("the recording is empty");
    return out;
}

// Depends on relative names and contents only, so the same files under another root hash alike.
std::string contentHash(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(fs::relative(it->path(), root, ec).generic_string());
    // Directory iteration has no fixed order; without sorting, equal content could hash
    // differently.
    std::sort(names.begin(), names.end());
    uint64_t h = fnv1a("");
    for (const std::string& n : names) {
        h = fnv1a(n, h);
        // The explicit length keeps the zero byte, which ends the name. Without it, "a1" with 2
        // bytes and "a" with 12 would both begin as "a12".
        h = fnv1a(std::string_view("\0", 1), h);
        std::ifstream in(root / n, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        h = fnv1a(std::to_string(bytes.size()), h);
        h = fnv1a(bytes, h);
    }
    return hex(h);
}

}  // namespace salvo::runner
