#pragma once
// The `salvo` command's exit statuses, one per kind of failure. Scripts rely on them: keep the
// numbers, and keep the help texts below and the README's table in step with them.
namespace salvo::runner {

enum ExitStatus : int {
    kExitOk = 0,
    kExitRunFailed = 1,  // the game was played but the run went wrong
    kExitUsage = 2,      // the command line is wrong; nothing was run
    kExitRefused = 3,    // the stored progress does not allow what was asked; nothing was run
    kExitFile = 4,       // a file the run reads or writes cannot be used
    kExitNotSaved = 5,   // the preference store could not be written, or another game holds it
};

// An interrupted run exits with this plus the signal's number.
inline constexpr int kExitSignalBase = 128;

// `salvo play`'s statuses (a superset of the others).
inline constexpr const char* kExitStatusHelp =
    "exit status:\n"
    "  0         done as asked\n"
    "  1         the run went wrong while playing (a mission did not end in time, the game left\n"
    "            the missions, the campaign was not completed within its mission limit)\n"
    "  2         the command line is wrong; nothing was run\n"
    "  3         the stored progress does not allow what was asked (--level not reached yet);\n"
    "            nothing was run\n"
    "  4         a file cannot be used: the game content cannot be read, the events or analytics\n"
    "            file cannot be written or is the preference store\n"
    "  5         the preference store could not be written (nothing was saved), or another game\n"
    "            holds it (nothing was run)\n"
    "  130, 143  interrupted by SIGINT or SIGTERM at the end of a frame (events written,\n"
    "            progress saved, summary printed)\n";

inline constexpr const char* kPrefsExitStatusHelp =
    "exit status:\n"
    "  0         done as asked\n"
    "  2         the command line is wrong, or the value is not of its kind; nothing was written\n"
    "  4         the store is missing, or cannot be read (prefs dump)\n"
    "  5         the preference store could not be written: nothing was saved (prefs set)\n";

}  // namespace salvo::runner
