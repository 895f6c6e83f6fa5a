#include "cli.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace salvo::cli {

bool Args::has(const std::string& flag) const {
    return std::find(words.begin(), words.end(), flag) != words.end();
}

std::optional<std::string> Args::value(const std::string& flag) const {
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == flag) return words[i + 1];
    return std::nullopt;
}

std::vector<std::string> Args::positional(const std::vector<std::string>& valued) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.rfind("--", 0) == 0) {
            if (std::find(valued.begin(), valued.end(), w) != valued.end()) ++i;
            continue;
        }
        out.push_back(w);
    }
    return out;
}

std::optional<std::string> Args::unknownFlag(const std::vector<std::string>& known) const {
    for (const std::string& w : words)
        if (w.rfind("--", 0) == 0 && std::find(known.begin(), known.end(), w) == known.end()) return w;
    return std::nullopt;
}

int error(const std::string& message) {
    std::fprintf(stderr, "salvo: %s\n", message.c_str());
    return 2;
}

std::optional<int> parseInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<long long> parseInt64(const std::string& s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<float> parseFloat(const std::string& s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

}  // namespace salvo::cli
