#pragma once
// A recording of what a run's game received: a header (format version, the run's options, a hash
// of the content folder, the store as it was at the start) and, for every frame where an input
// changed, the changes: the touch input's named buttons and axes, the engine pointer, the frame
// time, and the widgets pressed after the frame. Text lines of JSON, each followed by a tab and
// the FNV-1a hash of the line, so a damaged or truncated file is found and named.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs.hpp"
#include "engine/vec.hpp"

namespace salvo::runner {

inline constexpr int kTapeFormatVersion = 1;

// A widget pressed between two frames, found again by its object's path and its place among the
// widgets of the same kind on that path.
struct WidgetPress {
    enum class Kind { Button, TouchPress, TouchRelease };
    Kind kind = Kind::Button;
    std::string path;
    int ordinal = 0;
    bool operator==(const WidgetPress&) const = default;
};

struct PointerState {
    Vec2 position;
    bool buttons[3] = {false, false, false};
    float scroll = 0;
    bool operator==(const PointerState& o) const {
        return position.x == o.position.x && position.y == o.position.y && buttons[0] == o.buttons[0] &&
               buttons[1] == o.buttons[1] && buttons[2] == o.buttons[2] && scroll == o.scroll;
    }
};

// One frame's changes (frame numbers count from the run's first frame, 1).
struct TapeFrame {
    long frame = 0;
    std::optional<float> frameTime;
    std::map<std::string, bool> buttons;
    std::map<std::string, float> axes;
    std::optional<PointerState> pointer;
    std::vector<WidgetPress> presses;  // after the frame's step
    bool empty() const {
        return !frameTime && buttons.empty() && axes.empty() && !pointer && presses.empty();
    }
};

struct TapeHeader {
    int version = kTapeFormatVersion;
    std::string contentHash;
    std::string options;  // the run's options as a JSON object (see runner.cpp)
    std::map<std::string, PrefValue> store;
};

struct Tape {
    TapeHeader header;
    std::vector<TapeFrame> frames;
    long endFrame = 0;  // the last frame the recorded run played
};

struct TapeRead {
    std::optional<Tape> tape;
    std::string error;  // why the bytes are not a sound recording
};

// Reads a recording from its bytes; never throws.
TapeRead readTape(std::string_view bytes);
// The text of a whole recording (the writer below produces the same lines one by one).
std::string headerLine(const TapeHeader& header);
std::string frameLine(const TapeFrame& frame);
std::string endLine(long endFrame);
// One line of JSON text with its hash, as every line above is written.
std::string sealedLine(std::string_view text);

// A hash of every file under `root` (names and bytes), in name order.
std::string contentHash(const std::filesystem::path& root);

}  // namespace salvo::runner
