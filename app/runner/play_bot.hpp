#pragma once
// The bot that plays a mission as a person would: it looks at the main camera's view, the HUD and
// the screens that are shown, and answers only with touches (look swipe, move stick, named and
// on-screen buttons, user-interface buttons that are shown). Its randomness is its own, seeded.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/guns.hpp"

#include "engine/random.hpp"
#include "engine/ref.hpp"
#include "engine/vec.hpp"
#include "kits/shooter/player_controller.hpp"
#include "runner/input_seam.hpp"
#include "runner/skill.hpp"

namespace salvo {
class BoxCollider;
class Button;
class Engine;
class ExplosiveObject;
class SceneObject;
class TouchButton;
class TouchInput;
}  // namespace salvo

namespace salvo::runner {

class PlayBot {
  public:
    // It knows the store's guns as the catalogue lists them (none: it never shops).
    PlayBot(Engine& engine, Skill skill, uint64_t seed,
            std::shared_ptr<const content::GunCatalogue> guns = nullptr);
    void setSkill(const Skill& skill) { skill_ = skill; }
    // The level card it presses on its next walk through the menu (0: the newest reached one).
    void setMenuLevel(int level) { menuLevel_ = level; }
    // Makes the bot the touch input's source; a recorder, when given, sees everything it feeds
    // and presses.
    void attach(InputRecorder* recorder = nullptr);
    // A new scene has loaded: forget what it saw.
    void sceneLoaded();
    // Between frames: looks at the screen and decides the touches of the next frame.
    ResultPress think();
    // What it has in mind, in a few words, for a person watching (play_bot_intent.cpp).
    std::string intent() const;

  private:
    struct Seen {
        SceneObject* root = nullptr;  // the enemy: a spawned one's root, a soldier's own object
        Vec3 aimPoint;
        float distance = 0;
    };
    void feed(TouchInput& in);
    // Every press goes through these, so a recording sees it.
    bool click(Button& button);
    bool touch(TouchButton& button, bool held);
    void play();
    void release();
    ResultPress onResultScreen();
    // On the splash: accepts the privacy notice once it has been read.
    void passSplash();
    // In the menu: play, next, next, and the card of the mission to play, each once its screen
    // has come to rest.
    void walkMenu();
    // On the gun screen: the button that takes it towards buying and carrying its best gun; empty
    // while a purchase is being celebrated.
    std::string gunScreenPress();
    // The gun its coins buy that beats every gun it owns, the most powerful such; -1 for none.
    int gunToBuy() const;
    // Its most powerful owned gun.
    int bestOwnedGun() const;
    bool owns(int gun) const;
    // The living enemies of the scene, gathered once a frame: the spawned ones and the soldiers.
    void gatherEnemies();
    bool findTarget(Seen& out);
    bool visible(SceneObject& enemy, const char* part, Vec3 eye, Seen& out);
    // Keeps track of how the fight with its target goes; false when it gives up on a target it
    // cannot get a shot at or cannot bring down.
    bool keepTarget(SceneObject& enemy, bool onTarget, double now);
    bool givenUp(const SceneObject& enemy) const;
    // Where the enemies that it knows of stand: the spawned ones on the radar, and the soldiers
    // where it last saw them.
    // Left in knownEnemies_, reused by every call.
    std::vector<Vec3>& knownEnemies(Vec3 eye);
    void remember(const Seen& seen);
    bool radarBlip(Vec3 eye, Vec3& out);
    Vec3 steer(Vec3 eye, Vec3 goal);
    // A roaming goal, drawn afresh every few seconds.
    Vec3 wanderGoal(Vec3 eye, double now);
    void walkTo(Vec3 eye, Vec3 forward, Vec3 goal, float dt);
    // Turns the view slowly on the spot, to look around.
    void scanAround(Vec3 eye, Vec3 forward, float dt);
    void fightMove(Vec3 eye, Vec3 forward, const Seen& seen, double now);
    // The place behind low cover it holds; false when there is none near.
    bool coverSpot(Vec3 eye, double now);
    // Sets the move stick to walk along the world direction `dir` while looking along `forward`.
    void moveTowards(Vec3 forward, Vec3 dir);
    SceneObject* enemyInCrosshair(Vec3 eye, Vec3 forward);
    void turnTowards(Vec3 eye, Vec3 forward, Vec3 point, float maxTurnDeg);
    void setFire(bool held);
    // Takes the fire button in hand: switches automatic fire off with the in-play toggle.
    void fireByHand(double now);
    TouchButton* fireButton();
    void drawAimError();
    // What lies about (play_bot_items.cpp): a pickup worth walking to, a barrel beside an enemy,
    // a group worth a grenade.
    bool seekItem(Vec3 eye, Vec3 forward, double now, float dt, bool seesEnemy, bool inFight);
    bool barrelBeside(const Seen& seen, Vec3 eye, Vec3& aimPoint);
    bool crosshairOnBarrel(Vec3 eye, Vec3 forward);
    bool worthAShot(const ExplosiveObject& barrel) const;
    bool headingForGun() const;
    void throwAtGroup(const Seen& seen, Vec3 eye, Vec3 forward, double now);
    void pressGrenade(bool held);

