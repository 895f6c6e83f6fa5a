#pragma once
// A scratch content root for tests: a copy of the real content that a test may break on purpose.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/content.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::content::testing {

class ScratchContent : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& root() const { return root_; }
    nlohmann::json readJson(const std::string& relative) const;
    void writeJson(const std::string& relative, const nlohmann::json& j) const;
    void writeText(const std::string& relative, const std::string& text) const;
    void edit(const std::string& relative, const std::function<void(nlohmann::json&)>& change) const;

  private:
    std::unique_ptr<salvo::testing::TempDir> scratch_;
    std::filesystem::path root_;
};

}  // namespace salvo::content::testing
