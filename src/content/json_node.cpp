/*
 * Reads a content file in stages: the path is resolved under the root, the size is checked, the
 * bytes are read and the text is parsed. The first stage that fails ends the chain with a
 * LoadError, whereas vec3 and vec2 report through Node::fail for the calling loader to catch.
 */
#include "content/json_node.hpp"

#include <fstream>

#include "content/content.hpp"

namespace salvo::content::detail {

namespace {

// Content files are a few tens of kilobytes; anything this large is not one.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

LoadError tooLarge(const std::string& file, std::uintmax_t size) {
    return LoadError{file, "", "", "is too large for a content file (" + std::to_string(size) + " bytes)"};
}

}  // namespace

Vec3 vec3(const Node& n) {
    // The shape is checked before any element is touched, so a short list gets this message; the
    // braces then read x, y and z in order, and the first bad one is reported.
    if (!n.raw().is_array() || n.raw().size() != 3) n.fail("must be a list of three numbers [x, y, z]");
    return {n.element(0).number(), n.element(1).number(), n.element(2).number()};
}

Vec2 vec2(const Node& n) {
    if (!n.raw().is_array() || n.raw().size() != 2) n.fail("must be a list of two numbers [x, z]");
    return {n.element(0).number(), n.element(1).number()};
}

Loaded<std::string> readContentFile(std::string_view relative, const std::filesystem::path& root) {
    std::string file(relative);
    auto resolved = resolveContentPath(relative, root);
    if (!resolved) return resolved.error();
    // The error_code overload turns a file system failure into a returned error rather than an
    // exception.
    std::error_code ec;
    auto size = std::filesystem::file_size(resolved.value(), ec);
    if (ec) return LoadError{file, "", "", "cannot be read: " + ec.message()};
    if (size > kMaxFileBytes) return tooLarge(file, size);
    std::ifstream in(resolved.value(), std::ios::binary);
    if (!in) return LoadError{file, "", "", "cannot be opened"};
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Loaded<ParsedFile> parseContentFile(std::string_view relative, const std::filesystem::path& root,
                                    std::string_view records) {
    auto text = readContentFile(relative, root);
    if (!text) return text.error();
    return parseContentText(text.value(), relative, records);
}

Loaded<ParsedFile> parseContentText(std::string_view text, std::string_view fileName,
                                    std::string_view records) {
    std::string file(fileName);
    // Repeated here because text can arrive without passing through readContentFile.
    if (text.size() > kMaxFileBytes) return tooLarge(file, text.size());
    json::Parsed parsed = json::parse(text, file, records, kMaxFileBytes);
    if (parsed.error) return std::move(*parsed.error);
    return ParsedFile{file, std::move(parsed.value)};
}

}  // namespace salvo::content::detail
