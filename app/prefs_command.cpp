// salvo prefs dump | set: the stored keys, as the game reads them.
#include <cstdio>

#include "cli.hpp"
#include "engine/log.hpp"
#include "engine/sqlite_prefs.hpp"

namespace salvo::cli {

namespace {

const char* kUsage =
    "usage: salvo prefs dump [--store PATH]\n"
    "       salvo prefs set KEY VALUE --int|--float|--string [--store PATH]\n"
    "\n"
    "dump prints every stored key as key=value, sorted by key (floats in shortest round-trip form;\n"
    "backslash, control characters and, in keys, '=' written as \\\\, \\n, \\r, \\t or \\xHH). It only\n"
    "reads: a missing, damaged or foreign store is reported (exit status 1) and left as it is.\n"
    "set writes one key with the given kind. The store is $SALVO_STORE, else\n"
    "$XDG_DATA_HOME/salvo/prefs.sqlite, else ~/.local/share/salvo/prefs.sqlite, unless --store is given.\n";

// Reads only: a missing, damaged or foreign store is reported (by the store's log line) and left as
// it is. Keys and values are escaped, so every stored key is exactly one line.
int dumpStore(const std::string& path) {
    SqlitePrefBackend store(path, SqliteStoreConfig{.readOnly = true});
    if (store.openStatus() != PrefOpenStatus::Ok) return 1;
    for (auto& [key, value] : store.load())
        std::printf("%s=%s\n", escapePrefText(key, true).c_str(),
                    escapePrefText(formatPrefValue(value)).c_str());
    return 0;
}

int dump(const Args& args) {
    if (auto bad = args.unknownFlag({"--store"})) return error("prefs dump: unknown option " + *bad);
    if (args.positional({"--store"}).size() != 1)
        return error("prefs dump takes no arguments; see 'salvo prefs --help'");
    return dumpStore(args.value("--store").value_or(defaultStorePath()));
}

int set(const Args& args) {
    if (auto bad = args.unknownFlag({"--store", "--int", "--float", "--string"}))
        return error("prefs set: unknown option " + *bad);
    auto pos = args.positional({"--store"});
    if (pos.size() != 3) return error("prefs set needs KEY and VALUE; see 'salvo prefs --help'");
    const std::string& key = pos[1];
    const std::string& text = pos[2];
    int kinds = args.has("--int") + args.has("--float") + args.has("--string");
    if (kinds != 1) return error("prefs set needs exactly one of --int, --float, --string");
    PrefStore store(std::make_unique<SqlitePrefBackend>(args.value("--store").value_or(defaultStorePath())));
    if (args.has("--int")) {
        auto v = parseInt(text);
        if (!v) return error("prefs set: '" + text + "' is not a 32-bit integer");
        store.setInt(key, *v);
    } else if (args.has("--float")) {
        auto v = parseFloat(text);
        if (!v) return error("prefs set: '" + text + "' is not a number");
        store.setFloat(key, *v);
    } else {
        store.setString(key, text);
    }
    if (!store.commit()) return error("prefs set: the store could not be written");
    return 0;
}

}  // namespace

int prefsCommand(const Args& args) {
    if (args.words.empty() || args.has("--help")) {
        std::fputs(kUsage, args.words.empty() ? stderr : stdout);
        return args.words.empty() ? 2 : 0;
    }
    setLogToStderr(true);
    const std::string& sub = args.words[0];
    if (sub == "dump") return dump(args);
    if (sub == "set") return set(args);
    return error("prefs: unknown command '" + sub + "'; see 'salvo prefs --help'");
}

}  // namespace salvo::cli
