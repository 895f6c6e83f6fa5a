// System information, the application's requests and events, and resource paths.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/system/application.hpp"
#include "engine/system/resources.hpp"
#include "engine/system/system_info.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/temp_dir.hpp"

namespace fs = std::filesystem;

namespace salvo {
namespace {

using System = testing::EngineTest;

// The first three checks must come before configure(), because they read the defaults it replaces.
TEST_F(System, InformationHasDesktopDefaultsAndTakesItsConfiguration) {
    SystemInfo& info = engine().subsystem<SystemInfo>();
    EXPECT_EQ(info.graphicsShaderLevel(), 50);
    EXPECT_EQ(info.deviceModel(), "Desktop");
    EXPECT_EQ(info.systemMemorySize(), 16384);
    info.configure({.graphicsShaderLevel = 40, .deviceModel = "HUAWEI MRD-LX1F", .systemMemorySize = 1999});
    // The static current() has to see what was configured through the engine's own subsystem, so
    // both must lead to the same values.
    EXPECT_EQ(SystemInfo::current().graphicsShaderLevel(), 40);
    EXPECT_EQ(info.deviceModel(), "HUAWEI MRD-LX1F");
    EXPECT_EQ(info.systemMemorySize(), 1999);
}

TEST_F(System, OpenURLRecordsAndLogsSafeAddressesOnly) {
    Application& app = engine().subsystem<Application>();
    std::vector<std::string> opened;
    // The opener only notes what it is handed, so the test sees which addresses get through and no
    // browser starts.
    app.setURLOpener([&](const std::string& u) { opened.push_back(u); });
    EXPECT_TRUE(app.openURL("https://example.org/privacy"));
    EXPECT_TRUE(app.openURL("market://details?id=org.example.game"));
    // Between them these cover no text at all, schemes other than the two accepted above, a space,
    // a line break, and https with nothing after it.
    for (const char* bad : {"", "file:///etc/passwd", "https://x.org/a b", "javascript:alert(1)", "https://",
                            "https://x.org/\n; rm -rf /"})
        EXPECT_FALSE(app.openURL(bad)) << bad;
    // The application's own record and the opener's list must agree, and a size of two shows that
    // a refused address enters neither.
    EXPECT_EQ(app.openedURLs(), opened);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(log_->contains("Open URL: https://example.org/privacy"));
    EXPECT_TRUE(log_->contains("Open URL refused"));
    app.sleepTimeout = Application::kNeverSleep;
    // Checked before quit() too, so the flag can only have been raised by that call; quit() asks
    // for the end and returns.
    EXPECT_FALSE(engine().quitRequested());
    app.quit();
    EXPECT_TRUE(engine().quitRequested());
}

// Both callbacks append to one list, which lets a test check the order across focus and pause as
// well as the counts.
struct Watcher : Component {
    std::vector<std::string> seen;
    void onApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

TEST_F(System, InjectedFocusAndPauseReachComponentsOncePerChange) {
    Watcher* w = nullptr;
    loadScene([&](Engine& e) { w = e.createObject("w").addComponent<Watcher>(); });
    Application& app = engine().subsystem<Application>();
    app.setFocus(false);
    // Focus is already off, so this call must add no second "blur": five calls give four entries.
    app.setFocus(false);
    app.setPaused(true);
    app.setPaused(false);
    app.setFocus(true);
    EXPECT_EQ(w->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(app.isFocused());
}

// Lays out a content folder beside files that must stay unreachable, with links leading both ways.
// base_ is initialised from scratch_, so scratch_ has to be declared first.
class ResourcePaths : public System {
  protected:
    testing::TempDir scratch_;
    fs::path base_ = scratch_.path(), root_;
    void SetUp() override {
        root_ = base_ / "content";
        fs::create_directories(root_ / "ScriptableObject");
        std::ofstream(root_ / "ScriptableObject" / "Ads_Settings.json") << "{\"isTestAds\": true}";
        std::ofstream(base_ / "secret.json") << "secret";
        fs::create_directories(base_ / "outside");
        std::ofstream(base_ / "outside" / "x.json") << "x";
        // The link's own path lies inside the folder and has no "..", so only following it shows
        // that it leads out.
        fs::create_symlink(base_ / "secret.json", root_ / "ScriptableObject" / "Leak.json");
        fs::create_directory_symlink(base_ / "outside", root_ / "linked");
        std::ofstream(root_ / "ScriptableObject" / "Plain.txt") << "plain";
        // This link resolves to a file still under root_, which is the one kind of link that
        // loads.
        fs::create_symlink(root_ / "ScriptableObject" / "Plain.txt", root_ / "Alias.txt");
    }
};

TEST_F(ResourcePaths, LoadsFromTheContentFolder) {
    // Names are given without an extension; this one finds a .json file and the next a .txt file.
    EXPECT_EQ(Resources::loadText("ScriptableObject/Ads_Settings", root_), "{\"isTestAds\": true}");
    EXPECT_EQ(Resources::loadText("ScriptableObject/Plain", root_), "plain");
    EXPECT_EQ(Resources::loadText("Alias", root_), "plain");  // a link that stays inside is fine
    EXPECT_FALSE(Resources::loadText("ScriptableObject/Missing", root_));
    // The parser receives the whole text, and its length, 19 characters, comes back as the loaded
    // value.
    auto parsed = Resources::load<int>(
        "ScriptableObject/Ads_Settings",
        [](const std::string& s) -> std::optional<int> {
            return s.empty() ? std::nullopt : std::optional<int>(static_cast<int>(s.size()));
        },
        root_);
    EXPECT_EQ(parsed, 19);
}

TEST_F(ResourcePaths, PathsThatLeaveTheFolderAreRefused) {
    // Left without its extension, like every resource name, so that secret.json would be found if
    // absolute paths were let through.
    std::string abs = (base_ / "secret").string();
    // The second path goes down one folder and up two, ending beside the content folder where
    // secret.json lies.
    for (std::string p : {std::string("../secret"), std::string("ScriptableObject/../../secret"), abs,
                          std::string("ScriptableObject/Leak"), std::string("linked/x"), std::string(""),
                          std::string("..\\secret")}) {
        SCOPED_TRACE(p);
        // Emptied for each path, or a "refused" logged for an earlier one would satisfy the check
        // below. The empty path need not log anything.
        log_->clear();
        EXPECT_FALSE(Resources::loadText(p, root_));
        EXPECT_TRUE(log_->contains("refused") || p.empty()) << p;
    }
}

TEST_F(System, ContentRootComesFromTheEnvironment) {
    const char* env = std::getenv("SALVO_CONTENT");
    // An unset and an empty variable count the same, and both fall back to a folder named content.
    if (env && *env) {
        EXPECT_EQ(Resources::contentRoot(), fs::path(env));
    } else {
        EXPECT_EQ(Resources::contentRoot().filename(), "content");
    }
}

}  // namespace
}  // namespace salvo
