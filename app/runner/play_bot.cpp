#include "runner/play_bot.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/scalar.hpp"
#include "engine/transform.hpp"
#include "engine/ui/widgets.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/menu/menu_manager.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/mission/game_manager.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "game/services/splash_manager.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/hudnav/hud_navigation.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/touch/touch_button.hpp"
#include "kits/touch/touch_input.hpp"

namespace salvo::runner {

namespace {

constexpr float kRadToDeg = 57.29578f;
// The look control: degrees of view per unit of swipe and unit of sensitivity, and how much of
// the remaining turn its easing covers per 1/60 s frame.
constexpr float kSwipeGain = 10.0f;
constexpr float kEasePerFrameAt60 = 0.175f;
// Swipes and aim assist are ignored this long after a scene loads.
constexpr double kLookSettleSeconds = 1.0;
// A person takes a moment to read a result screen before pressing, and a little longer for the
// privacy notice.
constexpr double kResultReadSeconds = 0.6;
// Failures in a row of one mission after which it asks the failed screen for the rewarded video.
constexpr int kSkipAfterFailures = 3;
// How long it waits for a video it asked for: the video plays for a few seconds, then the reward
// loads the next mission; the notice that none is ready shows at once.
constexpr double kVideoWaitSeconds = 10.0;
constexpr double kConsentReadSeconds = 1.0;
// A menu screen that has come to rest is read this long before the next press.
constexpr double kMenuReadSeconds = 0.3;
// Rays to look along skip the player's own body.
// Low cover: boxes whose top is below the eyes but above the body's middle, so enemies' shots
// at the body stop while the bot shoots over it.
constexpr float kLowCoverMin = 0.95f;
constexpr float kLowCoverMax = 1.45f;
constexpr float kCoverGap = 0.5f;
constexpr float kEnemyEyeHeight = 1.6f;
constexpr float kBodyCentre = 0.9f;    // from the box face to where it stands
constexpr float kCoverSearch = 25.0f;  // how far it walks for cover
// How far the HUD radar shows enemies.
constexpr float kRadarRange = 80.0f;
constexpr uint32_t kSightMask = kDefaultRaycastLayers & ~layerBit(kPlayerLayer);

float wrapDeg(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}

Vec3 flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

float yawOf(Vec3 d) {
    return std::atan2(d.x, d.z) * kRadToDeg;
}
float pitchOf(Vec3 d) {
    float m = d.magnitude();
    return m > 0 ? std::asin(scalar::clamp(d.y / m, -1.0f, 1.0f)) * kRadToDeg : 0.0f;
}

// The enemy a collider belongs to: the nearest object up from it tagged "Enemy" (a spawned
// enemy's root, or a soldier under the scene's group of soldiers).
SceneObject* enemyOf(SceneObject& o) {
    for (SceneObject* p = &o; p; p = p->parent())
        if (p->compareTag("Enemy")) return p;
    return nullptr;
}

// A scripted soldier fights while its behaviour is on; it is off once the soldier is dead.
bool livingSoldier(SceneObject& root) {
    auto* ai = root.getComponent<EnemyArtificialIntelligence>();
    return ai && ai->isActiveAndEnabled();
}

bool livingEnemy(SceneObject& root) {
    if (!root.compareTag("Enemy") || !root.activeInHierarchy()) return false;
    if (livingSoldier(root)) return true;
    AIMotor* m = root.getComponent<AIMotor>();
    return m && !m->isDead();
}

bool shown(const ObjectRef& o) {
    const SceneObject* s = o.get();
    return s && s->activeInHierarchy();
}

// The HUD radar shows the spawned enemies; a soldier is known only once seen, and its place is
// remembered this long, or until the bot stands there and sees nobody.
constexpr double kSoldierMemory = 30.0;
constexpr float kSightingReached = 3.0f;
// A target it has seen for this long without once getting its crosshair on it, or fought this
// long without bringing it down, is out of its reach: it leaves it alone a while. A target out
// of sight this long is a new fight when seen again.
constexpr double kNoShotPatience = 6.0;
constexpr double kFightPatience = 25.0;
constexpr double kGiveUpTarget = 15.0;
constexpr double kFightBreak = 3.0;
// Nobody seen for this long (and not hurt) is no longer a fight: it leaves cover and hunts.
constexpr double kQuietSeconds = 8.0;
// This long without an enemy in its crosshair, and none on the radar: it stops looking round on the spot.
constexpr double kLostSeconds = 30.0;
// A person glances at the result of a toggle before touching it again.
constexpr double kFireToggleSeconds = 1.0;

Button* shownButton(const ObjectRef& screen, std::string_view name) {
    SceneObject* s = screen.get();
    if (!s || !s->activeInHierarchy()) return nullptr;
    SceneObject* b = s->findChild(name);
    Button* button = b ? b->getComponent<Button>() : nullptr;
    return button && button->acceptsInput() ? button : nullptr;
}

}  // namespace

PlayBot::PlayBot(Engine& engine, Skill skill, uint64_t seed,
                 std::shared_ptr<const content::GunCatalogue> guns)
    : engine_(engine), skill_(skill), guns_(std::move(guns)), random_(seed ^ 0x5a17b07ull) {}

bool PlayBot::owns(int gun) const {
    return engine_.prefs().getInt(pref_keys::Gun(gun)) != 0;
}

int PlayBot::bestOwnedGun() const {
    if (!guns_) return -1;
    int best = -1;
    for (int i = 0; i < static_cast<int>(guns_->guns.size()); ++i)
        if (owns(i) && (best < 0 || guns_->guns[i].power() > guns_->guns[best].power())) best = i;
    return best;
}

int PlayBot::gunToBuy() const {
    if (!guns_) return -1;
    int held = bestOwnedGun();
    float bar = held >= 0 ? guns_->guns[held].power() : 0.0f;
    int coins = engine_.prefs().getInt(pref_keys::TotalCoins);
    int best = -1;
    for (int i = 0; i < static_cast<int>(guns_->guns.size()); ++i) {
        const content::GunRecord& g = guns_->guns[i];
        if (owns(i) || g.item_Price > coins || g.power() <= bar) continue;
        if (best < 0 || g.power() > guns_->guns[best].power()) best = i;
    }
    return best;
}

std::string PlayBot::gunScreenPress() {
    MenuManager* m = engine_.findFirst<MenuManager>();
    int buy = gunToBuy();
    int target = buy >= 0 ? buy : bestOwnedGun();
    if (!m || target < 0) return "GunNextButton";
    // It watches the fireworks of a purchase before going on.
    if (ParticleSystem* f = m->fireWorks.get(); f && f->object().activeInHierarchy()) return "";
    if (m->shopCounter != target) return "GunButton" + std::to_string(target);
    if (buy >= 0) return "GunBuyButton";
    return "GunNextButton";
}

void PlayBot::attach(InputRecorder* recorder) {
    recorder_ = recorder;
    TouchInput::of(engine_).setSource([this](TouchInput& in) {
        feed(in);
        if (recorder_) recorder_->touchFed(in);
    });
}

bool PlayBot::click(Button& button) {
    bool clicked = button.press();
    if (clicked && recorder_) recorder_->pressed(button);
    return clicked;
}

bool PlayBot::touch(TouchButton& button, bool held) {
    bool taken = held ? button.press() : button.release();
    if (taken && recorder_) recorder_->touched(button, held);
    return taken;
}

void PlayBot::feed(TouchInput& in) {
    in.setAxis("Mouse X", swipeX_);
    in.setAxis("Mouse Y", swipeY_);
    in.setAxis("Joystick Move X", moveX_);
    in.setAxis("Joystick Move Y", moveY_);
    in.setButton("Reload", reload_);
}

void PlayBot::sceneLoaded() {
    release();
    enemies_.clear();
    soldiersSeen_.clear();
    targetsGivenUp_.clear();
    engaged_ = {};
    target_ = {};
    hasLastSeen_ = false;
    lastSeenTime_ = engine_.time().time();
    pendingYaw_ = pendingPitch_ = 0;
    health_ = healthBefore_ = PlayerController::kDefaultMaximumHitPoints;
    resultSeenAt_ = -1;
    consentSeenAt_ = -1;
    menuRestSince_ = -1;
    hasCover_ = false;
    nextCoverPick_ = 0;
    skipTried_ = false;
    resultPressed_ = false;
    firePressed_ = false;
    // A player knows the sensitivity they chose in the settings.
    sensitivity_ = progress::sensitivity(engine_.prefs());
    item_ = {};
    itemsGivenUp_.clear();
    nextGrenade_ = 0;
    grenadePressed_ = false;
    nextFireToggle_ = 0;
}

void PlayBot::release() {
    swipeX_ = swipeY_ = moveX_ = moveY_ = 0;
    reload_ = false;
    setFire(false);
    pressGrenade(false);
}

TouchButton* PlayBot::fireButton() {
    // The scene has one; it is looked up again only once it is gone or hidden.
    if (TouchButton* b = fireButton_.get(); b && b->object().activeInHierarchy() && !b->isDestroyPending())
        return b;
    fireButton_.reset();
    for (const auto& o : engine_.objects()) {
        if (o->name() != "FireButton" || o->isDestroyPending() || !o->activeInHierarchy()) continue;
        if (TouchButton* b = o->getComponent<TouchButton>()) {
            fireButton_ = b;
            return b;
        }
    }
    return nullptr;
}

void PlayBot::fireByHand(double now) {
    if (now < nextFireToggle_ || fireButton()) return;
    // No fire button on screen: automatic fire is on, and it shoots only at the spawned enemies.
    GameManager* gm = GameManager::instance.get();
    Image* icon = gm ? gm->shootImage.get() : nullptr;
    Button* toggle = icon ? icon->getComponent<Button>() : nullptr;
    if (!toggle || !icon->isShown() || !click(*toggle)) return;
    nextFireToggle_ = now + kFireToggleSeconds;
}

void PlayBot::setFire(bool held) {
    if (held == firePressed_) return;
    if (TouchButton* b = fireButton()) {
        Graphic* g = b->getComponent<Graphic>();
        if (!(held && !(g && g->isShown()))) {
            if (touch(*b, held)) firePressed_ = held;
            return;
        }
    }
    firePressed_ = false;
}

ResultPress PlayBot::think() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        release();
        passSplash();
        walkMenu();
        return ResultPress::None;
    }
    SceneObject* complete = gm->levelComplete.get();
    SceneObject* failed = gm->levelFailed.get();
    if ((complete && complete->activeInHierarchy()) || (failed && failed->activeInHierarchy()))
        return onResultScreen();
    play();
    return ResultPress::None;
}

