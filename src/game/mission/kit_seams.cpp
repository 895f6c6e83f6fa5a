#include "game/mission/kit_seams.hpp"

#include "engine/audio/audio_source.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/device_check.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/shooter/level_fader.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo {

// The weapon inventory reads the gun keys under its own names; they must stay the game's keys.
static_assert(std::string_view(WeaponInventory::kSelectedGunKey) == pref_keys::SelectedGun);
static_assert(std::string_view(WeaponInventory::kGunKeyPrefix) == pref_keys::GunPrefix);

void installKitSeams() {
    WeaponInventory::logEvent = [](const std::string& name) {
        if (AdsManager* ads = AdsManager::Instance()) ads->LogEvent(name);
    };
    PlayerController::painSound = [] {
        if (AudioManager* am = AudioManager::Instance.get()) am->playRandomEnemyBulletImpactAudio();
    };
    LevelFader::afterResult = [] {
        if (AudioManager* am = AudioManager::Instance.get()) {
            am->StopPlayigRandomVoices();
            if (AudioSource* music = am->gamePlayMusicAudioSource.get()) music->stop();
        }
    };
    AIShooterController::onShotVoice = [] {
        if (AudioManager* am = AudioManager::Instance.get()) am->StartPlayingRandomVoices();
    };
    // Both kits' weapons read the device check at the moment of each effect.
    WeaponBehaviour::lowEndDevice = &DeviceCheck::isLowDevice;
    AIShooterController::lowEndDevice = &DeviceCheck::isLowDevice;
}

}  // namespace salvo
