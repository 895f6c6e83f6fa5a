#include "content_fixture.hpp"

#include <unistd.h>

#include <fstream>

namespace salvo::content::testing {

namespace fs = std::filesystem;

void ScratchContent::SetUp() {
    static int counter = 0;
    root_ = fs::temp_directory_path() /
            ("salvo_content_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes");
    fs::path real = contentRoot();
    for (const char* f :
         {"enemy_kinds.json", "missions.json", "scenes/dust.json", "scenes/snow.json", "scenes/subway.json"})
        fs::copy_file(real / f, root_ / f);
}

void ScratchContent::TearDown() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

nlohmann::json ScratchContent::readJson(const std::string& relative) const {
    std::ifstream in(root_ / relative);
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