void PlayBot::passSplash() {
    SplashManager* splash = engine_.findFirst<SplashManager>();
    RectTransform* panel = splash ? splash->privacyPanel.get() : nullptr;
    if (!panel || splash->loadingStarted()) return;
    double now = engine_.time().realtimeSinceStartup();
    // The panel has come to rest on the screen.
    bool onScreen = (panel->anchoredPosition - SplashManager::kPanelOnScreen).magnitude() < 1.0f;
    if (!onScreen) {
        consentSeenAt_ = -1;
        return;
    }
    if (consentSeenAt_ < 0) consentSeenAt_ = now;
    if (now - consentSeenAt_ < kConsentReadSeconds) return;
    SceneObject* accept = panel->object().findChild("AcceptButton");
    if (Button* b = accept ? accept->getComponent<Button>() : nullptr) click(*b);
}

void PlayBot::walkMenu() {
    MenuUIAninmation* ui = engine_.findFirst<MenuUIAninmation>();
    if (!ui) return;
    double now = engine_.time().realtimeSinceStartup();
    // The list of cards is set up half a second after the menu starts.
    if (ui->transitionRunning() || engine_.time().timeSinceLevelLoad() < 1.0) {
        menuRestSince_ = -1;
        return;
    }
    if (menuRestSince_ < 0) menuRestSince_ = now;
    if (now - menuRestSince_ < kMenuReadSeconds) return;
    std::string name;
    switch (ui->screenName) {
        case ScreenName::Main:
            name = "PlayButton";
            break;
        case ScreenName::Gun:
            name = gunScreenPress();
            if (name.empty()) return;
            break;
        case ScreenName::Mode:
            name = "ModeNextButton";
            break;
        case ScreenName::Level: {
            int level = menuLevel_;
            if (level <= 0) level = std::min(progress::passedLevels(engine_.prefs()), kMissionCount);
            name = "Level" + std::to_string(level);
            break;
        }
        default:
            return;
    }
    SceneObject* o = engine_.findObject(name);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (b && b->acceptsInput() && click(*b)) {
        menuRestSince_ = -1;
        if (ui->screenName == ScreenName::Level) menuLevel_ = 0;  // asked for once
    }
}

