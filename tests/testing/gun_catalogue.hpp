#pragma once
// The game's gun catalogue, read once per test program from the content root.
#include <gtest/gtest.h>

#include <memory>

#include "content/content.hpp"

namespace salvo::testing {

inline std::shared_ptr<const content::GunCatalogue> gunCatalogue() {
    static const std::shared_ptr<const content::GunCatalogue> guns = [] {
        auto loaded = content::loadGunCatalogue("guns.json", content::contentRoot());
        if (!loaded) ADD_FAILURE() << loaded.error().text();
        return std::make_shared<const content::GunCatalogue>(loaded ? loaded.value()
                                                                    : content::GunCatalogue{});
    }();
    return guns;
}

}  // namespace salvo::testing
