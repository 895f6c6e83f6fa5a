#pragma once
// Content files through the shared JSON reader: the file is found under the content root, and its
// faults are LoadErrors. Internal to the loaders: check faults travel as json::Fault up to the
// loader, which turns them into a LoadError.
#include <filesystem>
#include <string>
#include <string_view>

#include "content/result.hpp"
#include "engine/vec.hpp"
#include "json/reader.hpp"

namespace salvo::content::detail {

using json::Fault;
using json::formatNumber;
using json::Node;

Vec3 vec3(const Node& n);  // [x, y, z]
Vec2 vec2(const Node& n);  // [x, z]

struct ParsedFile {
    std::string file;
    nlohmann::json json;
};
// The text of a content file at a path relative to the root, or why it cannot be read.
Loaded<std::string> readContentFile(std::string_view relative, const std::filesystem::path& root);
// Parses text already read; `file` names it in faults. `records` names the top-level list of a file
// of records ("kinds"): a fault inside one of them names it as its record ("kinds[3]"), as the
// loaders do before the record's name is known.
Loaded<ParsedFile> parseContentText(std::string_view text, std::string_view file,
                                    std::string_view records = {});
Loaded<ParsedFile> parseContentFile(std::string_view relative, const std::filesystem::path& root,
                                    std::string_view records = {});

}  // namespace salvo::content::detail