ResultPress PlayBot::onResultScreen() {
    release();
    if (resultPressed_) return ResultPress::None;
    GameManager& gm = *GameManager::instance;
    double now = engine_.time().realtimeSinceStartup();
    if (resultSeenAt_ < 0) resultSeenAt_ = now;
    if (now - resultSeenAt_ < kResultReadSeconds) return ResultPress::None;
    // Coins that buy a better gun take it through the menu to the store.
    bool shop = gunToBuy() >= 0;
    if (Button* next = shownButton(gm.levelComplete, shop ? "MenuButton" : "NextButton")) {
        if (click(*next)) {
            resultPressed_ = true;
            failsInARow_ = 0;
            return ResultPress::Next;
        }
        return ResultPress::None;
    }
    // A mission it keeps failing: it asks for the video every few failures.
    bool wantsSkip = skill_.watchesRewarded && (failsInARow_ + 1) % kSkipAfterFailures == 0;
    if (wantsSkip && !skipTried_) {
        if (Button* skip = shownButton(gm.levelFailed, "SkipButton"); skip && click(*skip)) {
            skipTried_ = true;
            resultSeenAt_ = now;
            return ResultPress::Skip;
        }
    }
    // A video that is playing, or the loading its reward starts, keeps the bot waiting; the notice
    // that none is ready does not.
    SceneObject* notice = gm.noVideoAvailable.get();
    bool noVideo = notice && notice->activeInHierarchy();
    if (shown(gm.loadingImage)) {
        failsInARow_ = 0;
        return ResultPress::None;
    }
    if (skipTried_ && now - resultSeenAt_ < kVideoWaitSeconds && !noVideo) return ResultPress::None;
    if (Button* restart = shownButton(gm.levelFailed, shop ? "MenuButton" : "RestartButton");
        restart && click(*restart)) {
        resultPressed_ = true;
        ++failsInARow_;
        return ResultPress::Restart;
    }
    return ResultPress::None;
}

