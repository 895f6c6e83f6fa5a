#include "game/mission/kit_seams.hpp"

#include "engine/audio/audio_source.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/shooter/level_fader.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo {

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
}

}  // namespace salvo
