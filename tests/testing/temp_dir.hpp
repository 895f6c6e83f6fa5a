#pragma once
// A fresh folder of its own under the temporary folder, removed with everything in it when the
// holder goes. Two test runs on one machine never meet in it.
#include <filesystem>
#include <string>

namespace salvo::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace salvo::testing
