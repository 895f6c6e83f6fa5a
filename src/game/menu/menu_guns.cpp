// The gun store of MenuManager: lock badges and prices from the stored ownership, the current gun
// with its model, highlight, stat bars and buy or next button, the strip's scroll, and purchases.
#include <array>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/renderers.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widgets.hpp"
#include "game/menu/menu_manager.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/menu/purchase_able_item.hpp"
#include "game/player/gun_rotator.hpp"
#include "game/progress/pref_keys.hpp"

namespace salvo {

namespace {

// Keeps one gun of the store on show and sells it. GunsStartFunction sets the badges, then
// ActivateLastSelectedGun steps to the last gun with ShopItems_Navigation. Selection changes end
// in WeaponSelector, which swaps the models, moves shopCounter, refreshes bars, buttons and strip,
// and stores the choice. OnPressGunBuyButton acts on shopCounter and leaves the clean-up to
// PurchaseEndRoutine. Lookups by index give null for a gap, so a short list or an unbound widget
// skips a step.
void setActive(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

template <class T>
T* at(const std::vector<Ref<T>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)].get();
}

}  // namespace

// Indices 0 to 4 give 0, 5 to 18 take table entries 0 to 13, and 19 to 21 get the largest float
// below 1. For example, 7 reads entry 2, 0.2834. The 0 returned with known false is a filler, not
// a position: test known first.
float MenuManager::stripPosition(int i, bool& known) {
    static constexpr std::array<float, 14> kFrom5 = {0.1464f, 0.21895f, 0.2834f, 0.3422f, 0.4203f,
                                                     0.4791f, 0.5421f,  0.6071f, 0.6766f, 0.724f,
                                                     0.7952f, 0.8416f,  0.9027f, 0.9868f};
    known = i >= 0 && i <= 21;
    if (!known) return 0.0f;
    if (i <= 4) return 0.0f;
    if (i <= 18) return kFrom5[static_cast<size_t>(i - 5)];
    return std::nextafter(1.0f, 0.0f);
}

bool MenuManager::gunOwned(int i) const {
    return engine().prefs().getInt(pref_keys::Gun(i)) != 0;
}

SceneObject* MenuManager::gunItem(int i) const {
    PurchaseAbleItem* item = at(purchaseable_Items, i);
    return item ? &item->object() : nullptr;
}

SceneObject* MenuManager::lockBadge(int i) const {
    RectTransform* b = at(weaponButtonPositions, i);
    return b && b->object().childCount() > 0 ? b->object().child(0) : nullptr;
}

GunRotator* MenuManager::rotator(int i) const {
    SceneObject* o = gunItem(i);
    return o ? o->getComponent<GunRotator>() : nullptr;
}

void MenuManager::GunsStartFunction() {
    PrefStore& p = engine().prefs();
    // "TotalGuns" is read afresh on every pass; buttons the strip lacks are left alone.
    for (int a = 0; a < p.getInt(pref_keys::TotalGuns); ++a) {
        if (a >= static_cast<int>(weaponButtonPositions.size())) {
            logWarning("gun store: \"TotalGuns\" is " + std::to_string(p.getInt(pref_keys::TotalGuns)) +
                       " but the strip has " + std::to_string(weaponButtonPositions.size()) +
                       " buttons; the others are not set up");
            break;
        }
        SceneObject* badge = lockBadge(a);
        // A stored 0 means not owned, so the badge shows; the price sits inside the badge and
        // disappears with it.
        setActive(badge, p.getInt(pref_keys::Gun(a)) == 0);
        SceneObject* label = badge && badge->childCount() > 0 ? badge->child(0) : nullptr;
        Text* price = label ? label->getComponent<Text>() : nullptr;
        if (PurchaseAbleItem* item = at(purchaseable_Items, a); item && price)
            price->text = std::to_string(item->item_Price);
    }
    ActivateLastSelectedGun();
}

void MenuManager::ActivateLastSelectedGun() {
    int n = gunCount();
    if (n == 0) {
        logWarning("gun store: no guns to show");
        return;
    }
    index = engine().prefs().getInt(pref_keys::LastSelectedGun, 1);
    if (index < 0 || index >= n) {
        // With one gun the default 1 is already out of range, so the fallback is 0; with two or
        // more it is 1.
        int fallback = n > 1 ? 1 : 0;
        logWarning("gun store: the stored \"LastSelectedGun\" " + std::to_string(index) +
                   " is not one of the " + std::to_string(n) + " guns; showing gun " +
                   std::to_string(fallback));
        index = fallback;
    }
    // The loop below makes no step for index 0, so the first gun is selected here; otherwise its
    // model would not be activated.
    if (index == 0) {
        WeaponSliderHandler(0);
        WeaponSelector(0);
    }
    // Walks from shopCounter, which starts at 0, one gun at a time: index 3 selects 1, 2 and 3.
    // Each step also stores LastSelectedGun, so the stored value is back at 3 only after the last
    // one.
    for (int i = 0; i < index; ++i) ShopItems_Navigation("Right");
    SpecsHandler(index);
    GunButtonsHandler(index);
    WeaponButtonsScaleHandler(index);
    WeaponSliderHandler(index);
}

void MenuManager::ShopItems_Navigation(const std::string& direction) {
    int n = gunCount();
    if (n == 0) return;
    int c = shopCounter;
    // Any other direction keeps next at c, which selects the current gun again. Both ends wrap:
    // with 5 guns, Right from 4 gives 0 and Left from 0 gives 4.
    int next = c;
    if (direction == "Right")
        next = c + 1 >= n ? 0 : c + 1;
    else if (direction == "Left")
        next = c <= 0 ? n - 1 : c - 1;
    WeaponSliderHandler(next);
    WeaponSelector(next);
}

