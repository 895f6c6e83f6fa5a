#pragma once
// The desktop window: shows the game's frames as they are stepped (the main camera's view and the
// user-interface canvases), lets a person play with keyboard and mouse, and takes screenshots.
// An F1 overlay shows frame time, scene, mission, time scale, enemies alive and, while the bot
// plays, what it has in mind.
#include <functional>
#include <memory>
#include <string>

#include "runner/runner.hpp"

namespace salvo::window {

// A screen the window waits for before its screenshot.
enum class Until { Frames, Menu, Play, Complete, Failed, Pause };

struct WindowOptions {
    int width = 1280, height = 720;
    bool hidden = false;  // nothing on the desktop (screenshots, tests)
    bool personPlays = true;
    // Frames to show before the screenshot and the end; 0 runs until the window closes. With a
    // screen to wait for, the most frames to wait.
    long frames = 0;
    Until until = Until::Frames;
    std::string screenshot;  // PNG written at the end; empty: none
    bool overlay = false;    // the F1 overlay shown from the start
    // Called after each frame before the window reads its event queue (tests push events here).
    std::function<void(Engine&, long frame)> onFrame;
};

class WindowHost : public runner::RunHost {
  public:
    explicit WindowHost(WindowOptions options);
    ~WindowHost() override;
    // Opens the window and its drawing context; false with error() set when no window can be had.
    bool open();
    const std::string& error() const { return error_; }
    long frames() const { return frames_; }

    // Draws the engine's current frame into the window's off-screen target and waits until it is
    // drawn; nothing is shown or read. (The benchmark's measure.)
    void drawFrame(Engine& engine);

    void attach(Engine& engine, runner::PersonInput& person) override;
    void botIntent(const std::string& intent) override;
    // The bot's intent the overlay shows; empty when nobody told it one.
    const std::string& shownIntent() const;
    bool afterFrame(Engine& engine) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
    long frames_ = 0;
};

// Parses a screen name for --until: menu, play, complete, failed, pause.
bool parseUntil(const std::string& name, Until& out);

}  // namespace salvo::window
