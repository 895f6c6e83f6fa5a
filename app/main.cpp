// salvo: the game's command. `salvo play` runs the game headless; `salvo prefs` reads and writes
// the preference store.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli.hpp"

namespace {

const char* kUsage =
    "usage: salvo <verb> [options]\n"
    "\n"
    "verbs:\n"
    "  play     run the game headless (salvo play --help)\n"
    "  prefs    read or write the preference store (salvo prefs --help)\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kUsage, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    std::string verb = argv[1];
    salvo::cli::Args args;
    for (int i = 2; i < argc; ++i) args.words.emplace_back(argv[i]);
    if (verb == "play") return salvo::cli::playCommand(args);
    if (verb == "prefs") return salvo::cli::prefsCommand(args);
    return salvo::cli::error("unknown verb '" + verb + "'; try 'salvo --help'");
}
