#pragma once
// The gun catalogue (guns.json): the store's guns in store order, with their prices, the values of
// the store's stat bars and the tuning the mission's gun takes from them. Item N of the store is
// entry N, its ownership key "Gun" + N and the "SelectedGun" value that starts a mission with it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/result.hpp"

namespace salvo::content {

// Full scales of the store's stat bars: a bar's fill is the value over its scale.
inline constexpr float kDamageScale = 53.0f;
inline constexpr float kFireRateScale = 1000.0f;  // rounds per minute
inline constexpr float kAccuracyScale = 85.0f;
inline constexpr float kRangeScale = 110.0f;  // metres
// Guns 0 (the sidearm) and 1 (the starting rifle) are owned from the first run and cost nothing.
inline constexpr int kStartingGuns = 2;

struct GunZoom {
    float fieldOfView = 40;    // degrees, while zoomed
    float sensitivity = 0.5f;  // look sensitivity factor while zoomed
};

struct GunRecord {
    std::string gunName;
    int tier = 0;        // place in power among the guns for sale, 1 the weakest; 0 for a starting gun
    int item_Price = 0;  // coins
    // The stat bars' values.
    float damage = 0, fireRate = 0, accuracy = 0, range = 0;
    // Weapon tuning.
    float damagePerHit = 0;
    int magazine = 0;
    float reloadTime = 0;
    std::optional<GunZoom> zoom;  // none: the gun cannot zoom

    float secondsBetweenShots() const { return 60.0f / fireRate; }
    // The mean of the four bar fills.
    float power() const;
};

struct PriceCurve {
    float base = 0, growth = 1;
    int roundTo = 1;
    // Coins for a gun of `tier` (0 for tier 0).
    int price(int tier) const;
};

struct GunCatalogue {
    PriceCurve priceCurve;
    float spreadAtNoAccuracy = 0;  // degrees
    std::vector<GunRecord> guns;   // store order

    // Half-angle in degrees of the cone gun `g`'s shots leave in.
    float spreadDegrees(const GunRecord& g) const;
    // Null for an index outside the list.
    const GunRecord* gun(int index) const;
};

// Reads a catalogue from its text; `file` names it in errors. Refuses a malformed or inconsistent
// catalogue with the file, gun and field named.
Loaded<GunCatalogue> parseGunCatalogue(std::string_view text, std::string_view file = "guns.json");
// Reads the catalogue file at a path relative to the content root.
Loaded<GunCatalogue> loadGunCatalogue(std::string_view path, const std::filesystem::path& root);

}  // namespace salvo::content
