// Baked navigation meshes: a bake written for a layout is read back as the same mesh, a changed
// layout or a damaged file is built at load with a log line, and nothing crashes on bad files.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/engine.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/physics_world.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/temp_dir.hpp"

namespace salvo {
namespace {

namespace fs = std::filesystem;

// Checks that a navigation mesh saved to disk is used only when it is intact and fits the
// geometry, and is otherwise built during the load. Tests call layout() with writing on to produce
// a file, then with writing off to see where the next mesh comes from. The file's path follows the
// geometry, so the same wall position finds the same file again. Log text tells the reasons for a
// refusal apart.
class Bakes : public testing::EngineTest {
  protected:
    NavigationWorld& nav() { return engine().subsystem<NavigationWorld>(); }
    // A floor with a wall across it; `wallZ` moves the wall.
    void layout(float wallZ, bool write) {
        // The folder and the write flag must be set before loadScene, because the mesh is read or
        // built during that call.
        nav().bakeFolder = dir_;
        nav().writeBakes = write;
        loadScene([wallZ](Engine& e) {
            for (auto [name, pos, size] : {std::tuple{"floor", Vec3{0, -0.5f, 0}, Vec3{20, 1, 20}},
                                           std::tuple{"wall", Vec3{0, 1, wallZ}, Vec3{1, 2, 10}}}) {
                auto& o = e.createObject(name);
                o.transform().setPosition(pos);
                auto* c = o.addComponent<BoxCollider>();
                c->setSize(size);
                c->navigationStatic = true;
            }
        });
    }
    testing::TempDir tmp_;
    // Must stay below tmp_: members are initialised in declaration order and this one reads tmp_.
    fs::path dir_ = tmp_.path();
};

TEST_F(Bakes, AWrittenBakeLoadsAsTheSameMeshAndAChangedLayoutIsBuiltAtLoad) {
    layout(0, true);
    ASSERT_TRUE(nav().hasMesh());
    EXPECT_FALSE(nav().meshFromBake());
    fs::path file = nav().bakePath();
    ASSERT_TRUE(fs::exists(file)) << file;
    // Kept from the built mesh for comparison, because the next layout() call replaces it.
    int polygons = nav().polygonCount();
    auto path = nav().findPath({-5, 0, 0}, {5, 0, 0});

    log_->clear();
    layout(0, false);
    EXPECT_TRUE(nav().meshFromBake());
    EXPECT_EQ(nav().polygonCount(), polygons);
    // Compared without a tolerance: a mesh read back unchanged must give the very same corners.
    EXPECT_EQ(nav().findPath({-5, 0, 0}, {5, 0, 0}), path);
    EXPECT_FALSE(log_->contains("navigation mesh")) << "a good bake loads silently";

    layout(3, false);
    EXPECT_TRUE(nav().hasMesh());
    EXPECT_FALSE(nav().meshFromBake());
    EXPECT_NE(nav().bakePath(), file) << "the key follows the geometry";
    EXPECT_TRUE(log_->contains("navigation mesh: no bake for scene 'Test'"));
}

TEST_F(Bakes, DamagedOrForeignBakesAreBuiltAtLoadAndLeftInPlace) {
    layout(0, true);
    fs::path file = nav().bakePath();
    std::string good;
    {
        // The inner block closes the stream before the file is rewritten, and binary mode keeps
        // the bytes exact.
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* name;
        std::string bytes;
        // The expected log fragment shows which check refused the file, not just that one did.
        const char* logged;
    };
    std::string otherKey = good;
    // XOR with a non-zero value changes the byte whatever it held. The length stays the same, so
    // the file gets past the length check and fails on its key.
    otherKey[8] ^= 0x5a;  // the key stored in the header
    std::string badMesh = good;
    // Leaves the length and the stored key intact, so the damage shows only when the mesh data
    // itself is loaded.
    for (size_t i = 24; i < 40 && i < badMesh.size(); ++i) badMesh[i] = 'x';  // the mesh's own header
    const Case cases[] = {
        {"empty", "", "not a bake file"},
        {"garbage", std::string(100, 'z'), "not a bake file"},
        {"truncated", good.substr(0, good.size() / 2), "damaged bake (length)"},
        {"longer", good + "tail", "damaged bake (length)"},
        {"other key", otherKey, "stale bake"},
        {"mesh data", badMesh, "the baked data does not load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The stream must be closed, and so flushed, before layout() reads the file.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        // Drops the previous case's lines, which would otherwise satisfy the "building it at load"
        // check for this one.
        log_->clear();
        layout(0, false);
        EXPECT_TRUE(nav().hasMesh());
        EXPECT_FALSE(nav().meshFromBake());
        EXPECT_TRUE(log_->contains(c.logged));
        EXPECT_TRUE(log_->contains("building it at load"));
        EXPECT_EQ(fs::file_size(file), c.bytes.size()) << "the file is left as it was";
    }
}

}  // namespace
}  // namespace salvo
