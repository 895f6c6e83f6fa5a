// The content root is fixed: loaders read only files under it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content_fixture.hpp"

namespace salvo::content {
namespace {

namespace fs = std::filesystem;

// Tries paths that climb, link or point out of a scratch content root and expects the loaders to
// refuse them with a message that fits the way out. Links and dot segments that stay inside must
// still load. The last test points the whole set at a directory that does not exist.
class ContentPaths : public testing::ScratchContent {};

TEST_F(ContentPaths, PathsThatLeaveTheRootAreRefused) {
    // The sibling's path begins with the root's own path, so comparing the two as plain strings
    // would wrongly count it as inside.
    fs::path outside = root().string() + "_outside";
    fs::create_directories(outside);
    fs::copy_file(root() / "enemy_kinds.json", outside / "kinds.json", fs::copy_options::overwrite_existing);
    fs::create_symlink(outside / "kinds.json", root() / "linked_out.json");
    fs::create_directory_symlink(outside, root() / "dir_out");
    fs::create_symlink(root() / "enemy_kinds.json", root() / "linked_in.json");

    struct Case {
        std::string path;
        const char* message;
    };
    for (const auto& [path, message] : {
             // Climbs out and down again to a file that exists, so the refusal cannot come from a
             // missing file.
             Case{"../" + outside.filename().string() + "/kinds.json", "leaves the content root"},
             Case{"scenes/../../x.json", "leaves the content root"},
             Case{(outside / "kinds.json").string(), "relative to the content root"},
             Case{"linked_out.json", "leads out of the content root"},
             Case{"dir_out/kinds.json", "leads out of the content root"},
             Case{"scenes", "is not a file"},
             Case{"", "no content file named"},
         }) {
        SCOPED_TRACE(path);
        auto r = loadEnemyKinds(path, root());
        ASSERT_FALSE(r.ok());
        // The error repeats the path as the caller gave it, not a resolved one.
        EXPECT_EQ(r.error().file, path);
        EXPECT_NE(r.error().message.find(message), std::string::npos) << r.error().text();
    }
    // A link that stays inside the root is an ordinary file.
    EXPECT_TRUE(loadEnemyKinds("linked_in.json", root()).ok());
    EXPECT_TRUE(resolveContentPath("scenes/./dust.json", root()).ok());
    // The sibling lies outside the scratch root, so it is removed separately.
    fs::remove_all(outside);
}

TEST_F(ContentPaths, AMissingRootIsReported) {
    auto r = loadContentSet(root() / "nowhere");
    ASSERT_FALSE(r.ok());
    // The missing root shows up as a fault of the first file the set reads.
    EXPECT_EQ(r.error().file, "enemy_kinds.json");
    EXPECT_NE(r.error().message.find("cannot be opened"), std::string::npos) << r.error().text();
}

}  // namespace
}  // namespace salvo::content
