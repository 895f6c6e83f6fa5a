#pragma once
// The menu's settings overlay: four switches (sound, music, automatic shooting, automatic aiming)
// that take effect and are stored at once, and the look sensitivity, stored only on OK.
#include "engine/component.hpp"
#include "engine/ui/widgets.hpp"

namespace salvo {

class SettingPanel : public Component {
  public:
    SpriteRef checkSprite, UncheckSprite;
    Ref<Image> soundImage, musicImage, shootImage, aimImage;
    // Its minimum stays above 0: a stored sensitivity of 0 would freeze the view.
    Ref<Slider> sensitvitySlider;

    SettingPanel();
    void start() override;
    void OnPressSoundButton();
    void OnPressMusicButton();
    void OnPressShootButton();
    void OnPressAimButton();
    void SavePrefs();

  private:
    // Flips the key's switch; returns whether it is now on.
    bool toggle(const char* key, const Ref<Image>& image);
    void show(const Ref<Image>& image, bool on);
};

}  // namespace salvo
