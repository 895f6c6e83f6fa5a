#pragma once
// The pause screen's settings panel: edits the stored settings, which take effect at the next
// mission start (the sensitivity at once, when the panel closes).
#include "engine/component.hpp"
#include "engine/ui/widgets.hpp"

namespace salvo {

class PauseSettings : public Component {
  public:
    SpriteRef checkSprite, UncheckSprite;
    Ref<Image> soundImage, shootImage, aimImage;
    Ref<Slider> sensitvitySlider;

    PauseSettings();
    void start() override;
    void onDisable() override;
    void OnPressSoundButton();
    void OnPressMusicButton() {}  // the menu's settings panel toggles music
    void OnPressShootButton();
    void OnPressAimButton();
    void SavePrefs();

  private:
    void toggle(const char* key, Ref<Image>& image);
};

}  // namespace salvo