bool PlayBot::visible(SceneObject& enemy, const char* part, Vec3 eye, Seen& out) {
    SceneObject* p = enemy.findChild(part);
    if (!p) return false;
    Camera* cam = Camera::main();
    Vec3 point = p->transform().position();
    Vec3 screen = cam->worldToScreenPoint(point);
    if (screen.z < cam->nearClipPlane || screen.z > cam->farClipPlane || screen.x < 0 || screen.y < 0 ||
        screen.x > static_cast<float>(cam->pixelWidth) || screen.y > static_cast<float>(cam->pixelHeight))
        return false;
    Vec3 to = point - eye;
    float dist = to.magnitude();
    if (dist < 1e-3f) return false;
    if (PhysicsWorld* physics = engine_.findSubsystem<PhysicsWorld>()) {
        auto hit = physics->raycast(eye, to * (1.0f / dist), dist + 0.5f, kSightMask);
        if (hit && hit->distance < dist - 0.35f && enemyOf(hit->collider->object()) != &enemy) return false;
    }
    out.root = &enemy;
    out.aimPoint = point;
    out.distance = dist;
    return true;
}

void PlayBot::gatherEnemies() {
    // From the enemies' registries, not a scan of the scene: a root carries one or both.
    enemies_.clear();
    auto take = [this](Component& c) {
        SceneObject& root = c.object();
        if (livingEnemy(root) && std::find(enemies_.begin(), enemies_.end(), &root) == enemies_.end())
            enemies_.push_back(&root);
    };
    engine_.subsystem<Registry<EnemyArtificialIntelligence>>().forEach(take);
    engine_.subsystem<Registry<AIMotor>>().forEach(take);
    double now = engine_.time().time();
    std::erase_if(soldiersSeen_, [now](const Sighting& s) {
        SceneObject* e = s.enemy.get();
        return !e || !livingEnemy(*e) || now - s.time > kSoldierMemory;
    });
    std::erase_if(targetsGivenUp_, [now](const auto& g) { return !g.first || g.second < now; });
}

bool PlayBot::givenUp(const SceneObject& enemy) const {
    return std::any_of(targetsGivenUp_.begin(), targetsGivenUp_.end(),
                       [&](const auto& g) { return g.first.get() == &enemy; });
}

void PlayBot::remember(const Seen& seen) {
    if (!livingSoldier(*seen.root)) return;  // the radar shows the others
    auto at = std::find_if(soldiersSeen_.begin(), soldiersSeen_.end(),
                           [&](const Sighting& s) { return s.enemy.get() == seen.root; });
    if (at == soldiersSeen_.end()) at = soldiersSeen_.insert(soldiersSeen_.end(), Sighting{seen.root, {}, 0});
    at->at = seen.root->transform().position();
    at->time = engine_.time().time();
}

