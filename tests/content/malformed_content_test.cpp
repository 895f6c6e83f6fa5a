// Broken content files: each fault comes back naming the file, the record and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "content_fixture.hpp"

namespace salvo::content {
namespace {

using json = nlohmann::json;
using testing::ScratchContent;

// Breaks a scratch copy of the content and checks that loading it gives a LoadError with the right
// file, owner, field and message. Most faults are rows of a table, made by editing parsed JSON;
// faults that parsed JSON cannot hold, such as bad syntax, huge numbers and repeated keys, are
// written as text. Before each row the fixture is torn down and set up again, so a row holds one
// fault. This helper takes a mission's number, counted from 1, and relies on the file listing
// missions in order: mission 12 is missions[11].
json& mission(json& doc, int n) {
    return doc["missions"][n - 1];
}

// One fault and the error expected for it. The change is applied to the parsed form of the file;
// owner and field must match exactly, the message just in part. The field is empty where a whole
// record is absent, as for Level17.
struct Broken {
    const char* label;
    const char* file;
    std::function<void(json&)> change;
    const char* owner;
    const char* field;
    const char* message;  // a fragment of the message
};

class MalformedContent : public ScratchContent {};

TEST_F(MalformedContent, EachFaultNamesFileRecordAndField) {
    const std::vector<Broken> cases = {
        {"unknown kind", "missions.json", [](json& d) { mission(d, 12)["enemies"][1]["kind"] = "Grenadier"; },
         "Level12", "enemies[1].kind", "unknown template 'Grenadier'"},
        {"unknown spawn point", "missions.json",
         [](json& d) { mission(d, 11)["enemies"][1]["spawnPoints"][0] = "north_7"; }, "Level11",
         "enemies[1].spawnPoints[0]", "names spawn point 'north_7', which scene 'Snow' does not have"},
        {"unknown waypoint area", "missions.json",
         [](json& d) { mission(d, 4)["enemies"][0]["waypointArea"] = "beach"; }, "Level4",
         "enemies[0].waypointArea", "names waypoint area 'beach', which scene 'Dust' does not have"},
        {"unknown start", "missions.json", [](json& d) { mission(d, 5)["start"] = "moon"; }, "Level5",
         "start", "names start pose 'moon'"},
        {"missing total", "missions.json", [](json& d) { mission(d, 20).erase("totalEnemiesInLevel"); },
         "Level20", "totalEnemiesInLevel", "is missing"},
        {"total zero", "missions.json", [](json& d) { mission(d, 20)["totalEnemiesInLevel"] = 0; }, "Level20",
         "totalEnemiesInLevel", "must be between 1 and"},
        {"count as text", "missions.json", [](json& d) { mission(d, 9)["enemyInStart"] = "3"; }, "Level9",
         "enemyInStart", "must be a whole number, not a string"},
        {"fractional count", "missions.json", [](json& d) { mission(d, 9)["enemyInStart"] = 2.5; }, "Level9",
         "enemyInStart", "must be a whole number, not 2.5"},
        {"nobody at the start", "missions.json", [](json& d) { mission(d, 9)["enemyInStart"] = 0; }, "Level9",
         "enemyInStart", "must be between 1 and 3, not 0"},
        {"more at the start than records", "missions.json",
         [](json& d) { mission(d, 9)["enemyInStart"] = 4; }, "Level9", "enemyInStart",
         "must be between 1 and 3, not 4"},
        {"duplicate record name", "missions.json",
         [](json& d) { mission(d, 30)["enemies"][2]["name"] = mission(d, 30)["enemies"][0]["name"]; },
         "Level30", "enemies[2].name", "is already the name of enemies[0]"},
        {"record without spawn points", "missions.json",
         [](json& d) { mission(d, 30)["enemies"][1]["spawnPoints"] = json::array(); }, "Level30",
         "enemies[1].spawnPoints", "needs at least 1 entry"},
        {"misspelt field", "missions.json",
         [](json& d) {
             // The new key differs from the right one in the case of a single letter. The value
             // moves over to it, and the error has to name the misspelt key, not the missing one.
             auto& e = mission(d, 7)["enemies"][0];
             e["waypointarea"] = e["waypointArea"];
             e.erase("waypointArea");
         },
         "Level7", "enemies[0].waypointarea", "is not a known field"},
        {"wrong scene", "missions.json", [](json& d) { mission(d, 8)["scene"] = "Dust"; }, "Level8", "scene",
         "mission 8 is played in 'Snow' (build index 3), not 'Dust'"},
        {"mission twice", "missions.json", [](json& d) { mission(d, 6)["levelName"] = "Level3"; }, "Level3",
         "levelName", "appears twice (first as missions[2])"},
        {"mission missing", "missions.json", [](json& d) { d["missions"].erase(16); }, "Level17", "",
         "has no record"},
        {"bad mission name", "missions.json", [](json& d) { mission(d, 7)["levelName"] = "Level07"; },
         "missions[6]", "levelName", "'Level07' is not 'Level' followed by a mission number"},
        {"no pose at all", "missions.json", [](json& d) { mission(d, 2).erase("start"); }, "Level2",
         "playerPosition", "is missing"},
        {"pose inside a wall", "missions.json",
         [](json& d) {
             mission(d, 2)["playerPosition"] = {0, 0, 49.9};
             // The rotation is supplied too, so the position is the one thing left to complain
             // about.
             mission(d, 2)["playerRotation"] = {0, 0, 0};
         },
         "Level2", "playerPosition", "outside the perimeter walls"},
        {"negative health", "enemy_kinds.json", [](json& d) { d["kinds"][3]["health"] = -5; },
         "kind 'Gunner'", "health", "must be above 0, not -5"},
        {"hit chance rising with distance", "enemy_kinds.json",
         [](json& d) { d["kinds"][0]["hitChanceFar"] = 0.9; }, "kind 'Recruit'", "hitChanceFar",
         "must not exceed hitChanceNear"},
        {"kind without gun", "enemy_kinds.json", [](json& d) { d["kinds"][1].erase("gunItem"); },
         "kind 'Rifleman'", "gunItem", "is missing"},
        {"kind twice", "enemy_kinds.json", [](json& d) { d["kinds"][2]["name"] = "Recruit"; },
         "kind 'Recruit'", "name", "is already the name of another kind"},
        {"spawn point inside a box", "scenes/snow.json",
         [](json& d) {
             // Takes x and z from the box itself, so the point stays inside it even if the layout
             // moves that box.
             d["spawnPoints"][0]["position"] = {d["boxes"][0]["position"][0], 0,
                                                d["boxes"][0]["position"][2]};
         },
         "scene 'Snow'", "spawnPoints[0].position", "lies inside box"},
        {"spawn point hugging the wall", "scenes/dust.json",
         [](json& d) {
             // Still within the walls but less than 1 m from one, which separates this rule from
             // the one for points outside.
             d["spawnPoints"][2]["position"] = {49, 0, 0};
         },
         "scene 'Dust'", "spawnPoints[2].position", "m from the perimeter wall; it needs 1 m"},
        {"waypoint outside", "scenes/subway.json",
         [](json& d) {
             // Far beyond the wall, so the outside rule applies and not the one about distance to
             // the wall.
             d["waypointAreas"][1]["points"][2] = {80, 0, 0};
         },
         "scene 'Subway'", "waypointAreas[1].points[2]", "outside the perimeter walls"},
        {"kill volume in the floor", "scenes/dust.json", [](json& d) { d["killVolume"]["position"][1] = -2; },
         "scene 'Dust'", "killVolume", "not below the ground's underside"},
        {"kill volume too small", "scenes/snow.json",
         [](json& d) {
             d["killVolume"]["size"] = {60, 10, 160};
         },
         "scene 'Snow'", "killVolume", "does not reach under the whole ground"},
        {"box of no size", "scenes/dust.json", [](json& d) { d["boxes"][4]["size"][1] = 0; }, "scene 'Dust'",
         "boxes[4].size[1]", "must be above 0"},
        {"train without sound", "scenes/subway.json", [](json& d) { d["train"].erase("sound"); },
         "scene 'Subway'", "train.sound", "is missing"},
        {"ground beyond the navigation mesh", "scenes/dust.json",
         [](json& d) {
             // 2048 cells of 0.2 m cover 409.6 m; a side of 1000 m would need 5000 cells.
             d["ground"]["size"] = {1000, 100};
         },
         "scene 'Dust'", "ground.size", "the navigation mesh covers at most 2048 cells of 0.2 m on a side"},
        {"box beyond the navigation mesh", "scenes/snow.json",
         [](json& d) {
             // One long side is enough to break the limit: 5000 m would take 25000 cells.
             d["boxes"][0]["size"] = {1, 1, 5000};
         },
         "scene 'Snow'", "boxes[0].size", "the navigation mesh covers at most 2048 cells of 0.2 m on a side"},
        {"scene under another's index", "scenes/dust.json", [](json& d) { d["buildIndex"] = 3; },
         "scene 'Dust'", "name", "build index 3 is the scene 'Snow', not 'Dust'"},
        {"barrel inside a box", "scenes/dust.json",
         [](json& d) {
             // As with the spawn point, the box's own x and z keep the barrel inside it wherever
             // the box stands.
             d["barrels"][0]["position"] = {d["boxes"][0]["position"][0], 0, d["boxes"][0]["position"][2]};
         },
         "scene 'Dust'", "barrels[0].position", "lies inside box"},
        {"pickup off the floor", "scenes/snow.json",
         [](json& d) { d["healthPickups"][0]["position"][1] = 3; }, "scene 'Snow'",
         "healthPickups[0].position", "is not on the ground"},
        {"pickup named twice", "scenes/subway.json",
         [](json& d) { d["grenadePickups"][1]["name"] = d["grenadePickups"][0]["name"]; }, "scene 'Subway'",
         "grenadePickups[1].name", "is used twice"},
        {"gun named by number", "scenes/dust.json", [](json& d) { d["gunToSpawn"][3] = 7; }, "scene 'Dust'",
         "gunToSpawn[3]", "must be"},
        {"layout in the wrong file", "scenes/dust.json",
         [](json& d) {
             // Index and name are changed together so that they agree with each other. That passes
             // the check of one against the other, and what remains is that this file is meant for
             // another scene. The owner is then the new name.
             d["buildIndex"] = 3;
             d["name"] = "Snow";
         },
         "scene 'Snow'", "buildIndex", "this file holds the scene of build index 2 ('Dust')"},
        {"soldier animator without a motor trigger", "soldier.json",
         [](json& d) {
             auto& t = d["animator"]["triggers"];
             // The trigger has to be in the list, because erase may not be given the end iterator
             // that find returns when nothing matches.
             t.erase(std::find(t.begin(), t.end(), "Reloading"));
         },
         "soldier", "animator.triggers", "lacks the trigger \"Reloading\""},
        {"soldier animator transition to nowhere", "soldier.json",
         [](json& d) { d["animator"]["transitions"][0]["to"] = "Dance"; }, "soldier",
         "animator.transitions[0].to", "names no state"},
        {"soldier shot blind to the player", "soldier.json", [](json& d) { d["shooter"]["layers"] = {0}; },
         "soldier", "shooter.layers", "must include the player's layer 11"},
        {"soldier shot hitting itself", "soldier.json",
         [](json& d) {
             // Layer 11 stays in, which satisfies the rule of the case before; the fault is layer
             // 9 at index 1.
             d["shooter"]["layers"] = {0, 9, 11};
         },
         "soldier", "shooter.layers[1]", "the soldier's own body layer"},
        {"soldier without a chest", "soldier.json", [](json& d) { d["parts"][1]["name"] = "Torso"; },
         "soldier", "parts", "needs a part named \"Chest\""},
        {"soldier with ten eyes", "soldier.json", [](json& d) { d["radar"]["eyeYaws"].erase(0); }, "soldier",
         "radar.eyeYaws", "needs at least 11 entries"},
        {"unknown waypoint command", "scenes/dust.json",
         [](json& d) { d["soldierPosts"][1]["waypoints"][1]["command"] = "Looking "; }, "scene 'Dust'",
         "soldierPosts[1].waypoints[1].command", "is no waypoint command"},
        {"soldier post in another scene's mission", "scenes/snow.json",
         [](json& d) { d["soldierPosts"][0]["missions"][0] = 1; }, "scene 'Snow'",
         "soldierPosts[0].missions[0]", "mission 1 is played in the scene 'Dust', not here"},
        {"soldier post inside a box", "scenes/dust.json",
         [](json& d) {
             // Fixed coordinates inside house_01 of the Dust layout. If that box moves, this point
             // has to move with it.
             d["soldierPosts"][0]["position"] = {-37, 0, 24};
         },
         "scene 'Dust'", "soldierPosts[0].position", "lies inside box 'house_01'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The framework has already called SetUp once, and earlier rows have left their fault
        // behind. Starting from fresh copies keeps an old fault from being reported in place of
        // the new one.
        TearDown();
        SetUp();
        edit(c.file, c.change);
        auto set = loadContentSet(root());
        // Ends the whole test, not just this row, because there is no error to look at when the
        // set loads.
        ASSERT_FALSE(set.ok());
        const LoadError& e = set.error();
        EXPECT_EQ(e.file, c.file);
        EXPECT_EQ(e.owner, c.owner);
        EXPECT_EQ(e.field, c.field);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.text();
        // The readable text must name the file as well, not just the separate field of the error.
        EXPECT_NE(e.text().find(c.file), std::string::npos);
    }
}

TEST_F(MalformedContent, SyntaxErrorsGiveLineAndColumn) {
    struct Case {
        const char* file;
        const char* text;
        const char* where;
    };
    // Lines and columns count from 1 and point at the first character that cannot be accepted.
    for (auto [file, text, where] : {
             // The closing brace after the trailing comma is the offender: four spaces and 23
             // characters come before it, which makes it column 28.
             Case{"missions.json", "{\n  \"missions\": [\n    {\"levelName\": \"Level1\",}\n  ]\n}\n",
                  "line 3, column 28"},
             Case{"scenes/snow.json", "{\n  \"name\": \"Snow\",\n  oops\n}", "line 3, column 3"},
             Case{"enemy_kinds.json", "{\"kinds\": [", "line 1, column 12"},
             Case{"missions.json", "", "line 1, column 1"},
         }) {
        SCOPED_TRACE(file);
        TearDown();
        SetUp();
        // edit could not make these files, since it writes whatever it changed back as valid JSON.
        writeText(file, text);
        auto set = loadContentSet(root());
        ASSERT_FALSE(set.ok());
        EXPECT_EQ(set.error().file, file);
        EXPECT_NE(set.error().message.find("is not valid JSON at " + std::string(where)), std::string::npos)
            << set.error().text();
    }
}

// Numbers the parser cannot hold: the fault names the file, the record and the field like any other.
TEST_F(MalformedContent, ANumberBeyondTheRangeOfANumberIsANamedContentError) {
    // A piece of the file's text, what replaces it, and the error that must follow, including the
    // number as it was written.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* owner;
        const char* field;
        const char* number;
    };
    // A double ends near 1.8e308, so these exponents overflow it. The owners are places in an
    // array, such as kinds[1], and not names as in the table above; the height lies in no such
    // record and its owner is empty.
    for (auto c :
         {Case{"enemy_kinds.json", "\"health\": 100,", "\"health\": 1e400,", "kinds[1]", "health", "1e400"},
          Case{"missions.json", "\"totalEnemiesInLevel\": 5,", "\"totalEnemiesInLevel\": -2e999,",
               "missions[0]", "totalEnemiesInLevel", "-2e999"},
          Case{"scenes/dust.json", "\"height\": 5.0,", "\"height\": 5e5000,", "", "perimeter.height",
               "5e5000"}}) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        std::ifstream in(root() / c.file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Finds the first match in the file, so the owners expected above depend on which record
        // first holds that value.
        auto at = text.find(c.from);
        // Stops here if the content's value or spacing has changed, before replace is given a
        // position that does not exist.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        writeText(c.file, text);
        auto set = loadContentSet(root());
        ASSERT_FALSE(set.ok());
        const LoadError& e = set.error();
        EXPECT_EQ(e.file, c.file);
        EXPECT_EQ(e.owner, c.owner);
        EXPECT_EQ(e.field, c.field);
        EXPECT_NE(e.message.find("beyond the range of a number"), std::string::npos) << e.text();
        EXPECT_NE(e.message.find(c.number), std::string::npos) << e.text();
    }
}

TEST_F(MalformedContent, LoadersReportTheFileTheyWereGiven) {
    auto kinds = loadEnemyKinds("enemy_kinds.json", root());
    ASSERT_TRUE(kinds.ok()) << kinds.error().text();
    auto layout = loadSceneLayout("scenes/snow.json", root());
    ASSERT_TRUE(layout.ok()) << layout.error().text();
    EXPECT_EQ(layout.value().file, "scenes/snow.json");
    // Missions need the layouts of their scenes: with only Snow loaded, the first Dust mission is refused.
    auto missions = loadMissions("missions.json", kinds.value(), {layout.value()}, root());
    // The layouts are passed in as a list, and a mission whose scene is not among them is refused
    // even though its scene file exists on disk.
    ASSERT_FALSE(missions.ok());
    // Compares the full text: file, owner and message joined by colons, with no field part because
    // the fault belongs to the mission as a whole.
    EXPECT_EQ(missions.error().text(),
              "missions.json: Level1: its scene 'Dust' (build index 2) has no layout loaded");
    // A failed result gives a null pointer and not a half-filled value.
    EXPECT_EQ(missions.get(), nullptr);

    auto missing = loadEnemyKinds("no_such.json", root());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().file, "no_such.json");
    EXPECT_NE(missing.error().message.find("not found"), std::string::npos);
}

TEST_F(MalformedContent, ContentRootComesFromTheEnvironment) {
    const char* old = std::getenv("SALVO_CONTENT");
    // Copied, because the pointer from getenv may stop being valid once the variable is set again.
    std::string saved = old ? old : "";
    ::setenv("SALVO_CONTENT", root().c_str(), 1);
    // SetUp has already called contentRoot under the old setting, so this also requires the
    // variable to be read anew on a later call.
    EXPECT_EQ(contentRoot(), root());
    // The planted fault shows which root was read: the error about Level12 can come from the
    // scratch copy alone.
    edit("missions.json", [](json& d) { mission(d, 12)["enemies"][1]["kind"] = "Grenadier"; });
    auto set = loadContentSet();
    // Expectations that let the test go on, so the variable is put back below even when one fails.
    EXPECT_FALSE(set.ok());
    EXPECT_EQ(set.error().owner, "Level12");
    // Tests the pointer and not the saved text, which keeps a variable that was set but empty
    // apart from one that was not set.
    if (old) {
        ::setenv("SALVO_CONTENT", saved.c_str(), 1);
    } else {
        ::unsetenv("SALVO_CONTENT");
    }
}

}  // namespace
}  // namespace salvo::content

namespace salvo::content {
namespace {

class DuplicateKeys : public testing::ScratchContent {};

TEST_F(DuplicateKeys, AFieldGivenTwiceIsRefusedWithItsPath) {
    // Works on the raw text, because a parsed JSON object keeps one value for a key and the repeat
    // would be lost.
    std::ifstream in(root() / "missions.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first match must be in the first enemy of the first mission for the path expected below
    // to hold.
    auto at = text.find("\"kind\": \"Recruit\"");
    ASSERT_NE(at, std::string::npos);
    // Put in front of the original, so the object holds the key twice with two different values.
    text.insert(at, "\"kind\": \"Elite\", ");
    writeText("missions.json", text);
    auto set = loadContentSet(root());
    ASSERT_FALSE(set.ok());
    EXPECT_EQ(set.error().text(),
              "missions.json: missions[0].enemies[0].kind: appears twice in the same object; only one may be "
              "given");
}

}  // namespace
}  // namespace salvo::content
