// salvo: the game's command. `salvo play` runs the game headless; `salvo prefs` reads and writes
// the preference store.
#include "command_line.hpp"

int main(int argc, char** argv) {
    salvo::cli::CommandLine line;
    if (auto done = line.parse(argc, argv)) return *done;
    return line.run();
}
