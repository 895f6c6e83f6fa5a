/*
 * Converts the catalogue's gun records into the shooter kit's GunSpec list, one for one and in the
 * same order.
 */
#include "scenes/gun_tuning.hpp"

namespace salvo {

std::vector<GunSpec> weaponTuning(const content::GunCatalogue& catalogue) {
    std::vector<GunSpec> out;
    out.reserve(catalogue.guns.size());
    for (const content::GunRecord& g : catalogue.guns) {
        // The values go in by position, so their order must match GunSpec. Without a zoom the
        // sensitivity is 1 and zoomFov keeps its default.
        GunSpec s{g.gunName,
                  g.damagePerHit,
                  g.secondsBetweenShots(),
                  g.range,
                  g.magazine,
                  g.reloadTime,
                  g.zoom ? g.zoom->sensitivity : 1.0f,
                  g.zoom.has_value()};
        if (g.zoom) s.zoomFov = g.zoom->fieldOfView;
        s.spreadDegrees = catalogue.spreadDegrees(g);
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace salvo
