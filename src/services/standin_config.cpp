/*
 * Picks the service flags out of a command line, writes their values into a StandInConfig and
 * hands back the words it does not know, in their original order. Two tables drive the loop: one
 * maps a flag to a setter that checks and stores its value, the other maps a flag to the bool it
 * turns on. The first bad word ends the pass with a message in error and an empty optional; fields
 * set by earlier words keep their new values.
 */
#include "services/standin_config.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace salvo {

const char* const kServiceFlagsUsage =
    "  --ads-latency SECONDS         time from an ad load to its result (default 0.5)\n"
    "  --ads-fill SHARE              share of ad loads that fill, 0 to 1 (default 1)\n"
    "  --ads-show-seconds SECONDS    how long a shown ad runs before it ends (default 5)\n"
    "  --rewarded-end watched|closed how a shown rewarded video ends (default watched)\n"
    "  --ads-double-callbacks        deliver every ads callback twice\n"
    "  --analytics-status N          result of the services' dependency check (0 = available)\n"
    "  --analytics-file PATH         append analytics events to PATH as JSON lines\n"
    "  --remote-config PATH          JSON file standing in for the remote configuration server\n"
    "  --remote-fail                 every remote configuration fetch fails\n";

namespace {

// The whole string must be consumed, so "1.5s" is refused although from_chars reads 1.5 from it.
// The finiteness test is needed because from_chars also accepts "inf" and "nan".
std::optional<double> parseNumber(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "1.5" is refused because reading stops at the point, and a number outside the range of int is
// refused through ec.
std::optional<int> parseWhole(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<std::vector<std::string>> applyServiceFlags(StandInConfig& c,
                                                          const std::vector<std::string>& words,
                                                          std::string& error) {
    using Setter = std::function<bool(const std::string&)>;  // false: bad value
    auto seconds = [&](double& field, const char* flag) -> Setter {
        // The setter outlives the call that builds it, so flag is copied. The two references reach
        // the caller's config and error string, which last for the whole pass.
        return [&field, flag, &error](const std::string& v) {
            auto n = parseNumber(v);
            if (!n || *n < 0) {
                error = std::string(flag) + " needs a number of seconds of 0 or more, not '" + v + "'";
                return false;
            }
            field = *n;
            return true;
        };
    };
    std::map<std::string, Setter> valued = {
        {"--ads-latency", seconds(c.adsLatency, "--ads-latency")},
        {"--ads-show-seconds", seconds(c.adsShowSeconds, "--ads-show-seconds")},
        {"--ads-fill",
         [&](const std::string& v) {
             auto n = parseNumber(v);
             if (!n || *n < 0 || *n > 1) {
                 error = "--ads-fill needs a share from 0 to 1, not '" + v + "'";
                 return false;
             }
             c.adsFill = *n;
             return true;
         }},
        {"--rewarded-end",
         [&](const std::string& v) {
             if (v == "watched")
                 c.rewardedEnd = RewardedEnd::Watched;
             else if (v == "closed")
                 c.rewardedEnd = RewardedEnd::Closed;
             else {
                 error = "--rewarded-end needs 'watched' or 'closed', not '" + v + "'";
                 return false;
             }
             return true;
         }},
        {"--analytics-status",
         [&](const std::string& v) {
             auto n = parseWhole(v);
             if (!n) {
                 error = "--analytics-status needs a whole number, not '" + v + "'";
                 return false;
             }
             c.analyticsStatus = *n;
             return true;
         }},
        {"--analytics-file",
         [&](const std::string& v) {
             c.analyticsFile = v;
             return true;
         }},
        {"--remote-config",
         [&](const std::string& v) {
             c.remoteConfigFile = v;
             return true;
         }},
    };
    std::map<std::string, bool*> switches = {{"--ads-double-callbacks", &c.adsDoubleCallbacks},
                                             {"--remote-fail", &c.remoteFail}};

    std::vector<std::string> rest;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        std::string name = w, value;
        bool inlineValue = false;
        // rfind with position 0 tests the prefix only. Just the first '=' splits, so
        // "--analytics-file=a=b" gives the value "a=b", and a plain word such as "a=b" stays
        // whole.
        if (auto eq = w.find('='); w.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = w.substr(0, eq);
            value = w.substr(eq + 1);
            inlineValue = true;
        }
        if (auto s = switches.find(name); s != switches.end()) {
            if (inlineValue) {
                error = name + " takes no value";
                return std::nullopt;
            }
            *s->second = true;
            continue;
        }
        auto v = valued.find(name);
        if (v == valued.end()) {
            // Passes on the untouched word, not the split name, so "--seed=5" reaches the next
            // parser with its value.
            rest.push_back(w);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= words.size()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            // Takes the next word whatever it looks like, which lets "--analytics-status -2"
            // through. Moving i on keeps the value from being read again as a word of its own.
            value = words[++i];
        }
        // The setter has already filled in error when it returns false. An empty inline value gets
        // this far too: "--ads-latency=" is refused here, while "--analytics-file=" stores an
        // empty path.
        if (!v->second(value)) return std::nullopt;
    }
    return rest;
}

}  // namespace salvo
