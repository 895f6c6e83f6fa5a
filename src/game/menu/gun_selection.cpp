/*
 * Steps through the models by hiding the one at tempIndex, moving the index with wrap-around and
 * showing the new one. start stores the length of the list, and count reads that value back on
 * every step, so a smaller stored total shortens the carousel and a larger one is cut to the list.
 */
#include "game/menu/gun_selection.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"

namespace salvo {

GunSelection::GunSelection() {
    defineOperation("OnClickGunNextButton", [this] { OnClickGunNextButton(); });
    defineOperation("OnClickGunPreviousButton", [this] { OnClickGunPreviousButton(); });
    defineOperation("OnClickSelectButton", [this] { OnClickSelectButton(); });
    defineOperation("SetValuesForAllGuns", [this] { SetValuesForAllGuns(); });
}

void GunSelection::show(int index, bool on) {
    // Bad indexes are ignored, so the step methods can hide the old model before they have
    // corrected tempIndex.
    if (index < 0 || index >= static_cast<int>(gunsModel.size())) return;
    if (SceneObject* m = gunsModel[static_cast<size_t>(index)].get()) m->setActive(on);
}

int GunSelection::count() const {
    int total = engine().prefs().getInt(pref_keys::TotalGuns);
    return std::clamp(total, 0, static_cast<int>(gunsModel.size()));
}

void GunSelection::start() {
    show(tempIndex, true);
    // A carousel without models would tell the store it sells nothing.
    if (gunsModel.empty()) {
        logWarning("gun carousel '" + object().name() + "' holds no gun models; \"TotalGuns\" left as it is");
        return;
    }
    engine().prefs().setInt(pref_keys::TotalGuns, static_cast<int>(gunsModel.size()));
}

void GunSelection::OnClickGunNextButton() {
    int n = count();
    if (n == 0) return;
    show(tempIndex, false);
    // With 5 guns, 2 goes to 3 and 4 wraps to 0; a negative index also restarts at 0.
    tempIndex = tempIndex + 1 > n - 1 || tempIndex < 0 ? 0 : tempIndex + 1;
    show(tempIndex, true);
}

void GunSelection::OnClickGunPreviousButton() {
    int n = count();
    if (n == 0) return;
    show(tempIndex, false);
    // With 5 guns, 0 wraps to 4, and an index beyond the end, such as 7, comes back to 4 as well.
    tempIndex = tempIndex - 1 < 0 || tempIndex > n - 1 ? n - 1 : tempIndex - 1;
    show(tempIndex, true);
}

void GunSelection::OnClickSelectButton() {
    engine().loadSceneAsync(kMenuScene);
}

}  // namespace salvo
