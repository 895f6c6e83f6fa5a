#pragma once
// The application around the game: web addresses, quitting, the screen's sleep time-out, and the
// focus and pause events the platform would send (tests and the runner inject them here).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/subsystem.hpp"

namespace salvo {

class Engine;

class Application : public Subsystem {
  public:
    explicit Application(Engine& e) : engine_(e) {}
    static Application& current();

    // Opens a web address. Only http, https and market addresses without spaces or control
    // characters are opened; anything else is refused with a log line. Every accepted request is
    // recorded and logged ("Open URL: <address>"); the opener, when set, is then called with it.
    bool openURL(std::string_view url);
    const std::vector<std::string>& openedURLs() const { return opened_; }
    // Headless there is no opener; a desktop host can install systemOpener().
    void setURLOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }
    // Starts the desktop's opener (xdg-open) directly, without a shell.
    static std::function<void(const std::string&)> systemOpener();
    static bool isOpenableURL(std::string_view url);

    // Asks the host loop to end (Engine::quitRequested()).
    void quit();

    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    int sleepTimeout = kSystemSetting;

    // Injected platform events; each change calls the components' focus or pause step.
    void setFocus(bool hasFocus);
    void setPaused(bool paused);
    bool isFocused() const { return focused_; }
    bool isPaused() const { return paused_; }

  private:
    Engine& engine_;
    std::vector<std::string> opened_;
    std::function<void(const std::string&)> opener_;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace salvo
