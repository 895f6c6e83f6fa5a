#pragma once
// A fresh engine per test, with an in-memory store and the log captured.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace salvo::testing {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest();
    ~EngineTest() override;
    Engine& engine() { return *engine_; }
    // Builds a scene at build index 0 from `build` and loads it at once.
    void loadScene(std::function<void(Engine&)> build, std::string name = "Test");

    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace salvo::testing
