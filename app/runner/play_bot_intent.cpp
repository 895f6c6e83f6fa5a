// The bot's intent in words, read from what it has in mind; it changes nothing.
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "game/mission/game_manager.hpp"
#include "game/services/splash_manager.hpp"
#include "runner/play_bot.hpp"

namespace salvo::runner {

// Settles on one screen or goal, then appends the actions under way; the runner passes the phrase
// to the host after a frame's step but before the bot thinks again.
std::string PlayBot::intent() const {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return engine_.findFirst<SplashManager>() ? "passing the splash" : "walking the menu";
    // Zero counts as seen; only a negative value lets the mission phrases through.
    if (resultSeenAt_ >= 0) return "reading the result screen";
    std::string doing;
    // First match wins, so a live target hides any item still held.
    if (const SceneObject* t = target_.get())
        doing = "fighting " + t->name() + (aimHead_ ? ", aiming at the head" : ", aiming at the body");
    else if (const SceneObject* i = item_.get())
        doing = "going for " + i->name();
    else if (hasLastSeen_)
        doing = "searching where an enemy was last seen";
    else
        doing = "looking for enemies";
    // These flags are independent and can stack: "looking for enemies, holding cover, firing".
    if (hasCover_) doing += ", holding cover";
    if (firePressed_) doing += ", firing";
    if (grenadePressed_) doing += ", throwing a grenade";
    return doing;
}

}  // namespace salvo::runner