bool PlayBot::findTarget(Seen& out) {
    Camera* cam = Camera::main();
    Vec3 eye = cam->transform().position();
    // Keep the enemy it is on while it can still see it.
    if (SceneObject* t = target_.get(); t && livingEnemy(*t) && !givenUp(*t)) {
        if (visible(*t, aimHead_ ? "Head" : "Chest", eye, out) || visible(*t, "Chest", eye, out)) {
            remember(out);
            return true;
        }
    }
    bool found = false;
    for (SceneObject* e : enemies_) {
        if (givenUp(*e)) continue;
        Seen s;
        if (!visible(*e, "Chest", eye, s) && !visible(*e, "Head", eye, s)) continue;
        remember(s);
        if (!found || s.distance < out.distance) {
            out = s;
            found = true;
        }
    }
    if (found) {
        target_ = out.root;
        aimHead_ = random_.value() < skill_.headChance;
        reactUntil_ = engine_.time().time() + skill_.reactionTime * random_.range(0.7f, 1.3f);
        drawAimError();
        if (SceneObject* p = out.root->findChild(aimHead_ ? "Head" : "Chest"))
            out.aimPoint = p->transform().position();
    }
    return found;
}

bool PlayBot::keepTarget(SceneObject& enemy, bool onTarget, double now) {
    if (engaged_.get() != &enemy || now - engagedSeen_ > kFightBreak) {
        engaged_ = &enemy;
        engagedSince_ = lastOnTarget_ = now;
    }
    engagedSeen_ = now;
    if (onTarget) lastOnTarget_ = now;
    if (now - lastOnTarget_ <= kNoShotPatience && now - engagedSince_ <= kFightPatience) return true;
    targetsGivenUp_.emplace_back(&enemy, now + kGiveUpTarget);
    engaged_ = {};
    target_ = {};
    // It goes looking for another fight at once rather than wait for this one behind cover.
    hasLastSeen_ = false;
    lastSeenTime_ = std::min(lastSeenTime_, now - kQuietSeconds);
    return false;
}

void PlayBot::drawAimError() {
    // The spread narrows while it stays on one target, as a person's aim settles.
    float spread = skill_.aimError;
    aimErrYaw_ = random_.range(-spread, spread);
    aimErrPitch_ = random_.range(-spread, spread) * 0.6f;
    nextAimDraw_ = engine_.time().time() + random_.range(0.4f, 0.9f);
}

void PlayBot::turnTowards(Vec3 eye, Vec3 forward, Vec3 point, float maxTurnDeg) {
    Vec3 to = point - eye;
    // The aim error is a miss distance at the target, so it reads smaller on far targets.
    float range = std::max(to.magnitude(), 1.0f);
    float wantYaw = yawOf(to) + std::atan(aimErrYaw_ / range) * kRadToDeg;
    float wantPitch = pitchOf(to) + std::atan(aimErrPitch_ / range) * kRadToDeg;
    float dYaw = wrapDeg(wantYaw - yawOf(forward)) - pendingYaw_;
    float dPitch = (wantPitch - pitchOf(forward)) - pendingPitch_;
    dYaw = scalar::clamp(dYaw, -maxTurnDeg, maxTurnDeg);
    dPitch = scalar::clamp(dPitch, -maxTurnDeg, maxTurnDeg);
    // Close enough: leave the view still (aim assist only pulls while the swipe rests).
    if (std::fabs(dYaw) < 0.15f) dYaw = 0;
    if (std::fabs(dPitch) < 0.15f) dPitch = 0;
    // The view turns by the chosen sensitivity (the bot does not zoom, so the zoom factor is 1).
    float gain = kSwipeGain * sensitivity_;
    float scale = engine_.time().timeScale;
    if (gain <= 0 || scale <= 0.1f) {
        swipeX_ = swipeY_ = 0;
        return;
    }
    swipeX_ = dYaw / (gain * scale);
    swipeY_ = dPitch / (gain * scale);
    float ease = kEasePerFrameAt60 * engine_.frameTime() * 60.0f;
    pendingYaw_ = (pendingYaw_ + dYaw) * (1.0f - ease);
    pendingPitch_ = (pendingPitch_ + dPitch) * (1.0f - ease);
}

