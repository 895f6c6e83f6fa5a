/*
 * Prints usage errors and builds the CLI11 checks that the subcommands attach to their options.
 * Each factory returns a validator around a lambda that gets the option's text and answers with an
 * empty string to accept it or with the message to show. The lambdas share no state and leave the
 * text as it was, so several can be chained on one option; conversion into the bound variable is
 * left to CLI11.
 */
#include "cli.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/prefs.hpp"

namespace salvo::cli {

namespace {

std::string limit(double v) {
    return formatFloat(static_cast<float>(v));
}

}  // namespace

int usageError(const std::string& message) {
    std::fprintf(stderr, "salvo: %s\n", message.c_str());
    return runner::kExitUsage;
}

CLI::Validator needsValue() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            if (v.empty()) return "needs a value";
            // A negative number is a value; "-q" or "--quiet" is the next option.
            bool number = v.size() > 1 && v[0] == '-' &&
                          (std::isdigit(static_cast<unsigned char>(v[1])) || v[1] == '.');
            // A lone "-" passes, as do "-5" and "-.5"; "-q" and "--quiet" are refused.
            if (v.size() > 1 && v[0] == '-' && !number)
                return "needs a value, and '" + v + "' is an option (write ./" + v +
                       " for a file of that name)";
            return "";
        },
        "");
}

CLI::Validator wholeNumber(long long lo, long long hi) {
    return CLI::Validator(
        [lo, hi](std::string& v) -> std::string {
            long long n = 0;
            // from_chars skips no spaces and takes no leading plus, and p must reach the end, so
            // "12x" and " 12" both fail.
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (v.empty() || p != v.data() + v.size() || ec != std::errc() || n < lo || n > hi)
                return "needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                       ", not '" + v + "'";
            return "";
        },
        "");
}

CLI::Validator unsignedNumber() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            unsigned long long n = 0;
            // For an unsigned type from_chars reads no minus sign, so "-1", which needsValue lets
            // through, is refused here.
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (v.empty() || p != v.data() + v.size() || ec != std::errc())
                return "needs a whole number from 0 to " + std::to_string(~0ull) + ", not '" + v + "'";
            return "";
        },
        "");
}

CLI::Validator numberFrom(double lo, double hi, const std::string& unit) {
    return CLI::Validator(
        [lo, hi, unit](std::string& v) -> std::string {
            double n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars also reads "inf" and "nan"; with an infinite hi the range test alone
            // would let "inf" in.
            bool ok = !v.empty() && p == v.data() + v.size() && ec == std::errc() && std::isfinite(n) &&
                      n >= lo && n <= hi;
            if (ok) return "";
            std::string range =
                std::isinf(hi) ? limit(lo) + " or more" : "from " + limit(lo) + " to " + limit(hi);
            return "needs " + unit + " " + range + ", not '" + v + "'";
        },
        "");
}

}  // namespace salvo::cli
