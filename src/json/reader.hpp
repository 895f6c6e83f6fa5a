#pragma once
// The one way JSON is read: a parse that names the line and column of bad text, refuses a key given
// twice and a number beyond every number type, and nodes that know their path, so a check can name
// the file, the record and the field. Checks throw Fault; the reader of a file catches it once and
// turns it into an Error.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace salvo::json {

// "missions.json: Level12: enemies[1].spawnPoints[0]: names spawn point ..."; empty parts are left out.
struct Error {
    std::string file;     // as the reader names it
    std::string owner;    // the record the fault is in ("Level12", "kind 'Gunner'"); may be empty
    std::string field;    // path inside that record ("enemies[1].spawnPoints[0]"); may be empty
    std::string message;  // what is wrong

    std::string text() const;
};

// A failed check: thrown by Node, caught by the reader of the file (see errorOf).
struct Fault {
    std::string owner;
    std::string field;
    std::string message;
};

std::string formatNumber(double v);

class Node {
  public:
    Node(const nlohmann::json& j, std::string path) : j_(&j), path_(std::move(path)) {}

    const nlohmann::json& raw() const { return *j_; }
    const std::string& path() const { return path_; }
    [[noreturn]] void fail(std::string message) const;

    // An object whose keys are all in `allowed`; keys starting with '_' are notes and always allowed.
    void expectObject(std::initializer_list<std::string_view> allowed) const;
    void expectObject() const;  // an object of any keys
    bool has(std::string_view key) const;
    Node field(std::string_view key) const;  // must be present
    std::optional<Node> optionalField(std::string_view key) const;
    // Every field of an object, in the text's order: fn(key, node).
    template <class F>
    void eachField(F&& fn) const {
        expectObject();
        for (const auto& [key, value] : j_->items()) fn(key, Node(value, join(key)));
    }

    // An array of at least minSize elements (exactly `size` for tuple); returns its size.
    size_t array(size_t minSize = 0) const;
    size_t tuple(size_t size) const;
    Node element(size_t i) const;

    bool isNull() const { return j_->is_null(); }
    std::string text() const;    // a non-empty string
    std::string string() const;  // any string
    bool boolean() const;
    // Numbers a designer writes: finite floats of at most 1e7 in size.
    float number() const;
    float number(float lo, float hi) const;  // lo <= v <= hi
    float positive() const;                  // v > 0
    int integer() const;
    int integer(int lo, int hi) const;
    // Numbers a program writes: any finite double; whole numbers of 64 bits, read exactly.
    double real() const;
    double real(double lo, double hi) const;
    float single() const;  // a finite number within a float's range, at a float's precision
    int64_t whole(int64_t lo, int64_t hi) const;
    uint64_t unsignedWhole() const;
    // A string, number or true/false as text (numbers as the JSON writes them).
    std::string scalarText() const;

  private:
    std::string join(std::string_view key) const;
    const nlohmann::json* j_;
    std::string path_;
};

// Texts larger than this are refused unread.
inline constexpr size_t kDefaultMaxBytes = 16u << 20;

struct Parsed {
    std::string file;
    nlohmann::json value;        // null when the text was refused
    std::optional<Error> error;  // why the text was refused
    explicit operator bool() const { return !error; }
    Node root() const { return Node(value, ""); }
};

// Parses `text`, named `file` in errors. `records` names the top-level list of a file of records
// ("kinds"): a fault inside one of them names it as its record ("kinds[3]"). `firstLine` is the
// line the text starts on in its file (a line of a JSON-lines file), for the position of bad text.
Parsed parse(std::string_view text, std::string_view file, std::string_view records = {},
             size_t maxBytes = kDefaultMaxBytes, int firstLine = 1);

// The error of a check that failed inside `file`.
Error errorOf(std::string_view file, const Fault& fault);

// Runs the checks in `fn()`; the first that failed as an Error of `file`, or nothing.
template <class F>
std::optional<Error> attempt(std::string_view file, F&& fn) {
    try {
        fn();
    } catch (const Fault& f) {
        return errorOf(file, f);
    }
    return std::nullopt;
}

// Runs `fn(root)` on parsed text: the parse's error, the first failed check, or nothing.
template <class F>
std::optional<Error> check(const Parsed& parsed, F&& fn) {
    if (parsed.error) return parsed.error;
    return attempt(parsed.file, [&] { fn(parsed.root()); });
}

}  // namespace salvo::json
