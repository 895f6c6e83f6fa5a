#pragma once
// The touch-control kit's named buttons and axes. One input source feeds them once a frame,
// before any step of the frame (tests, the runner's bot, a desktop host); on-screen touch buttons
// bound to a name hold that name while pressed.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/subsystem.hpp"

namespace salvo {

class Engine;

// Key code of the primary mouse button.
inline constexpr int kPrimaryMouseButtonKey = 323;

class TouchInput : public Subsystem {
  public:
    explicit TouchInput(Engine& engine) : engine_(engine) {}
    // The engine's touch input (created on first use).
    static TouchInput& of(Engine& engine);

    bool buttonHeld(std::string_view name) const;
    bool buttonDown(std::string_view name) const;  // went down this frame
    bool buttonUp(std::string_view name) const;    // went up this frame
    // Smoothed axis value: moves towards the raw value at the axis' smoothing rate (units per
    // second of real time); an axis without a rate reads its raw value.
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    bool keyHeld(int code) const;

    // Feeding. Values hold until changed; edges are found once a frame in beforeFrame.
    using Source = std::function<void(TouchInput&)>;
    void setSource(Source source) { source_ = std::move(source); }
    void setButton(const std::string& name, bool held) { buttons_[name].fed = held; }
    void setAxis(const std::string& name, float value) { axes_[name].raw = value; }
    void setKey(int code, bool held) { keys_[code] = held; }
    void setAxisSmoothing(const std::string& name, float unitsPerSecond) {
        axes_[name].rate = unitsPerSecond;
    }
    // Sets every fed button up and every axis to 0.
    void releaseAll();
    // What has been fed so far, by name (a recording of the run reads it after the source).
    std::vector<std::pair<std::string, bool>> fedButtons() const;
    std::vector<std::pair<std::string, float>> fedAxes() const;

    // On-screen buttons bound to a name count as holders of that name.
    void addHolder(const std::string& name) { ++buttons_[name].holders; }
    void removeHolder(const std::string& name);

    void beforeFrame() override;

  private:
    struct Button {
        bool fed = false;
        int holders = 0;
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct Axis {
        float raw = 0;
        float smoothed = 0;
        float rate = 0;
    };
    Engine& engine_;
    Source source_;
    std::map<std::string, Button, std::less<>> buttons_;
    std::map<std::string, Axis, std::less<>> axes_;
    std::map<int, bool> keys_;
};

}  // namespace salvo
