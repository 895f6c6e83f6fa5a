// The gun catalogue: the real file reads and keeps its promises; a broken one is refused naming
// the file, the gun and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/content.hpp"

namespace salvo::content {
namespace {

using json = nlohmann::json;

// Checks the gun catalogue's parser and loader against the real guns.json and against broken
// variants of it. The text is loaded and read once, on the first call, and kept for the later
// ones. The first test checks the order, prices and derived values of the real guns; the second
// parses a fresh copy for each fault, changes it, dumps it and compares the error's parts; the
// last feeds in text that is no catalogue at all.
const std::string& realText() {
    static const std::string text = [] {
        auto loaded = loadGunCatalogue("guns.json", contentRoot());
        EXPECT_TRUE(loaded.ok()) << loaded.error().text();
        std::ifstream in(contentRoot() / "guns.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return text;
}

TEST(GunCatalogue, TheRealCatalogueKeepsTheStoreOrderAndItsCurve) {
    auto loaded = parseGunCatalogue(realText());
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    const GunCatalogue& c = loaded.value();
    ASSERT_EQ(c.guns.size(), 21u);
    // The item index space the missions and the pickups use.
    const char* order[] = {"Pistol",   "M4",  "AK47",  "MP5",   "UMP",    "SCAR",    "G36",
                           "FAMAS",    "AUG", "M16",   "P90",   "Vector", "M249",    "RPK",
                           "Dragunov", "M14", "HK416", "Tavor", "MK17",   "Barrett", "Minigun"};
    // A gun's place in the array is its item index, so reordering the file would change which gun
    // an index means.
    for (size_t i = 0; i < 21; ++i) EXPECT_EQ(c.guns[i].gunName, order[i]) << i;
    EXPECT_EQ(c.guns[0].item_Price, 0);
    EXPECT_EQ(c.guns[1].item_Price, 0);
    EXPECT_FALSE(c.guns[0].zoom.has_value()) << "the sidearm does not zoom";
    // Starting values that the first gun for sale replaces, as long as its price is between 0 and
    // 1 << 30.
    int cheapest = 1 << 30, dearest = 0;
    // Guns 0 and 1 cost nothing, so the price rules start at index 2.
    for (size_t i = 2; i < 21; ++i) {
        cheapest = std::min(cheapest, c.guns[i].item_Price);
        dearest = std::max(dearest, c.guns[i].item_Price);
        // Compares the pairs in both directions: a stronger gun must cost strictly more, while two
        // of equal power are not held to anything here.
        for (size_t j = 2; j < 21; ++j)
            if (c.guns[i].power() > c.guns[j].power()) {
                EXPECT_GT(c.guns[i].item_Price, c.guns[j].item_Price);
            }
    }
    // The bot's campaign earns about 100000 coins: the dearest guns come late, the cheapest at once.
    EXPECT_LE(cheapest, 1000);
    EXPECT_GT(dearest, 10000);
    // fireRate counts shots in a minute; a rate of 600 would give 0.1 seconds between shots.
    EXPECT_FLOAT_EQ(c.guns[1].secondsBetweenShots(), 60.0f / c.guns[1].fireRate);
    EXPECT_FLOAT_EQ(c.spreadDegrees(c.guns[19]), 0.0f) << "accuracy 85 shoots straight";
    // The last valid index is 20. An index just past either end gives null.
    EXPECT_EQ(c.gun(21), nullptr);
    EXPECT_EQ(c.gun(-1), nullptr);
}

// One way to break the catalogue and the error it must give. The change works on the parsed
// document; owner and field must match exactly, and owner is empty where the fault belongs to the
// catalogue as a whole.
struct Broken {
    const char* label;
    std::function<void(json&)> change;
    const char* owner;
    const char* field;
    const char* message;  // a fragment
};

TEST(GunCatalogue, EachFaultNamesTheFileTheGunAndTheField) {
    // The return type is spelled out so that the cases write into the document itself; a deduced
    // type would return a copy and the change would be lost.
    auto gun = [](json& d, int i) -> json& { return d["guns"][i]; };
    const std::vector<Broken> cases = {
        {"a missing gun", [](json& d) { d["guns"].erase(20); }, "", "guns", "gun 20 is missing"},
        {"a gun too many", [&](json& d) { d["guns"].push_back(gun(d, 3)); }, "", "guns",
         "the store holds 21"},
        {"a price below 0", [&](json& d) { gun(d, 4)["item_Price"] = -10; }, "gun 4 'UMP'", "item_Price",
         "must not be below 0"},
        {"a price off the curve", [&](json& d) { gun(d, 4)["item_Price"] = 1000; }, "gun 4 'UMP'",
         "item_Price", "is off the price curve"},
        {"a starting gun for sale", [&](json& d) { gun(d, 1)["item_Price"] = 500; }, "gun 1 'M4'",
         "item_Price", "must be 0"},
        {"damage off its bar", [&](json& d) { gun(d, 19)["damage"] = 54; }, "gun 19 'Barrett'", "damage",
         "at most 53"},
        {"fire rate off its bar", [&](json& d) { gun(d, 20)["fireRate"] = 1200; }, "gun 20 'Minigun'",
         "fireRate", "at most 1000"},
        {"accuracy off its bar", [&](json& d) { gun(d, 2)["accuracy"] = 0; }, "gun 2 'AK47'", "accuracy",
         "must be above 0"},
        {"range off its bar", [&](json& d) { gun(d, 2)["range"] = 111; }, "gun 2 'AK47'", "range",
         "at most 110"},
        {"a weaker gun in a higher tier", [&](json& d) { gun(d, 18)["accuracy"] = 20; }, "gun 18 'MK17'",
         "tier", "more powerful"},
        {"a damage bar against the hits", [&](json& d) { gun(d, 19)["damage"] = 20; }, "gun 19 'Barrett'",
         "damage", "hits for less"},
        {"two guns of one tier",
         [&](json& d) {
             // The price is copied along with the tier, so the two guns agree on both and the
             // shared tier is what gets reported, against the later gun.
             gun(d, 3)["tier"] = gun(d, 4)["tier"];
             gun(d, 3)["item_Price"] = gun(d, 4)["item_Price"];
         },
         "gun 4 'UMP'", "tier", "already the tier"},
        {"a name twice", [&](json& d) { gun(d, 5)["gunName"] = "M4"; }, "gun 5 'M4'", "gunName",
         "already the name of gun 1"},
        {"no magazine", [&](json& d) { gun(d, 7)["weapon"]["magazine"] = 0; }, "gun 7 'FAMAS'",
         "weapon.magazine", "between 1 and"},
        {"a zoom wider than the view", [&](json& d) { gun(d, 7)["weapon"]["zoom"]["fieldOfView"] = 70; },
         "gun 7 'FAMAS'", "weapon.zoom.fieldOfView", "between 5 and 59"},
        {"an unknown field", [&](json& d) { gun(d, 7)["colour"] = "red"; }, "gun 7 'FAMAS'", "colour",
         "not a known field"},
        {"a missing field", [&](json& d) { gun(d, 9).erase("range"); }, "gun 9 'M16'", "range", "is missing"},
        {"a name that is not text", [&](json& d) { gun(d, 9)["gunName"] = 9; }, "gun 9", "gunName",
         "must be a string"},
        {"no price curve", [](json& d) { d.erase("priceCurve"); }, "", "priceCurve", "is missing"},
    };
    for (const Broken& c : cases) {
        // Parsed anew for each case, so one case's fault cannot show up in the next.
        json doc = json::parse(realText());
        c.change(doc);
        // The name is just a label for errors here; the text comes from memory.
        auto loaded = parseGunCatalogue(doc.dump(), "guns.json");
        ASSERT_FALSE(loaded.ok()) << c.label;
        const LoadError& e = loaded.error();
        EXPECT_EQ(e.file, "guns.json") << c.label;
        // The owner quotes the name found in the broken document: gun 5 appears as 'M4' once
        // renamed, and gun 9 has no quoted name when its name is a number.
        EXPECT_EQ(e.owner, c.owner) << c.label << ": " << e.text();
        EXPECT_EQ(e.field, c.field) << c.label << ": " << e.text();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.label << ": " << e.text();
    }
}

TEST(GunCatalogue, TextThatIsNoCatalogueIsRefusedWithoutThrowing) {
    // The empty text and the lone brace are not valid JSON; the others parse but have the wrong
    // shape. Both kinds must come back as an error value, since an exception would fail the test.
    for (const char* text : {"", "[]", "{", "{\"guns\": 5}", "null", "{\"priceCurve\": {}, \"spread\": 1}"}) {
        auto loaded = parseGunCatalogue(text, "x.json");
        EXPECT_FALSE(loaded.ok()) << text;
        EXPECT_EQ(loaded.error().file, "x.json");
    }
    auto missing = loadGunCatalogue("no_such_guns.json", contentRoot());
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("not found"), std::string::npos);
}

}  // namespace
}  // namespace salvo::content
