/*
 * Hands the whole fill to one tween at start; with no slider set, nothing happens.
 */
#include "game/mission/loading_game_play.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widgets.hpp"

namespace salvo {

void LoadingGamePlay::start() {
    if (Slider* s = loadingSlider.get()) engine().subsystem<Tweens>().value(*s, 1.0f, kFillSeconds);
}

}  // namespace salvo
