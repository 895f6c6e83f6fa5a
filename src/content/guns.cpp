/*
 * Reads the store's gun catalogue, checks it and derives prices, power and spread from its
 * numbers. Each gun is first read and range-checked alone; once the list is complete,
 * checkCatalogue compares the guns with one another and with the price curve. A gun's index
 * carries meaning, because the first ones are the free starting guns. Any broken rule is thrown as
 * a Fault and returned as a LoadError, so a catalogue that comes back has passed every check.
 */
#include "content/guns.hpp"

#include <algorithm>
#include <cmath>

#include "content/json_node.hpp"
#include "game/progress/prefs_manager.hpp"

namespace salvo::content {

using detail::Fault;
using detail::formatNumber;
using detail::Node;

// The plain mean of the four bars as fractions of their full scale. Fractions of 0.5, 0.7, 0.6 and
// 0.2 give 0.5. For a gun from readGun the result lies above 0 and at most at 1.
float GunRecord::power() const {
    return (damage / kDamageScale + fireRate / kFireRateScale + accuracy / kAccuracyScale +
            range / kRangeScale) /
           4.0f;
}

int PriceCurve::price(int tier) const {
    if (tier <= 0) return 0;
    double raw = static_cast<double>(base) * std::pow(static_cast<double>(growth), tier - 1);
    return static_cast<int>(std::lround(raw / roundTo)) * roundTo;
}

// Falls in a straight line to 0 at full accuracy: with 6 degrees at none, a quarter of the scale
// leaves 4.5. The max keeps accuracy beyond the scale from giving a negative angle.
float GunCatalogue::spreadDegrees(const GunRecord& g) const {
    return spreadAtNoAccuracy * std::max(0.0f, 1.0f - g.accuracy / kAccuracyScale);
}

// An index outside the list gives null. The pointer refers into guns and holds as long as that
// vector is unchanged.
const GunRecord* GunCatalogue::gun(int index) const {
    if (index < 0 || index >= static_cast<int>(guns.size())) return nullptr;
    return &guns[static_cast<size_t>(index)];
}

namespace {

// The store's first run counts this many guns ("TotalGuns"), and the missions index them so.
constexpr int kGunCount = PrefsManager::kTotalGuns;
// Tiers and prices stay where a price can still be shown and summed.
constexpr int kMaxPrice = 10'000'000;

// The lower limits matter to price(): roundTo of at least 1 avoids a division by zero, and growth
// of at least 1 means a higher tier never costs less.
PriceCurve readCurve(const Node& n) {
    n.expectObject({"base", "growth", "roundTo"});
    PriceCurve c;
    c.base = n.field("base").number(1, 1e6f);
    c.growth = n.field("growth").number(1, 10);
    c.roundTo = n.field("roundTo").integer(1, 10000);
    return c;
}

GunRecord readGun(const Node& n) {
    n.expectObject({"gunName", "tier", "item_Price", "damage", "fireRate", "accuracy", "range", "weapon"});
    GunRecord g;
    g.gunName = n.field("gunName").text();
    g.item_Price = n.field("item_Price").integer();
    if (g.item_Price < 0)
        n.field("item_Price").fail("must not be below 0, not " + std::to_string(g.item_Price));
    if (g.item_Price > kMaxPrice)
        n.field("item_Price").fail("must not be above " + std::to_string(kMaxPrice) + " coins");
    // A wide limit for now. The exact one depends on the gun's place in the list, which
    // checkCatalogue knows.
    g.tier = n.field("tier").integer(0, kGunCount);
    auto bar = [&](const char* name, float scale) {
        Node v = n.field(name);
        float x = v.number();
        // Written as !(x > 0) so that a NaN, for which each comparison is false, would be refused
        // too.
        if (!(x > 0) || x > scale)
            v.fail("must be above 0 and at most " + formatNumber(scale) + " (its bar's full scale), not " +
                   formatNumber(x));
        return x;
    };
    g.damage = bar("damage", kDamageScale);
    g.fireRate = bar("fireRate", kFireRateScale);
    g.accuracy = bar("accuracy", kAccuracyScale);
    g.range = bar("range", kRangeScale);
    Node w = n.field("weapon");
    w.expectObject({"damagePerHit", "magazine", "reloadTime", "zoom"});
    g.damagePerHit = w.field("damagePerHit").number(0.01f, 10000);
    g.magazine = w.field("magazine").integer(1, 1000);
    g.reloadTime = w.field("reloadTime").number(0.01f, 30);
    Node z = w.field("zoom");
    // A null zoom leaves g.zoom as it was constructed. An object must bring both numbers within
    // their limits.
    if (!z.raw().is_null()) {
        z.expectObject({"fieldOfView", "sensitivity"});
        GunZoom zoom;
        zoom.fieldOfView = z.field("fieldOfView").number(5, 59);
        zoom.sensitivity = z.field("sensitivity").number(0.01f, 1);
        g.zoom = zoom;
    }
    return g;
}

std::string gunOwner(size_t i, const GunRecord* g) {
    std::string s = "gun " + std::to_string(i);
    if (g) s += " '" + g->gunName + "'";
    return s;
}

// Checks across guns: the first two are the free starting guns, the others are for sale at the
// curve's price of their tier, the tiers order the guns by power, and the damage bar ranks the guns
// as their hits do.
void checkCatalogue(const GunCatalogue& c) {
    // Fills in the owner itself, so the Fault arrives complete. Throwing ends the check at the
    // first broken rule.
    auto fail = [&](size_t i, const char* field, std::string message) {
        throw Fault{gunOwner(i, &c.guns[i]), field, std::move(message)};
    };
    for (size_t i = 0; i < c.guns.size(); ++i) {
        const GunRecord& g = c.guns[i];
        // Looking back at earlier guns compares each pair once and blames the later gun.
        for (size_t j = 0; j < i; ++j)
            if (c.guns[j].gunName == g.gunName)
                fail(i, "gunName", "is already the name of " + gunOwner(j, &c.guns[j]));
        if (i < static_cast<size_t>(kStartingGuns)) {
            if (g.tier != 0) fail(i, "tier", "must be 0: guns 0 and 1 are owned from the first run");
            if (g.item_Price != 0)
                fail(i, "item_Price", "must be 0: guns 0 and 1 are owned from the first run");
            continue;
        }
        // Together with the uniqueness check below and the fixed gun count, this makes the guns
        // for sale use each tier from 1 to the top exactly once.
        if (g.tier < 1 || g.tier > kGunCount - kStartingGuns)
            fail(i, "tier",
                 "must be between 1 and " + std::to_string(kGunCount - kStartingGuns) +
                     " for a gun for sale, not " + std::to_string(g.tier));
        for (size_t j = kStartingGuns; j < i; ++j)
            if (c.guns[j].tier == g.tier)
                fail(i, "tier",
                     "is already the tier of " + gunOwner(j, &c.guns[j]) + "; each tier has one gun");
        // The price in the file must equal the curve's to the coin, so changing the curve means
        // changing the listed prices with it.
        int expected = c.priceCurve.price(g.tier);
        if (g.item_Price != expected)
            fail(i, "item_Price",
                 "is off the price curve: tier " + std::to_string(g.tier) + " costs " +
                     std::to_string(expected));
    }
    // Both rules look in one direction, so the pairs are visited in both orders. A gun paired with
    // itself passes because the comparisons are strict.
    for (size_t i = 0; i < c.guns.size(); ++i)
        for (size_t j = 0; j < c.guns.size(); ++j) {
            const GunRecord& a = c.guns[i];
            const GunRecord& b = c.guns[j];
            // Starting guns have tier 0 and are left out as b, so one may be stronger than a gun
            // for sale. Equal power passes.
            if (a.tier > b.tier && b.tier > 0 && a.power() < b.power())
                fail(i, "tier",
                     "is above the tier of " + gunOwner(j, &b) + ", which is more powerful (" +
                         formatNumber(b.power()) + " against " + formatNumber(a.power()) + ")");
            // Starting guns count here too. A gun hitting for 30 with a bar of 40 fails beside one
            // hitting for 20 with a bar of 50; equal bars pass.
            if (a.damagePerHit > b.damagePerHit && a.damage < b.damage)
                fail(i, "damage",
                     "is below the damage bar of " + gunOwner(j, &b) + ", which hits for less (" +
                         formatNumber(b.damagePerHit) + " against " + formatNumber(a.damagePerHit) + ")");
        }
}

}  // namespace

Loaded<GunCatalogue> parseGunCatalogue(std::string_view text, std::string_view fileName) {
    auto parsed = detail::parseContentText(text, fileName, "guns");
    if (!parsed) return parsed.error();
    const std::string& file = parsed.value().file;
    GunCatalogue c;
    try {
        Node top(parsed.value().json, "");
        top.expectObject({"priceCurve", "spread", "guns"});
        c.priceCurve = readCurve(top.field("priceCurve"));
        Node spread = top.field("spread");
        spread.expectObject({"degreesAtNoAccuracy"});
        c.spreadAtNoAccuracy = spread.field("degreesAtNoAccuracy").number(0, 45);
        Node list = top.field("guns");
        size_t count = list.array();
        // Indices start at 0, so a list of count guns lacks gun number count: with 7 guns present,
        // gun 7 is the first one missing.
        if (count < static_cast<size_t>(kGunCount))
            list.fail("has " + std::to_string(count) + " guns; gun " + std::to_string(count) +
                      " is missing: the store holds " + std::to_string(kGunCount) + " (\"TotalGuns\")");
        if (count > static_cast<size_t>(kGunCount))
            list.fail("has " + std::to_string(count) + " guns; the store holds " + std::to_string(kGunCount) +
                      " (\"TotalGuns\")");
        for (size_t i = 0; i < count; ++i) {
            Node item = list.element(i);
            std::string owner = gunOwner(i, nullptr);
            // Takes the name from the raw JSON, because readGun may fail before it has a record to
            // name.
            if (item.has("gunName") && item.raw()["gunName"].is_string())
                owner += " '" + item.raw()["gunName"].get<std::string>() + "'";
            try {
                c.guns.push_back(readGun(Node(item.raw(), "")));
            } catch (Fault& f) {
                // Faults from readGun get their gun here.
                if (f.owner.empty()) f.owner = owner;
                throw;
            }
        }
        // Must wait for the full list, since it compares guns across positions.
        checkCatalogue(c);
    } catch (const Fault& f) {
        return LoadError{file, f.owner, f.field, f.message};
    } catch (const std::exception& e) {
        return LoadError{file, "", "", std::string("cannot be read: ") + e.what()};
    }
    return c;
}

// Reading is kept apart from parsing, so text from elsewhere passes the same checks. The path goes
// along as the file name for errors.
Loaded<GunCatalogue> loadGunCatalogue(std::string_view path, const std::filesystem::path& root) {
    auto text = detail::readContentFile(path, root);
    if (!text) return text.error();
    return parseGunCatalogue(text.value(), path);
}

}  // namespace salvo::content
