#pragma once
// Small command-line helpers shared by the salvo verbs.
#include <optional>
#include <string>
#include <vector>

namespace salvo::cli {

struct Args {
    std::vector<std::string> words;  // what follows the verb

    bool has(const std::string& flag) const;
    // The value after `flag`; error() when it is missing.
    std::optional<std::string> value(const std::string& flag) const;
    // Words that are neither flags nor flag values. `valued` lists flags that take a value.
    std::vector<std::string> positional(const std::vector<std::string>& valued) const;
    // The first flag not in `known`, if any.
    std::optional<std::string> unknownFlag(const std::vector<std::string>& known) const;
};

// Prints "salvo: <message>" to standard error and returns the usage-error exit code (2).
int error(const std::string& message);

std::optional<int> parseInt(const std::string& s);
std::optional<long long> parseInt64(const std::string& s);
std::optional<float> parseFloat(const std::string& s);

int prefsCommand(const Args& args);
int playCommand(const Args& args);

}  // namespace salvo::cli
