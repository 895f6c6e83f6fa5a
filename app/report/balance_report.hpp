#pragma once
// The balance report: per mission, how the campaign went for one or more runs (attempts until
// passed, game time, kills and headshots against the kills needed, health left, coins), drawn as
// one picture a designer can read without the data at hand.
#include <string>
#include <string_view>
#include <vector>

namespace salvo::report {

// One try of a mission, as the run's result line gives it.
struct Attempt {
    int mission = 0;
    std::string result;  // "passed", "failed", "skipped"
    int kills = 0, target = 0, headshots = 0, coins = 0, health = 0;
    double time = 0;
};

struct RunData {
    std::string name;  // shown in the legend
    std::vector<Attempt> attempts;
};

// The result lines of a JSON-lines events file; other lines are skipped. Sets `error` and returns
// false on a line that is not JSON or a result line that lacks a field.
bool readEvents(std::string_view text, RunData& run, std::string& error);

// What one run did with one mission, summed over its attempts until it was passed.
struct MissionRow {
    int mission = 0;
    int attempts = 0;     // tries until (and with) the passing one; all tries when never passed
    bool passed = false;  // false: the run left the mission unpassed (skipped or ended)
    double time = 0;      // game seconds of the passing attempt
    int kills = 0, headshots = 0, target = 0, health = 0;  // of the passing attempt
    long coins = 0;            // earned in every attempt of the mission (a sum of ints: it needs more room)
    long cumulativeCoins = 0;  // earned so far in the run, this mission included
};
std::vector<MissionRow> missionRows(const RunData& run);

// A gun of the store, drawn as a line at its price across the coins earned so far.
struct GunPrice {
    std::string name;
    int price = 0;
};

// Writes a PNG (a name ending in ".png") or an SVG (".svg"). Empty when it went well, else why not.
std::string drawReport(const std::vector<RunData>& runs, const std::string& path,
                       const std::vector<GunPrice>& guns = {});

}  // namespace salvo::report
