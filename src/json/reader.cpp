/*
 * Parses JSON text and hands out its values through typed, range-checked readers whose complaints
 * name the place in the file. parse() returns a Parsed that holds either the tree or an Error.
 * From the tree, field() and element() step downwards and extend a path such as "waves[2].delay";
 * a reader that meets an unfit value throws a Fault carrying that path. A Fault does not know its
 * file, so errorOf() adds the name, and Error::text() joins the parts into one line for the log.
 */
#include "json/reader.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <vector>

namespace salvo::json {

namespace {

// Worded to follow "must be ..., not ". The default branch takes in the signed, unsigned and
// floating-point kinds, which a content writer sees simply as numbers.
const char* typeName(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "true/false";
        case nlohmann::json::value_t::binary:
            return "binary data";
        case nlohmann::json::value_t::discarded:
            return "nothing";
        default:
            return "a number";
    }
}

// The parser keeps the last of two equal keys without a word; a writer who pasted a field twice would never
// learn which one counts. Tracks the path of the value being parsed to name the first such key.
class DuplicateKeys {
  public:
    // Called by the parser for each event. Returning true keeps the value; false would drop it
    // from the tree.
    bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
            case E::object_start:
                frames_.push_back({false, 0, "", {}});
                break;
            case E::array_start:
                frames_.push_back({true, 0, "", {}});
                break;
            case E::key:
                if (!frames_.empty()) {
                    auto& top = frames_.back();
                    top.key = parsed.get<std::string>();
                    // Each open object has its own key set, so the same key in two sibling objects
                    // is no duplicate. Only the first repeat is recorded, because path() changes
                    // as parsing goes on.
                    if (!top.keys.insert(top.key).second && found_.empty()) found_ = path();
                }
                break;
            case E::object_end:
            case E::array_end:
                if (!frames_.empty()) frames_.pop_back();
                // The object or list just closed may itself be an element of a list, so the count
                // moves on in the enclosing frame, which is on top only after the pop.
                next();
                break;
            case E::value:
                next();
                break;
        }
        return true;
    }
    const std::string& found() const { return found_; }
    // Where the parser is: the key or element being read when it stopped.
    std::string path() const {
        // Joins one step per open frame. In {"a":[{"b":1},{"b":2}]}, while the second b is read,
        // the frames hold key a, index 1 and key b, which gives "a[1].b".
        std::string out;
        for (const auto& f : frames_) {
            if (f.array) {
                out += "[" + std::to_string(f.index) + "]";
            } else {
                out += (out.empty() ? "" : ".") + f.key;
            }
        }
        return out;
    }

  private:
    // One open object or list. Lists use index, the position of the element being read; objects
    // use key, the latest key seen, and keys, all seen so far.
    struct Frame {
        bool array;
        size_t index;
        std::string key;
        std::set<std::string> keys;
    };
    void next() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    std::vector<Frame> frames_;
    std::string found_;
};

// A fault at `path` inside the file: inside an element of the list `records`, that element is the
// record and the rest of the path the field.
Error faultAt(const std::string& file, const std::string& path, std::string_view records,
              std::string message) {
    std::string prefix = std::string(records) + "[";
    // With records "waves", the path "waves[2].delay" splits into owner "waves[2]" and field
    // "delay". A path outside that list, or an empty records name, leaves the owner empty and the
    // whole path as the field.
    if (!records.empty() && path.compare(0, prefix.size(), prefix) == 0) {
        size_t close = path.find(']');
        if (close != std::string::npos) {
            // Skips the dot after the bracket if there is one: "waves[2][0]" leaves "[0]", and
            // "waves[2]" alone leaves an empty field.
            size_t rest = close + 1 < path.size() && path[close + 1] == '.' ? close + 2 : close + 1;
            return Error{file, path.substr(0, close + 1), path.substr(rest), std::move(message)};
        }
    }
    return Error{file, "", path, std::move(message)};
}

// The token the parser quotes in its message ("... parsing '1e400'"), or the whole message.
std::string quotedToken(const std::string& what) {
    size_t open = what.find('\'');
    size_t close = open == std::string::npos ? open : what.find('\'', open + 1);
    return close == std::string::npos ? what : what.substr(open + 1, close - open - 1);
}

Parsed refused(Error e) {
    // Copied before the move below, since both the Parsed and the Error inside it carry the file
    // name.
    std::string file = e.file;
    return Parsed{std::move(file), nlohmann::json(), std::move(e)};
}

}  // namespace

std::string Error::text() const {
    std::string out;
    for (const std::string* part : {&file, &owner, &field, &message}) {
        // Empty parts are left out along with their separator, so a fault without an owner reads
        // "file: field: message".
        if (part->empty()) continue;
        if (!out.empty()) out += ": ";
        out += *part;
    }
    return out;
}

