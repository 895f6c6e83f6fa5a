// The command line on any words: the input is split at NUL bytes into the words after "salvo".
// Parsing either gives an exit status with its message or the options a verb would run with; it
// never crashes and never runs the verb.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    std::vector<std::string> words = {"salvo"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty() || size == 0) words.push_back(word);
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    salvo::cli::CommandLine line;
    if (!line.parse(static_cast<int>(argv.size()), argv.data())) line.playOptions();
    return 0;
}
