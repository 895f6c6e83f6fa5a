// A recording of a run on any bytes: it reads as a whole recording or is refused with a reason,
// never a throw or a crash; a recording that reads writes back to the same frames, and its options
// are taken into a run or refused with a reason.
#include <cstdlib>
#include <string>
#include <string_view>

#include "runner/input_tape.hpp"
#include "runner/runner.hpp"

using namespace salvo::runner;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TapeRead read = readTape(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.tape) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    const Tape& tape = *read.tape;
    std::string text = headerLine(tape.header);
    for (const TapeFrame& f : tape.frames) text += frameLine(f);
    text += endLine(tape.endFrame);
    TapeRead again = readTape(text);
    if (!again.tape || again.tape->frames.size() != tape.frames.size() ||
        again.tape->endFrame != tape.endFrame)
        std::abort();
    RunOptions options;
    std::string error;
    if (!applyRecordedOptions(tape.header.options, options, error) && error.empty()) std::abort();
    return 0;
}