// Uses the stream's default of six significant digits, so 1234567 shows as 1.23457e+06. Good for
// messages, not for writing values back.
std::string formatNumber(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Node::join(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void Node::fail(std::string message) const {
    throw Fault{"", path_, std::move(message)};
}

void Node::expectObject() const {
    if (!j_->is_object()) fail(std::string("must be an object, not ") + typeName(*j_));
}

void Node::expectObject(std::initializer_list<std::string_view> allowed) const {
    expectObject();
    for (const auto& [key, value] : j_->items()) {
        // Keys that start with an underscore are accepted whatever they are called. An empty key
        // gets no such pass.
        if (!key.empty() && key[0] == '_') continue;
        bool known = false;
        for (auto a : allowed) known = known || a == key;
        if (!known) {
            std::string list;
            for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            throw Fault{"", join(key), "is not a known field (known: " + list + ")"};
        }
    }
}

bool Node::has(std::string_view key) const {
    // A key whose value is null counts as present, so optionalField() returns a node for it and
    // the typed read then refuses it.
    return j_->is_object() && j_->contains(key);
}

Node Node::field(std::string_view key) const {
    expectObject();
    auto it = j_->find(key);
    if (it == j_->end()) throw Fault{"", join(key), "is missing"};
    return Node(*it, join(key));
}

std::optional<Node> Node::optionalField(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return field(key);
}

size_t Node::array(size_t minSize) const {
    if (!j_->is_array()) fail(std::string("must be a list, not ") + typeName(*j_));
    if (j_->size() < minSize)
        fail("needs at least " + std::to_string(minSize) + (minSize == 1 ? " entry" : " entries") + ", has " +
             std::to_string(j_->size()));
    return j_->size();
}

size_t Node::tuple(size_t size) const {
    if (!j_->is_array()) fail(std::string("must be a list, not ") + typeName(*j_));
    if (j_->size() != size)
        fail("must have " + std::to_string(size) + (size == 1 ? " entry" : " entries") + ", has " +
             std::to_string(j_->size()));
    return size;
}

Node Node::element(size_t i) const {
    if (!j_->is_array()) fail(std::string("must be a list, not ") + typeName(*j_));
    if (i >= j_->size()) fail("has no entry " + std::to_string(i));
    return Node((*j_)[i], path_ + "[" + std::to_string(i) + "]");
}

std::string Node::string() const {
    if (!j_->is_string()) fail(std::string("must be a string, not ") + typeName(*j_));
    return j_->get<std::string>();
}

std::string Node::text() const {
    // Stricter than string(), which lets an empty string through.
    auto s = string();
    if (s.empty()) fail("must not be empty");
    return s;
}

bool Node::boolean() const {
    if (!j_->is_boolean()) fail(std::string("must be true or false, not ") + typeName(*j_));
    return j_->get<bool>();
}

double Node::real() const {
    if (!j_->is_number()) fail(std::string("must be a number, not ") + typeName(*j_));
    double v = j_->get<double>();
    if (!std::isfinite(v)) fail("is out of range (" + formatNumber(v) + ")");
    return v;
}

double Node::real(double lo, double hi) const {
    double v = real();
    if (!(v >= lo && v <= hi))
        fail("must be between " + formatNumber(lo) + " and " + formatNumber(hi) + ", not " + formatNumber(v));
    return v;
}

float Node::single() const {
    double v = real();
    // Checked before the cast, because converting a double beyond the float range is undefined
    // behaviour.
    if (std::fabs(v) > std::numeric_limits<float>::max()) fail("is out of range (" + formatNumber(v) + ")");
    return static_cast<float>(v);
}

float Node::number() const {
    double v = real();
    // A tighter limit than single() has: magnitudes up to and including 1e7 pass.
    if (std::fabs(v) > 1e7) fail("is out of range (" + formatNumber(v) + ")");
    return static_cast<float>(v);
}

float Node::number(float lo, float hi) const {
    // Compared after rounding to float, so a written 0.1 meets a bound of 0.1f exactly; as a
    // double it would fall just below it.
    float v = number();
    if (v < lo || v > hi)
        fail("must be between " + formatNumber(lo) + " and " + formatNumber(hi) + ", not " + formatNumber(v));
    return v;
}

float Node::positive() const {
    float v = number();
    // The test sees the rounded float, so a tiny value such as 1e-60, which becomes 0, is refused
    // too.
    if (!(v > 0)) fail("must be above 0, not " + formatNumber(v));
    return v;
}

int64_t Node::whole(int64_t lo, int64_t hi) const {
    if (!j_->is_number()) fail(std::string("must be a whole number, not ") + typeName(*j_));
    if (j_->is_number_integer()) {
        // Read exactly; a value beyond 64 signed bits is an unsigned one.
        if (j_->is_number_unsigned() && j_->get<uint64_t>() > static_cast<uint64_t>(hi))
            fail("must be between " + std::to_string(lo) + " and " + std::to_string(hi) + ", not " +
                 std::to_string(j_->get<uint64_t>()));
        int64_t v = j_->get<int64_t>();
        if (v < lo || v > hi)
            fail("must be between " + std::to_string(lo) + " and " + std::to_string(hi) + ", not " +
                 std::to_string(v));
        return v;
    }
    double d = j_->get<double>();
    // A number written with a fraction part or exponent is accepted if its value is whole: 3.0
    // gives 3, 3.5 is refused.
    if (d != std::floor(d)) fail("must be a whole number, not " + formatNumber(d));
    if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi)))
        fail("must be between " + std::to_string(lo) + " and " + std::to_string(hi) + ", not " +
             formatNumber(d));
    return static_cast<int64_t>(d);
}

