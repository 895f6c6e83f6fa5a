/*
 * Gives each test its own engine and log capture, and keeps log lines off stderr from construction
 * to destruction.
 */
#include "testing/engine_fixture.hpp"

namespace salvo::testing {

EngineTest::EngineTest() {
    setLogToStderr(false);
    log_ = std::make_unique<LogCapture>();
    engine_ = std::make_unique<Engine>();
}

EngineTest::~EngineTest() {
    // The engine goes first, so what it logs while closing is still captured.
    engine_.reset();
    log_.reset();
    setLogToStderr(true);
}

void EngineTest::loadScene(std::function<void(Engine&)> build, std::string name) {
    engine_->scenes().add(0, std::move(name), std::move(build));
    engine_->loadScene(0);
}

}  // namespace salvo::testing