void PlayBot::fightMove(Vec3 eye, Vec3 forward, const Seen& seen, double now) {
    if (skill_.useCover && coverSpot(eye, now)) {
        // Behind low cover the enemies' shots at its body stop short; it stays there and fights.
        if (distance(flat(eye), coverSpot_) > 0.4f)
            moveTowards(forward, steer(eye, coverSpot_ + Vec3{0, eye.y, 0}));
        return;
    }
    if (skill_.coverHealth <= 0) return;
    // Enemies shoot worse from afar: it keeps its distance, and backs away and sidesteps harder
    // when its health runs low.
    bool low = health_ < skill_.coverHealth;
    if (seen.distance >= skill_.keepDistance && !low) return;
    Vec3 away = eye - seen.aimPoint;
    away.y = 0;
    Vec3 dir = steer(eye, eye + away * 10.0f);
    if (low) {
        if (now >= strafeUntil_) {
            strafeDir_ = -strafeDir_;
            strafeUntil_ = now + random_.range(0.6f, 1.4f);
        }
        Vec3 side{dir.z * strafeDir_, 0.0f, -dir.x * strafeDir_};
        dir = (dir + side * 0.7f).normalized();
    }
    moveTowards(forward, dir);
}

bool PlayBot::coverSpot(Vec3 eye, double now) {
    if (now < nextCoverPick_) return hasCover_;
    nextCoverPick_ = now + 2.0;
    PhysicsWorld* physics = engine_.findSubsystem<PhysicsWorld>();
    if (!physics) return false;
    // Where the fight comes from: the enemies it knows of.
    std::vector<Vec3>& enemyEyes = knownEnemies(eye);
    for (Vec3& p : enemyEyes) p.y += kEnemyEyeHeight;
    if (enemyEyes.empty()) return hasCover_;
    // Each side of each low box near it, scored by how many enemies it hides the body from; a
    // nearer place wins a tie.
    float bestScore = -1e9f;
    bool found = false;
    engine_.findAll(boxes_);
    for (BoxCollider* box : boxes_) {
        if (box->isTrigger() || box->object().layer() != 0 || box->object().parent() == nullptr) continue;
        const Transform& t = box->transform();
        Vec3 size = box->size();
        Vec3 c = t.position();
        float top = c.y + size.y * 0.5f;
        if (top < kLowCoverMin || top > kLowCoverMax || c.y - size.y * 0.5f > 0.2f) continue;
        if (distance(flat(c), flat(eye)) > kCoverSearch) continue;
        for (Vec3 local : {Vec3{size.x * 0.5f + kCoverGap, 0, 0}, Vec3{-size.x * 0.5f - kCoverGap, 0, 0},
                           Vec3{0, 0, size.z * 0.5f + kCoverGap}, Vec3{0, 0, -size.z * 0.5f - kCoverGap}}) {
            Vec3 spot = flat(c + t.transformDirection(local));
            if (distance(spot, flat(eye)) > kCoverSearch) continue;  // the far end of a long wall
            Vec3 body = spot + Vec3{0.0f, kBodyCentre, 0.0f};
            int hidden = 0;
            for (Vec3 from : enemyEyes) {
                Vec3 to = body - from;
                float d = to.magnitude();
                if (d < 1e-3f) continue;
                auto hit = physics->raycast(from, to * (1.0f / d), d, layerBit(0));
                if (hit && hit->distance < d - 0.2f) ++hidden;
            }
            float score = static_cast<float>(hidden) * 10.0f - distance(spot, flat(eye)) * 0.5f;
            if (score > bestScore) {
                bestScore = score;
                coverSpot_ = spot;
                found = true;
            }
        }
    }
    hasCover_ = found;
    return found;
}

void PlayBot::moveTowards(Vec3 forward, Vec3 dir) {
    Vec3 f{forward.x, 0.0f, forward.z};
    if (f.magnitude() < 1e-3f) return;
    f = f.normalized();
    Vec3 right{f.z, 0.0f, -f.x};
    moveY_ = scalar::clamp(dot(dir, f), -1.0f, 1.0f);
    moveX_ = scalar::clamp(dot(dir, right), -1.0f, 1.0f);
}

std::vector<Vec3>& PlayBot::knownEnemies(Vec3 eye) {
    std::vector<Vec3>& out = knownEnemies_;
    out.clear();
    HudNavigation* radar = HudNavigation::instance.get();
    if (radar && radar->radarOn)
        for (SceneObject* e : enemies_) {
            Vec3 p = e->transform().position();
            if (!livingSoldier(*e) && distance(flat(p), flat(eye)) <= kRadarRange) out.push_back(p);
        }
    for (const Sighting& s : soldiersSeen_) out.push_back(s.at);
    return out;
}

