/*
 * Writes and reads the line format of an input recording, and fingerprints a content folder. The
 * writers build one JSON object per line and pass it through the same sealing step, which appends
 * a tab, a hash and a newline. Reading runs the other way: readTape splits at newlines, checks the
 * hash, then turns the first line into the header and later ones into frames until the end line.
 * The order is fixed: header, frames with rising numbers, end. A tape is handed over only once
 * that end line has been accepted; otherwise the result carries an error text.
 */
#include "runner/input_tape.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>

#include "json/reader.hpp"

namespace salvo::runner {

namespace {

using Json = nlohmann::ordered_json;  // for writing: fields in the order given
// Written as the header's "format" and required on reading, so changing it makes existing
// recordings unreadable.
constexpr const char* kMagic = "salvo-input-tape";

// Passing an earlier result as h continues that hash, which is how contentHash runs one hash over
// many pieces. The multiplication wraps at 64 bits, which is well defined for unsigned values.
uint64_t fnv1a(std::string_view bytes, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex(uint64_t v) {
    // Sixteen digits and the terminating zero.
    char buf[17];
    // Zero padding keeps the width fixed; openLine compares hashes as text, so digits and case
    // must stay the same.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string sealed(const Json& j) {
    // An indent of -1 keeps the JSON on one line, and line breaks inside strings are escaped, so a
    // record cannot be split by readTape. Invalid UTF-8 is replaced instead of making dump throw.
    return sealedLine(j.dump(-1, ' ', false, Json::error_handler_t::replace));
}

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
    // Looks the name up through kindName, so writing and reading share one spelling. A new kind
    // must be added to this list as well as to the switch.
    for (auto k : {WidgetPress::Kind::Button, WidgetPress::Kind::TouchPress, WidgetPress::Kind::TouchRelease})
        if (s == kindName(k)) return k;
    return std::nullopt;
}

// Wraps the value in an object keyed by its type, so an int 1 and a float 1 stay apart when read
// back: {"int":1} against {"float":1.0}.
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

using json::Node;

PrefValue prefOf(const Node& n) {
    n.expectObject({"int", "float", "string"});
    // Exactly one key is allowed, so {} and {"int":1,"float":2} are both refused. Once int and
    // float are ruled out below, string is the one left.
    if (n.raw().size() != 1) n.fail("must hold one of int, float or string");
    if (auto v = n.optionalField("int")) return PrefValue{v->integer()};
    if (auto v = n.optionalField("float")) return PrefValue{v->single()};
    return PrefValue{n.field("string").string()};
}

// A sealed line's text once its hash matches; nothing when the line is damaged.
std::optional<std::string_view> openLine(std::string_view line) {
    // The hash holds no tab, so the last tab is the separator even if the text contains one.
    size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    std::string_view text = line.substr(0, tab);
    if (line.substr(tab + 1) != hex(fnv1a(text))) return std::nullopt;
    return text;
}

TapeHeader headerOf(const Node& n) {
    n.expectObject({"format", "version", "content", "options", "store"});
    TapeHeader h;
    h.version = n.field("version").integer();
    h.contentHash = n.field("content").string();
    Node options = n.field("options");
    options.expectObject();
    // Options go back to JSON text, the form TapeHeader keeps them in.
    h.options = options.raw().dump();
    n.field("store").eachField([&](const std::string& key, const Node& v) { h.store[key] = prefOf(v); });
    return h;
}

TapeFrame frameOf(const Node& n) {
    n.expectObject({"f", "dt", "b", "a", "p", "w"});
    TapeFrame f;
    f.frame = n.field("f").whole(1, std::numeric_limits<long>::max());
    // An absent key leaves its member empty, which means no change in that frame; frameLine omits
    // empty members to match.
    if (auto dt = n.optionalField("dt")) f.frameTime = dt->single();
    if (auto b = n.optionalField("b"))
        b->eachField([&](const std::string& key, const Node& v) { f.buttons[key] = v.boolean(); });
    if (auto a = n.optionalField("a"))
        a->eachField([&](const std::string& key, const Node& v) { f.axes[key] = v.single(); });
    if (auto p = n.optionalField("p")) {
        // Same order as frameLine writes: x, y, three buttons, scroll. The buttons are therefore
        // elements 2 to 4.
        p->tuple(6);
        PointerState s;
        s.position = Vec2{p->element(0).single(), p->element(1).single()};
        for (size_t i = 0; i < 3; ++i) s.buttons[i] = p->element(2 + i).boolean();
        s.scroll = p->element(5).single();
        f.pointer = s;
    }
    if (auto w = n.optionalField("w")) {
        size_t count = w->array();
        for (size_t i = 0; i < count; ++i) {
            Node press = w->element(i);
            press.tuple(3);
            Node kindNode = press.element(0);
            auto kind = kindOf(kindNode.string());
            if (!kind) kindNode.fail("is not a widget press (button, touch-press or touch-release)");
            // On the tape the ordinal comes before the path, while WidgetPress declares the path
            // first, hence the indexes 2 and 1.
            f.presses.push_back({*kind, press.element(2).string(), press.element(1).integer(0, 1 << 20)});
        }
    }
    return f;
}

}  // namespace

// The text must hold no raw newline, because readTape would cut the line there.
std::string sealedLine(std::string_view text) {
    return std::string(text) + '\t' + hex(fnv1a(text)) + '\n';
}

std::string headerLine(const TapeHeader& h) {
    Json store = Json::object();
    for (const auto& [k, v] : h.store) store[k] = prefJson(v);
    Json options = Json::parse(h.options.empty() ? "{}" : h.options, nullptr, false);
    return sealed(Json{{"format", kMagic},
                       {"version", h.version},
                       {"content", h.contentHash},
                       {"options", options},
                       {"store", store}});
}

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

// Without this line readTape reports the recording as truncated, even when each frame line is
// sound.
std::string endLine(long endFrame) {
    return sealed(Json{{"end", endFrame}});
}

TapeRead readTape(std::string_view bytes) {
    TapeRead out;
    Tape tape;
    size_t pos = 0;
    long lastFrame = 0;
    bool haveHeader = false;
    for (int lineNo = 1; pos < bytes.size(); ++lineNo) {
        size_t nl = bytes.find('\n', pos);
        auto truncated = [&] {
            out.error = haveHeader ? "the recording is truncated after frame " + std::to_string(lastFrame)
                                   : std::string("the recording is truncated in its header");
            return out;
        };
        // A last line without its newline was cut off while being written, so it counts as
        // truncated, not damaged.
        if (nl == std::string_view::npos) return truncated();
        std::string_view line = bytes.substr(pos, nl - pos);
        pos = nl + 1;
        auto damaged = [&](const std::optional<json::Error>& why) {
            std::string detail = why ? ": " + why->text() : "";
            out.error = haveHeader ? "the recording is damaged after frame " + std::to_string(lastFrame) +
                                         " (line " + std::to_string(lineNo) + ")" + detail
                                   : "the recording's header is damaged" + detail;
            return out;
        };
        // If the line has no tab, rfind gives npos and substr keeps the whole line. A foreign file
        // thus gets the "not a salvo recording" message before its missing hash is noticed.
        if (!haveHeader) {
            // The format and version are read before the seal, so a newer recording is named as such.
            json::Parsed peek = json::parse(line.substr(0, line.rfind('\t')), "");
            std::string format;
            if (json::check(peek, [&](const Node& n) { format = n.field("format").string(); }) ||
                format != kMagic) {
                out.error = "this is not a salvo recording";
                return out;
            }
            int version = 0;
            if (auto e = json::check(peek, [&](const Node& n) { version = n.field("version").integer(); }))
                return damaged(e);
            if (version != kTapeFormatVersion) {
                out.error = "the recording has format version " + std::to_string(version) +
                            "; this salvo reads version " + std::to_string(kTapeFormatVersion);
                return out;
            }
        }
        std::optional<std::string_view> text = openLine(line);
        if (!text) return damaged(std::nullopt);
        json::Parsed parsed = json::parse(*text, "");
        bool ended = false;
        std::optional<json::Error> fault = json::check(parsed, [&](const Node& n) {
            if (!haveHeader) {
                tape.header = headerOf(n);
                // Set only after headerOf succeeds, so a fault inside the header is still reported
                // as a header fault.
                haveHeader = true;
            } else if (n.has("end")) {
                n.expectObject({"end"});
                Node end = n.field("end");
                // The end may equal the last recorded frame or lie beyond it, since frames without
                // changes need no line.
                tape.endFrame = end.whole(lastFrame, std::numeric_limits<long>::max());
                // pos already stands past this line's newline, so it equals the size only when
                // nothing follows.
                if (pos != bytes.size()) end.fail("ends the recording, but more lines follow");
                ended = true;
            } else {
                TapeFrame f = frameOf(n);
                // Numbers must rise strictly: after frame 3, another 3 is refused. lastFrame
                // starts at 0 and frameOf demands at least 1, so the first frame passes.
                if (f.frame <= lastFrame)
                    n.field("f").fail("must be after the frame before (" + std::to_string(lastFrame) + ")");
                lastFrame = f.frame;
                tape.frames.push_back(std::move(f));
            }
        });
        if (fault) return damaged(fault);
        if (ended) {
            out.tape = std::move(tape);
            return out;
        }
    }
    // The lines ran out before an end line. Without a header, the loop never ran, so the input was
    // empty.
    out.error = haveHeader ? "the recording is truncated after frame " + std::to_string(lastFrame)
                           : std::string("the recording is empty");
    return out;
}

std::string contentHash(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(fs::relative(it->path(), root, ec).generic_string());
    // Directory iteration has no guaranteed order; sorting makes the hash repeatable. Names are
    // relative with forward slashes, so the folder's location does not enter it.
    std::sort(names.begin(), names.end());
    uint64_t h = fnv1a("");
    for (const std::string& n : names) {
        h = fnv1a(n, h);
        // The explicit length is needed, as a plain "\0" literal would convert to an empty view.
        // The zero byte marks where the name ends: file "a" holding "bc" and file "ab" holding "c"
        // feed different bytes.
        h = fnv1a(std::string_view("\0", 1), h);
        // Binary mode keeps line endings untranslated, so the hash covers the stored bytes.
        std::ifstream in(root / n, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        h = fnv1a(std::to_string(bytes.size()), h);
        h = fnv1a(bytes, h);
    }
    return hex(h);
}

}  // namespace salvo::runner
