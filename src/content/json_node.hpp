#pragma once
// Reading content JSON with the path of every value, so a fault can name its field. Internal to the loaders:
// faults travel as the Fault exception up to the loader, which turns them into a LoadError.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "content/result.hpp"
#include "engine/vec.hpp"

namespace salvo::content::detail {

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
    bool has(std::string_view key) const;
    Node field(std::string_view key) const;  // must be present
    std::optional<Node> optionalField(std::string_view key) const;

    // An array of at least minSize elements; returns its size.
    size_t array(size_t minSize = 0) const;
    Node element(size_t i) const;

    std::string text() const;  // a non-empty string
    bool boolean() const;
    float number() const;
    float number(float lo, float hi) const;  // lo <= v <= hi
    float positive() const;                  // v > 0
    int integer() const;
    int integer(int lo, int hi) const;
    Vec3 vec3() const;
    Vec2 vec2() const;

  private:
    const nlohmann::json* j_;
    std::string path_;
};

// The parsed file at a path relative to the root, or the fault (path refused, unreadable, bad JSON,
// a number no number can hold). `records` names the top-level list of a file of records ("kinds"):
// a fault inside one of them names it as its record ("kinds[3]"), as the loaders do before the
// record's name is known.
struct ParsedFile {
    std::string file;
    nlohmann::json json;
};
// The text of a content file at a path relative to the root, or why it cannot be read.
Loaded<std::string> readContentFile(std::string_view relative, const std::filesystem::path& root);
// Parses text already read; `file` names it in faults.
Loaded<ParsedFile> parseContentText(std::string_view text, std::string_view file,
                                    std::string_view records = {});
Loaded<ParsedFile> parseContentFile(std::string_view relative, const std::filesystem::path& root,
                                    std::string_view records = {});

}  // namespace salvo::content::detail
