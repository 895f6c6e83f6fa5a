/*
 * Gives a test its own directory with copies of six content files, so that edits leave the real
 * ones alone. SetUp fills it and TearDown lets it go; a test may call the two again to get
 * unbroken files back. edit reads a file, applies the change and writes it back.
 */
#include "content_fixture.hpp"

#include <fstream>

namespace salvo::content::testing {

namespace fs = std::filesystem;

void ScratchContent::SetUp() {
    scratch_ = std::make_unique<salvo::testing::TempDir>();
    root_ = scratch_->path();
    // copy_file does not create missing directories.
    fs::create_directories(root_ / "scenes");
    fs::path real = contentRoot();
    for (const char* f : {"enemy_kinds.json", "soldier.json", "missions.json", "scenes/dust.json",
                          "scenes/snow.json", "scenes/subway.json"})
        fs::copy_file(real / f, root_ / f);
}

void ScratchContent::TearDown() {
    scratch_.reset();
}

nlohmann::json ScratchContent::readJson(const std::string& relative) const {
    std::ifstream in(root_ / relative);
    // Throws if the file is not valid JSON, so edit cannot follow a writeText of broken text.
    return nlohmann::json::parse(in);
}

void ScratchContent::writeJson(const std::string& relative, const nlohmann::json& j) const {
    writeText(relative, j.dump(2));
}

void ScratchContent::writeText(const std::string& relative, const std::string& text) const {
    std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
    out << text;
}

void ScratchContent::edit(const std::string& relative,
                          const std::function<void(nlohmann::json&)>& change) const {
    auto j = readJson(relative);
    change(j);
    writeJson(relative, j);
}

}  // namespace salvo::content::testing
