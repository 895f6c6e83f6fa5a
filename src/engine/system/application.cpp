/*
 * Connects the game with its host: web addresses go to an installable opener, while quit, focus
 * and pause go to the engine. openURL() checks, records and logs an address before the opener sees
 * it.
 */
#include "engine/system/application.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/engine.hpp"
#include "engine/log.hpp"

extern char** environ;

namespace salvo {

Application& Application::current() {
    return Engine::current().subsystem<Application>();
}

bool Application::isOpenableURL(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {"https://", "http://", "market://"})
        if (url.starts_with(scheme)) rest = url.substr(scheme.size());
    if (rest.empty()) return false;
    // Unsigned, so UTF-8 bytes above 0x7f are not mistaken for control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Application::openURL(std::string_view url) {
    if (!isOpenableURL(url)) {
        logWarning("Open URL refused: '" + std::string(url) + "' is not an http, https or market address");
        return false;
    }
    opened_.emplace_back(url);
    logInfo("Open URL: " + std::string(url));
    if (opener_) opener_(opened_.back());
    return true;
}

std::function<void(const std::string&)> Application::systemOpener() {
    return [](const std::string& url) {
        // The address is one argument of the opener, never shell text.
        std::string prog = "xdg-open";
        std::vector<char*> argv{prog.data(), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            logWarning("Open URL: no system opener could be started");
            return;
        }
        int status = 0;
        // Collects the exit status, so no zombie process remains; the caller waits until the
        // opener exits.
        waitpid(pid, &status, 0);
    };
}

void Application::quit() {
    logInfo("Application quit");
    engine_.quit();
}

void Application::setFocus(bool hasFocus) {
    if (focused_ == hasFocus) return;
    // Updated before the event goes out, so handlers that ask isFocused() see the new state.
    focused_ = hasFocus;
    engine_.sendApplicationFocus(hasFocus);
}

void Application::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    engine_.sendApplicationPause(paused);
}

}  // namespace salvo
