/*
 * Runs one fade at a time as a routine that moves the overlay's alpha with game time. A fade-in
 * ends by hiding the overlay; a fade-out holds the colour, hides the overlay and then runs the
 * mission's result step.
 */
#include "kits/shooter/level_fader.hpp"

#include "engine/engine.hpp"
#include "engine/scalar.hpp"
#include "engine/ui/widgets.hpp"
#include "kits/shooter/mission_link.hpp"

namespace salvo {

void LevelFader::fadeAndLoadLevel(Color color, float fadeLength, bool fadeIn) {
    // A new fade cuts off the running one, whose result step then does not run.
    stopAllRoutines();
    startRoutine(fade(color, fadeLength, fadeIn));
}

Routine LevelFader::fade(Color color, float length, bool fadeIn) {
    fading = true;
    Image* img = overlay.get();
    if (img) {
        img->object().setActive(true);
        img->color = color.withAlpha(fadeIn ? 1.0f : 0.0f);
    }
    float elapsed = 0;
    while (elapsed < length) {
        co_await NextFrame{};
        elapsed += engine().time().deltaTime();
        float t = length > 0 ? scalar::clamp01(elapsed / length) : 1.0f;
        if (Image* i = overlay.get()) i->color.a = fadeIn ? 1.0f - t : t;
    }
    // Sets the exact end value, also for a length of 0, where the loop never runs.
    if (Image* i = overlay.get()) i->color.a = fadeIn ? 0.0f : 1.0f;
    if (fadeIn) {
        if (Image* i = overlay.get()) i->object().setActive(false);
        fading = false;
        co_return;
    }
    co_await WaitSeconds{kHoldAfterFadeOut};
    if (Image* i = overlay.get()) i->object().setActive(false);
    fading = false;
    MissionLink* mission = MissionLink::current();
    if (!mission) co_return;
    if (mission->missionCompleted()) {
        mission->LevelCompleteFunction();
    } else if (mission->missionFailed()) {
        mission->LevelFailedFunction();
    } else {
        // With no result yet, the hook is skipped too.
        co_return;
    }
    if (afterResult) afterResult();
}

}  // namespace salvo
