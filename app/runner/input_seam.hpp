#pragma once
// Where the run's input enters the game: the touch input's source, the engine pointer, the frame
// time, and the widgets pressed between frames. The recorder writes what passed through it; the
// player feeds a recording back through the same places, in the same order.
#include <fstream>
#include <map>
#include <string>

#include "runner/input_tape.hpp"

namespace salvo {
class Engine;
class Button;
class TouchButton;
class TouchInput;
class SceneObject;
}  // namespace salvo

namespace salvo::runner {

// What a press on a result screen means to the run.
enum class ResultPress { None, Next, Restart, Skip };
ResultPress resultPressOf(const Button& button);

// The object's path from its root, names joined by '/'.
std::string objectPath(const SceneObject& object);

class InputRecorder {
  public:
    explicit InputRecorder(Engine& engine) : engine_(engine) {}
    // Opens the file and writes the header; false when it cannot be written.
    bool open(const std::string& path, const TapeHeader& header);
    void beforeStep();
    // Inside the frame, once the source has fed the touch input.
    void touchFed(const TouchInput& in);
    void pressed(const Button& button);
    void touched(const TouchButton& button, bool held);
    void afterStep();
    // Writes the end mark; false when any write failed.
    bool close();

  private:
    WidgetPress pressOf(const SceneObject& object, WidgetPress::Kind kind, bool touch) const;
    Engine& engine_;
    std::ofstream out_;
    long frame_ = 0;
    TapeFrame current_;
    float frameTime_ = -1;
    std::map<std::string, bool> buttons_;
    std::map<std::string, float> axes_;
    std::optional<PointerState> pointer_;
};

class InputPlayer {
  public:
    InputPlayer(Engine& engine, const Tape& tape) : engine_(engine), tape_(tape) {}
    // Makes the recording the touch input's source.
    void attach();
    void beforeStep();
    // Presses the frame's widgets; what they meant to the run. A widget that is not there sets
    // problem().
    ResultPress afterStep();
    bool pastEnd() const { return frame_ > tape_.endFrame; }
    const std::string& problem() const { return problem_; }

  private:
    Engine& engine_;
    const Tape& tape_;
    size_t next_ = 0;
    long frame_ = 0;
    const TapeFrame* current_ = nullptr;
    std::map<std::string, bool> buttons_;
    std::map<std::string, float> axes_;
    std::optional<PointerState> pointer_;
    std::string problem_;
};

}  // namespace salvo::runner
