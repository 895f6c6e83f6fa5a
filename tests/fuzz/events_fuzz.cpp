// A run's events file on any bytes, as the balance report reads it: its result lines are read or
// the file is refused with the line that is wrong, never a throw or a crash.
#include <cstdlib>
#include <string>
#include <string_view>

#include "report/balance_report.hpp"

using namespace salvo::report;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunData run;
    std::string error;
    bool ok = readEvents(std::string_view(reinterpret_cast<const char*>(data), size), run, error);
    if (ok != error.empty()) std::abort();
    if (ok) missionRows(run);
    return 0;
}