bool PlayBot::radarBlip(Vec3 eye, Vec3& out) {
    // The nearest blip; with none, the place where it last saw a soldier.
    bool found = false;
    float best = kRadarRange;
    HudNavigation* radar = HudNavigation::instance.get();
    if (radar && radar->radarOn)
        for (SceneObject* e : enemies_) {
            if (livingSoldier(*e)) continue;
            Vec3 p = e->transform().position();
            float d = distance(Vec3{p.x, eye.y, p.z}, eye);
            if (d < best) {
                best = d;
                out = Vec3{p.x, eye.y, p.z};
                found = true;
            }
        }
    if (found) return true;
    // Standing where it saw a soldier and seeing nobody, it forgets that place.
    std::erase_if(soldiersSeen_,
                  [&](const Sighting& s) { return distance(flat(s.at), flat(eye)) < kSightingReached; });
    const Sighting* latest = nullptr;
    for (const Sighting& s : soldiersSeen_)
        if (!latest || s.time > latest->time) latest = &s;
    if (!latest) return false;
    out = Vec3{latest->at.x, eye.y, latest->at.z};
    return true;
}

Vec3 PlayBot::steer(Vec3 eye, Vec3 goal) {
    Vec3 to = goal - eye;
    to.y = 0;
    float dist = to.magnitude();
    if (dist < 1e-3f) return Vec3::forward();
    float base = std::atan2(to.x, to.z);
    PhysicsWorld* physics = engine_.findSubsystem<PhysicsWorld>();
    // The first direction, nearest the goal's first, with room to walk; a person picks a side
    // and keeps it, so the preferred side changes only when it is blocked too.
    Vec3 knee = eye + Vec3{0.0f, -1.0f, 0.0f};
    for (float step : {0.0f, 30.0f, 60.0f, 90.0f, 120.0f}) {
        for (float side : {detourSide_, -detourSide_}) {
            float a = base + side * step / kRadToDeg;
            Vec3 dir{std::sin(a), 0.0f, std::cos(a)};
            float room = std::min(dist, 3.0f);
            if (!physics || !physics->raycast(knee, dir, room, kSightMask)) {
                if (step > 0) detourSide_ = side;
                return dir;
            }
            if (step == 0.0f) break;
        }
    }
    return Vec3{std::sin(base), 0.0f, std::cos(base)};
}

Vec3 PlayBot::wanderGoal(Vec3 eye, double now) {
    if (now >= nextWander_) {
        float a = random_.range(-180.0f, 180.0f) / kRadToDeg;
        wanderGoal_ = eye + Vec3{std::sin(a), 0.0f, std::cos(a)} * 15.0f;
        nextWander_ = now + 4.0;
    }
    return wanderGoal_;
}

void PlayBot::scanAround(Vec3 eye, Vec3 forward, float dt) {
    float sweep = std::min(skill_.turnRateDeg * 0.5f, 120.0f) * dt * scanDir_;
    float yaw = (yawOf(forward) + sweep * 4.0f) / kRadToDeg;
    turnTowards(eye, forward, eye + Vec3{std::sin(yaw), 0.0f, std::cos(yaw)}, std::fabs(sweep));
}

void PlayBot::walkTo(Vec3 eye, Vec3 forward, Vec3 goal, float dt) {
    // Round obstacles; it walks once it faces the way.
    Vec3 heading = steer(eye, goal);
    turnTowards(eye, forward, eye + heading * 10.0f, skill_.turnRateDeg * 0.6f * dt);
    Vec3 flat{forward.x, 0.0f, forward.z};
    if (flat.magnitude() > 1e-3f && dot(flat.normalized(), heading) > 0.85f) moveY_ = 1.0f;
}

SceneObject* PlayBot::enemyInCrosshair(Vec3 eye, Vec3 forward) {
    PhysicsWorld* physics = engine_.findSubsystem<PhysicsWorld>();
    if (!physics) return nullptr;
    auto hit = physics->raycast(eye, forward, 200.0f, kSightMask);
    SceneObject* enemy = hit ? enemyOf(hit->collider->object()) : nullptr;
    return enemy && livingEnemy(*enemy) ? enemy : nullptr;
}

