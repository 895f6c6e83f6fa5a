// salvo prefs dump | set: the stored keys, as the game reads them.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "cli.hpp"
#include "engine/log.hpp"
#include "engine/sqlite_prefs.hpp"

namespace salvo::cli {

namespace {

const char* kFooter =
    "The store is --store, else $SALVO_STORE, else $XDG_DATA_HOME/salvo/prefs.sqlite, else\n"
    "~/.local/share/salvo/prefs.sqlite.\n";

const char* kDumpFooter =
    "Floats are in shortest round-trip form; backslash, control characters and, in keys, '=' are\n"
    "written as \\\\, \\n, \\r, \\t or \\xHH. It only reads: a missing, damaged or foreign store is\n"
    "reported and left as it is.\n";

// The whole text must be one number in range: "12x" leaves p short of the end, " 12" does not
// start with a digit, and "2147483648" gives out_of_range. Zero is a valid value, hence the
// optional.
std::optional<int> parseInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Only finite values: the store keeps a NaN as nothing, and no reader of a float key expects
// an infinity.
std::optional<float> parseFiniteFloat(const std::string& s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars itself reads "inf" and "nan", so they are turned away by isfinite; "1e39" already
    // fails with out_of_range.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// dump and set bind the same variable for --store; that works since a line runs just one of them.
void addStore(CLI::App& app, std::string& store) {
    app.add_option("--store", store, "the preference store file")->type_name("PATH")->check(needsValue());
}

}  // namespace

PrefsCommand::PrefsCommand(CLI::App& parent) {
    app_ = parent.add_subcommand("prefs", "read or write the preference store");
    // Exactly one subcommand is required, so run() can take set for granted when dump was not
    // parsed.
    app_->require_subcommand(1);
    app_->footer(std::string(kFooter) + "\n" + runner::kPrefsExitStatusHelp);

    dump_ = app_->add_subcommand("dump", "print every stored key as key=value, sorted by key");
    dump_->footer(std::string(kDumpFooter) + kFooter + "\n" + runner::kPrefsExitStatusHelp);
    addStore(*dump_, store_);

    set_ = app_->add_subcommand("set", "write one key with the given kind");
    set_->footer(std::string(kFooter) + "\n" + runner::kPrefsExitStatusHelp);
    set_->add_option("KEY", key_, "the key")->required();
    set_->add_option("VALUE", value_, "its value: a 32-bit integer, a finite number or any text")->required();
    set_->add_flag("--int", asInt_, "store VALUE as an integer");
    set_->add_flag("--float", asFloat_, "store VALUE as a float");
    set_->add_flag("--string", asString_, "store VALUE as a string");
    addStore(*set_, store_);
}

int PrefsCommand::run() {
    // Must come before a store is opened: dump() prints no message of its own and counts on the
    // log line.
    setLogToStderr(true);
    if (dump_->parsed()) return dump();
    return set();
}

// Reads only: a missing, damaged or foreign store is reported (by the store's log line) and left as
// it is. Keys and values are escaped, so every stored key is exactly one line.
int PrefsCommand::dump() {
    SqlitePrefBackend store(store_.empty() ? defaultStorePath() : store_,
                            SqliteStoreConfig{.readOnly = true});
    if (store.openStatus() != PrefOpenStatus::Ok) return runner::kExitFile;
    // With '=' escaped in keys, the first '=' on a line is the separator, whatever the value
    // holds.
    for (auto& [key, value] : store.load())
        std::printf("%s=%s\n", escapePrefText(key, true).c_str(),
                    escapePrefText(formatPrefValue(value)).c_str());
    return runner::kExitOk;
}

int PrefsCommand::set() {
    // Each flag adds 0 or 1, so none at all and two or more are both refused.
    if (asInt_ + asFloat_ + asString_ != 1)
        return usageError(
            "prefs set: needs exactly one of --int, --float, --string; see 'salvo prefs set --help'");
    // The value is parsed before the store is opened, so a bad one leaves the store untouched.
    std::optional<int> i;
    std::optional<float> f;
    if (asInt_ && !(i = parseInt(value_)))
        return usageError("prefs set: '" + value_ + "' is not a 32-bit integer");
    if (asFloat_ && !(f = parseFiniteFloat(value_)))
        return usageError("prefs set: '" + value_ + "' is not a finite number in the float range");
    std::string path = store_.empty() ? defaultStorePath() : store_;
    PrefStore store(std::make_unique<SqlitePrefBackend>(path));
    // Tests whether the optional is filled, not its number, so "--int 0" is stored as an integer.
    if (i)
        store.setInt(key_, *i);
    else if (f)
        store.setFloat(key_, *f);
    else
        store.setString(key_, value_);
    // The set calls above give no verdict here; commit() tells whether the write reached the
    // store.
    if (!store.commit()) {
        std::fprintf(stderr,
                     "salvo: prefs set: nothing was saved: the preference store '%s' could not be written\n",
                     path.c_str());
        return runner::kExitNotSaved;
    }
    return runner::kExitOk;
}

}  // namespace salvo::cli