    Engine& engine_;
    InputRecorder* recorder_ = nullptr;
    Skill skill_;
    std::shared_ptr<const content::GunCatalogue> guns_;
    Random random_;

    // Touches for the next frame.
    float swipeX_ = 0, swipeY_ = 0, moveX_ = 0, moveY_ = 0;
    bool reload_ = false;
    bool firePressed_ = false;
    double nextFireToggle_ = 0;
    Ref<TouchButton> fireButton_;

    // What it has in mind.
    std::vector<SceneObject*> enemies_;  // this frame's living enemies
    Ref<PlayerController> player_;       // the scene's, found again when it goes
    struct Sighting {
        ObjectRef enemy;
        Vec3 at;
        double time = 0;
    };
    std::vector<Sighting> soldiersSeen_;  // the soldiers it saw, where and when last
    ObjectRef target_;
    ObjectRef engaged_;        // the enemy it fights, kept through short spells out of sight
    double engagedSince_ = 0;  // when that fight began
    double engagedSeen_ = 0;   // when it last saw that enemy
    double lastOnTarget_ = 0;  // when its crosshair was last on that enemy
    std::vector<std::pair<ObjectRef, double>> targetsGivenUp_;  // until a given game time
    bool aimHead_ = false;
    double reactUntil_ = 0;  // game time before which it has not reacted to the new target
    double nextAimDraw_ = 0;
    float aimErrYaw_ = 0, aimErrPitch_ = 0;
    float pendingYaw_ = 0, pendingPitch_ = 0;  // commanded view turn the easing has not reached yet
    float sensitivity_ = 0;                    // the stored look sensitivity
    Vec3 lastSeenPoint_;
    bool hasLastSeen_ = false;
    double lastSeenTime_ = -1e9;
    float scanDir_ = 1;
    float detourSide_ = 1;
    float health_ = 100;
    float healthBefore_ = 100;
    double lastHurtTime_ = -1e9;
    double strafeUntil_ = 0;
    double nextReload_ = 0;
    Vec3 coverSpot_;
    Vec3 wanderGoal_;
    double nextWander_ = 0;
    double lastOnEnemy_ = 0;  // when its crosshair last rested on a living enemy
    bool hasCover_ = false;
    double nextCoverPick_ = 0;
    float strafeDir_ = 1;
    double resultSeenAt_ = -1;   // real time the result screen was first seen
    double consentSeenAt_ = -1;  // real time the privacy notice came to rest
    double menuRestSince_ = -1;  // real time the menu screen came to rest
    int menuLevel_ = 0;
    bool skipTried_ = false;
    int failsInARow_ = 0;  // failed screens of the mission it plays, since it last passed one
    bool resultPressed_ = false;
    // Items it goes for, and those it gave up on (not reached in time) until a given game time.
    ObjectRef item_;
    double itemSince_ = 0;
    float itemBestDistance_ = 0;
    bool steppingOff_ = false;   // walking off a gun to walk in again
    bool waitedOnItem_ = false;  // stood on a gun while the one in hand reloaded
    std::vector<std::pair<ObjectRef, double>> itemsGivenUp_;
    // This frame's pickups and barrels, from the engine's lists of them; reused.
    std::vector<SceneObject*> items_;
    std::vector<ExplosiveObject*> barrels_;
    std::vector<BoxCollider*> boxes_;  // the low cover, looked over every few seconds
    std::vector<Vec3> knownEnemies_;
    double nextGrenade_ = 0;
    bool grenadePressed_ = false;
};

}  // namespace salvo::runner