void MenuManager::WeaponSelector(int i) {
    if (i < 0 || i >= gunCount()) {
        logWarning("gun store: there is no gun " + std::to_string(i) + " to select");
        return;
    }
    // The old model goes off while shopCounter still names it, and before the new one comes on, so
    // selecting the current gun again leaves it visible.
    setActive(gunItem(shopCounter), false);
    shopCounter = i;
    WeaponButtonsScaleHandler(i);
    setActive(gunItem(i), true);
    SpecsHandler(shopCounter);
    GunButtonsHandler(shopCounter);
    WeaponSliderHandler(shopCounter);
    // Stored on selection, owned or not, so the store can reopen on a gun that was only looked at.
    engine().prefs().setInt(pref_keys::LastSelectedGun, i);
}

void MenuManager::WeaponButtonsScaleHandler(int i) {
    RectTransform* current = at(weaponButtonPositions, i);
    RectTransform* frame = selectedGun.get();
    // The frame jumps to the button first, so the tween below starts from that button's x and only
    // lifts the frame with it to y 30.
    if (current && frame) frame->anchoredPosition = current->anchoredPosition;
    Tweens& tweens = engine().subsystem<Tweens>();
    for (int j = 0; j < static_cast<int>(weaponButtonPositions.size()); ++j) {
        RectTransform* b = at(weaponButtonPositions, j);
        if (!b) continue;
        if (j == i) {
            tweens.anchorPos(*b, {b->anchoredPosition.x, 30.0f}, 0.1f).setEase(Ease::InElastic);
            if (frame)
                tweens.anchorPos(*frame, {frame->anchoredPosition.x, 30.0f}, 0.1f).setEase(Ease::InElastic);
        } else {
            tweens.anchorPos(*b, {b->anchoredPosition.x, 0.0f}, 0.1f).setEase(Ease::Flash);
        }
    }
}

// Each bar shows value over full value: damage 26.5 of 53 fills half. An index past gun_Specs
// leaves the previous gun's bars and name in place.
void MenuManager::SpecsHandler(int i) {
    if (i < 0 || i >= static_cast<int>(gun_Specs.size())) return;
    const GunSpecs& s = gun_Specs[static_cast<size_t>(i)];
    auto fill = [](const Ref<Image>& bar, float v) {
        if (Image* img = bar.get()) img->setFillAmount(v);
    };
    fill(damageBar, s.damage / GunSpecs::kDamageFull);
    fill(fireRateBar, s.fireRate / GunSpecs::kFireRateFull);
    fill(accuracyBar, s.accuracy / GunSpecs::kAccuracyFull);
    fill(rangeBar, s.range / GunSpecs::kRangeFull);
    if (Text* t = gunNameText.get()) t->text = s.gunName;
}

void MenuManager::GunButtonsHandler(int i) {
    bool owned = gunOwned(i);
    setActive(gunSelectionBuyButton.get(), !owned);
    setActive(gunSelectionNextButton.get(), owned);
}

void MenuManager::WeaponSliderHandler(int i) {
    bool known = false;
    float target = stripPosition(i, known);
    Scrollbar* s = weaponSelectionScrollbar.get();
    if (!known || !s) return;
    engine().subsystem<Tweens>().value(*s, target, 0.3f).setEase(Ease::Flash);
}

void MenuManager::OnPressGunBuyButton() {
    int c = shopCounter;
    PurchaseAbleItem* item = at(purchaseable_Items, c);
    if (!item) return;
    // An owned gun is not sold twice.
    if (gunOwned(c)) return;
    int price = item->item_Price;
    // A negative price would pass the coin test and add coins: 100 coins at a price of -50 would
    // become 150.
    if (price < 0) {
        logWarning("gun store: gun " + std::to_string(c) + " has the price " + std::to_string(price) +
                   ", below 0; it is not for sale");
        return;
    }
    PrefStore& p = engine().prefs();
    int coins = p.getInt(pref_keys::TotalCoins);
    // Equal is enough: 500 coins buy a gun priced 500 and leave 0.
    if (coins < price) {
        if (MenuUIAninmation* ui = uiAnimation.get()) ui->ShowNotEnoughCoins(true);
        ClickSFX();
        return;
    }
    if (AudioSource* s = clickAudioSource.get(); s && !s->isPlaying()) s->playOneShot(gunBuySound);
    setActive(lockBadge(c), false);
    p.setInt(pref_keys::TotalCoins, coins - price);
    UpdateCoins();
    // From here gunOwned(c) is true, so another press returns before it can charge again.
    p.setInt(pref_keys::Gun(c), 1);
    setActive(gunSelectionBuyButton.get(), false);
    setActive(gunSelectionNextButton.get(), true);
    if (GunRotator* r = rotator(c)) r->GunPurchaseFunction();
    if (ParticleSystem* f = fireWorks.get()) {
        f->object().setActive(true);
        f->play();
    }
    startRoutine(PurchaseEndRoutine());
}

Routine MenuManager::PurchaseEndRoutine() {
    co_await WaitSeconds{kFireWorksSeconds};
    if (ParticleSystem* f = fireWorks.get()) {
        f->stop();
        f->object().setActive(false);
    }
    // shopCounter is read after the wait, so this is the gun on show now, which need not be the
    // one bought.
    GunRotator* r = rotator(shopCounter);
    if (r && r->zoomBool && !r->Dragging) r->GunPurchaseFunctionEnd();
}

}  // namespace salvo