void PlayBot::play() {
    GameManager& gm = *GameManager::instance;
    enemies_.clear();
    swipeX_ = swipeY_ = moveX_ = moveY_ = 0;
    reload_ = false;
    pressGrenade(false);  // a throw is one tap
    Camera* cam = Camera::main();
    SceneObject* cut = gm.cutScene.get();
    bool cutScene = cut && cut->activeInHierarchy();
    if (!cam || cutScene || engine_.time().timeSinceLevelLoad() <= kLookSettleSeconds ||
        engine_.time().timeScale <= 0.1f) {
        pendingYaw_ = pendingPitch_ = 0;
        setFire(false);
        return;
    }
    double now = engine_.time().time();
    PlayerController* pc = player_.get();
    if (!pc || pc->isDestroyPending() || !pc->object().activeInHierarchy()) {
        pc = engine_.findFirst<PlayerController>();
        player_ = pc;
    }
    if (pc) {
        health_ = pc->hitPoints;
        if (health_ < healthBefore_) lastHurtTime_ = now;
        healthBefore_ = health_;
    }
    float dt = engine_.frameTime() * engine_.time().timeScale;
    Vec3 eye = cam->transform().position();
    Vec3 forward = cam->transform().forward();
    gatherEnemies();
    SceneObject* inCrosshair = enemyInCrosshair(eye, forward);
    if (inCrosshair || lastOnEnemy_ == 0) lastOnEnemy_ = now;
    Seen seen;
    if (findTarget(seen) && keepTarget(*seen.root, inCrosshair == seen.root, now)) {
        if (livingSoldier(*seen.root)) fireByHand(now);
        lastSeenPoint_ = seen.aimPoint;
        hasLastSeen_ = true;
        lastSeenTime_ = now;
        if (now >= nextAimDraw_) {
            drawAimError();
            aimErrYaw_ *= 0.5f;
            aimErrPitch_ *= 0.5f;
        }
        // A barrel beside the enemy is the better mark.
        Vec3 mark = seen.aimPoint;
        if (now >= reactUntil_) {
            barrelBeside(seen, eye, mark);
            turnTowards(eye, forward, mark, skill_.turnRateDeg * dt);
        }
        fightMove(eye, forward, seen, now);
        seekItem(eye, forward, now, dt, true, true);  // health close by wins over the fight's steps
        throwAtGroup(seen, eye, forward, now);
    } else {
        target_ = {};
        aimErrYaw_ = aimErrPitch_ = 0;
        // Cover is for a fight; when all is quiet it goes hunting.
        bool inFight = now - lastSeenTime_ < kQuietSeconds || now - lastHurtTime_ < kQuietSeconds;
        Vec3 blip;
        if (hasLastSeen_ && now - lastSeenTime_ < 2.0) {
            // Turn to where it last saw someone.
            turnTowards(eye, forward, lastSeenPoint_, skill_.turnRateDeg * dt);
        } else if (seekItem(eye, forward, now, dt, false, inFight)) {
            // Walking to health, grenades or a gun.
        } else if (skill_.useCover && inFight && coverSpot(eye, now) &&
                   distance(flat(eye), coverSpot_) > 0.4f) {
            // Between fights it gets behind low cover on the side away from the enemies.
            Vec3 heading = steer(eye, coverSpot_ + Vec3{0, eye.y, 0});
            moveTowards(forward, heading);
            scanAround(eye, forward, dt);
        } else if (now - lastSeenTime_ > (skill_.useCover ? kQuietSeconds : 3.0) && radarBlip(eye, blip)) {
            // Nobody in sight for a while: head for the nearest blip on the radar, round obstacles.
            // A long search that finds nobody means the way is blocked: it tries another way a while.
            if (now - lastSeenTime_ > 20.0) {
                Vec3 wander = wanderGoal(eye, now);
                if (static_cast<long>((now - lastSeenTime_) / 4.0) % 2 == 1) blip = wander;
            }
            walkTo(eye, forward, blip, dt);
        } else if (now - lastOnEnemy_ > kLostSeconds) {
            // Long without an enemy in its sights and none on the radar: the ones it glimpses are
            // out of its reach from here, so it roams.
            walkTo(eye, forward, wanderGoal(eye, now), dt);
        } else {
            scanAround(eye, forward, dt);
        }
        // A quiet moment: top up the magazine, unless a full gun lies ahead.
        if (now - lastSeenTime_ > 1.5 && now >= nextReload_ && !headingForGun()) {
            reload_ = true;
            nextReload_ = now + 3.0;
        }
    }
    setFire(inCrosshair || crosshairOnBarrel(eye, forward));
}

}  // namespace salvo::runner