int Node::integer() const {
    if (!j_->is_number()) fail(std::string("must be a whole number, not ") + typeName(*j_));
    if (j_->is_number_float()) {
        double d = j_->get<double>();
        if (d != std::floor(d)) fail("must be a whole number, not " + formatNumber(d));
    }
    // A double holds both int limits exactly, so the range test is exact at the edges. 5000000000
    // is refused here instead of wrapping in the cast.
    double d = j_->get<double>();
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        fail("is out of range (" + formatNumber(d) + ")");
    return static_cast<int>(d);
}

int Node::integer(int lo, int hi) const {
    int v = integer();
    if (v < lo || v > hi)
        fail("must be between " + std::to_string(lo) + " and " + std::to_string(hi) + ", not " +
             std::to_string(v));
    return v;
}

uint64_t Node::unsignedWhole() const {
    // Unlike whole() and integer(), this refuses 3.0, since only numbers stored as integers pass.
    // The sign is tested before the conversion, which would turn -1 into a huge value.
    if (!j_->is_number_integer() || (!j_->is_number_unsigned() && j_->get<int64_t>() < 0))
        fail(std::string("must be a whole number of at least 0, not ") +
             (j_->is_number() ? formatNumber(j_->get<double>()) : typeName(*j_)));
    return j_->get<uint64_t>();
}

std::string Node::scalarText() const {
    if (j_->is_string()) return j_->get<std::string>();
    if (j_->is_boolean()) return j_->get<bool>() ? "true" : "false";
    // Numbers come out as JSON text, so 1.0 stays "1.0"; strings above are returned without
    // quotes.
    if (j_->is_number()) return j_->dump();
    fail(std::string("must be a number, string or boolean, not ") + typeName(*j_));
}

Error errorOf(std::string_view file, const Fault& fault) {
    return Error{std::string(file), fault.owner, fault.field, fault.message};
}

Parsed parse(std::string_view text, std::string_view fileName, std::string_view records, size_t maxBytes,
             int firstLine) {
    std::string file(fileName);
    if (text.size() > maxBytes)
        return refused(Error{file, "", "", "is too large (" + std::to_string(text.size()) + " bytes)"});
    DuplicateKeys duplicates;
    try {
        // std::ref is needed because the parser takes its callback by value. A copy would collect
        // the keys and frames, and the object read here and in the handlers below would stay
        // empty.
        auto json = nlohmann::json::parse(text, std::ref(duplicates));
        if (!duplicates.found().empty())
            return refused(Error{file, "", duplicates.found(),
                                 "appears twice in the same object; only one may be given"});
        return Parsed{file, std::move(json), std::nullopt};
    } catch (const nlohmann::json::parse_error& e) {
        // The parser reports a byte offset; people want a line and a column.
        size_t at = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        int line = firstLine, column = 1;
        for (size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        auto col = what.find("column ");
        auto colon = col == std::string::npos ? std::string::npos : what.find(": ", col);
        // Cuts off the parser's own position, which ignores firstLine and would repeat or
        // contradict the one given below. A message without a column is kept whole.
        std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
        return refused(Error{file, "", "",
                             "is not valid JSON at line " + std::to_string(line) + ", column " +
                                 std::to_string(column) + ": " + reason});
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for any number type ("1e400"): the parser stops at its field.
        return refused(faultAt(file, duplicates.path(), records,
                               "is a number beyond the range of a number (" + quotedToken(e.what()) + ")"));
    } catch (const std::exception& e) {
        return refused(faultAt(file, duplicates.path(), records, std::string("cannot be read: ") + e.what()));
    }
}

}  // namespace salvo::json
