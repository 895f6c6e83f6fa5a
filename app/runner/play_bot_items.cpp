// The bot and what lies about a mission: it walks to health when hurt and to grenades and guns
// when quiet, shoots barrels standing beside enemies, and throws grenades at groups.
#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "game/mission/game_manager.hpp"
#include "game/player/explosive_object.hpp"
#include "game/player/grenade_pickup.hpp"
#include "game/player/health_pickup.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "kits/shooter/weapon_pickup.hpp"
#include "kits/touch/touch_button.hpp"
#include "runner/play_bot.hpp"

namespace salvo::runner {

namespace {

// Below this many hit points it goes for health; while it sees an enemy only when the health is
// near and it is badly hurt. In a lull of a fight (nobody in sight) it takes what lies near; when
// all is quiet it walks further.
constexpr float kWantsHealthBelow = 70.0f;
constexpr float kHealthUrgent = 35.0f;
constexpr float kReachSeeing = 8.0f;
constexpr float kReachInLull = 12.0f;
constexpr float kReachQuiet = 40.0f;
// Within kOnItem it stands on an item; past kOffItem it is clear of the item's trigger.
constexpr float kOnItem = 0.3f;
constexpr float kOffItem = 1.8f;
constexpr int kGrenadesWanted = 4;
// An item not reached within this long (or one it makes no headway to) is left a while.
constexpr double kItemPatience = 8.0;
constexpr double kGiveUpSeconds = 20.0;
// A barrel this close to the enemy it fights is worth a shot when its blast would kill
// kBarrelKills; a grenade with kGroupSize enemies within kGroupRadius of that enemy, at a throw's
// range.
constexpr float kBarrelReach = 4.0f;
constexpr int kBarrelKills = 2;
constexpr float kBarrelSightRange = 35.0f;
constexpr float kGroupRadius = 3.5f;
constexpr int kGroupSize = 3;
constexpr float kGrenadeMin = 8.0f, kGrenadeMax = 17.0f;
constexpr double kGrenadeEvery = 5.0;
constexpr uint32_t kLookMask = kDefaultRaycastLayers & ~layerBit(kPlayerLayer);

Vec3 flatOf(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

// Blasts hurt the spawned enemies (the soldiers take only shots).
bool blastable(SceneObject& enemy) {
    return enemy.getComponent<AICharacterHealth>() != nullptr;
}

bool intactBarrel(SceneObject& o) {
    if (!o.compareTag("Barrel") || o.isDestroyPending()) return false;
    ExplosiveObject* x = o.getComponent<ExplosiveObject>();
    return x && !x->detonated;
}

}  // namespace

bool PlayBot::headingForGun() const {
    const SceneObject* item = item_.get();
    return item && item->getComponent<WeaponPickup>();
}

// Worth the shots only when the blast would take several enemies at once.
bool PlayBot::worthAShot(const ExplosiveObject& x) const {
    Vec3 p = x.transform().position();
    int kills = 0;
    for (SceneObject* e : enemies_) {
        auto* h = e->getComponent<AICharacterHealth>();
        if (h && x.falloffDamage(distance(p, e->transform().position())) >= h->health) ++kills;
    }
    return kills >= kBarrelKills;
}

bool PlayBot::seekItem(Vec3 eye, Vec3 forward, double now, float dt, bool seesEnemy, bool inFight) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return false;
    std::erase_if(itemsGivenUp_, [now](const auto& g) { return !g.first || g.second < now; });
    auto givenUp = [&](SceneObject& o) {
        return std::any_of(itemsGivenUp_.begin(), itemsGivenUp_.end(),
                           [&](const auto& g) { return g.first.get() == &o; });
    };
    bool wantsHealth = health_ < (seesEnemy ? kHealthUrgent : kWantsHealthBelow);
    bool wantsGrenades = !seesEnemy && gm->grenadeNum < kGrenadesWanted;
    bool wantsGuns = !seesEnemy;
    float reach = seesEnemy ? kReachSeeing : inFight ? kReachInLull : kReachQuiet;
    SceneObject* best = nullptr;
    float bestScore = 1e9f;
    items_.clear();
    engine_.subsystem<Registry<Component, TimedPickup>>().forEach([this](Component& c) {
        SceneObject* o = &c.object();
        if (std::find(items_.begin(), items_.end(), o) == items_.end()) items_.push_back(o);
    });
    for (SceneObject* o : items_) {
        SceneObject& item = *o;
        if (!item.activeInHierarchy() || item.isDestroyPending() || givenUp(item)) continue;
        bool health = item.getComponent<HealthPickup>() != nullptr;
        bool grenade = item.getComponent<GrenadePickup>() != nullptr;
        bool gun = item.getComponent<WeaponPickup>() != nullptr;
        if (!(health && wantsHealth) && !(grenade && wantsGrenades) && !(gun && wantsGuns)) continue;
        Vec3 p = item.transform().position();
        if (std::fabs(p.y - eye.y) > 3.0f) continue;
        float d = distance(flatOf(p), flatOf(eye));
        if (d > reach) continue;
        float score = health ? d * 0.5f : d;  // hurt, health comes first
        if (score < bestScore) {
            bestScore = score;
            best = &item;
        }
    }
    if (!best) {
        item_ = {};
        return false;
    }
    float d = distance(flatOf(best->transform().position()), flatOf(eye));
    if (item_.get() != best) {
        item_ = best;
        steppingOff_ = waitedOnItem_ = false;
        itemSince_ = now;
        itemBestDistance_ = d;
    } else if (d < itemBestDistance_ - 0.5f) {
        itemBestDistance_ = d;
        itemSince_ = now;  // headway: patience again
    } else if (now - itemSince_ > kItemPatience) {
        itemsGivenUp_.emplace_back(item_, now + kGiveUpSeconds);
        item_ = {};
        return false;
    }
    // A gun is taken on walking in, but not while the one in hand reloads. Standing on one that
    // stayed, it waits for the reload to end, then steps off and walks in again; with no reload
    // shown the gun is not one it can carry.
    bool gunItem = best->getComponent<WeaponPickup>() != nullptr;
    if (!gunItem || d > kOffItem) steppingOff_ = false;
    if (gunItem && d < kOnItem && !steppingOff_) {
        if (const SceneObject* r = gm->reloadImage.get(); r && r->activeInHierarchy()) {
            waitedOnItem_ = true;
            return true;
        }
        if (!waitedOnItem_) {
            itemsGivenUp_.emplace_back(item_, now + kGiveUpSeconds);
            item_ = {};
            return false;
        }
        waitedOnItem_ = false;
        steppingOff_ = true;
    }
    Vec3 goal = best->transform().position();
    Vec3 heading = steer(eye, Vec3{goal.x, eye.y, goal.z});
    moveTowards(forward, steppingOff_ ? heading * -1.0f : heading);
    if (!seesEnemy) turnTowards(eye, forward, eye + heading * 10.0f, skill_.turnRateDeg * 0.6f * dt);
    return true;
}

bool PlayBot::barrelBeside(const Seen& seen, Vec3 eye, Vec3& aimPoint) {
    PhysicsWorld* physics = engine_.findSubsystem<PhysicsWorld>();
    Camera* cam = Camera::main();
    if (!physics || !cam) return false;
    float best = kBarrelSightRange;
    bool found = false;
    barrels_.clear();
    engine_.subsystem<Registry<ExplosiveObject>>().forEach([this](ExplosiveObject& x) {
        if (x.object().activeInHierarchy()) barrels_.push_back(&x);
    });
    for (ExplosiveObject* x : barrels_) {
        SceneObject& b = x->object();
        if (!intactBarrel(b)) continue;
        Vec3 p = b.transform().position();
        if (distance(flatOf(p), flatOf(seen.aimPoint)) > kBarrelReach) continue;
        if (!worthAShot(*x)) continue;
        Vec3 to = p - eye;
        float d = to.magnitude();
        if (d < x->radius + 1.0f || d > best) continue;  // never one that would reach it
        Vec3 screen = cam->worldToScreenPoint(p);
        if (screen.z < cam->nearClipPlane || screen.x < 0 || screen.y < 0 ||
            screen.x > static_cast<float>(cam->pixelWidth) || screen.y > static_cast<float>(cam->pixelHeight))
            continue;
        auto hit = physics->raycast(eye, to / d, d + 0.5f, kLookMask);
        if (!hit || &hit->collider->object() != &b) continue;
        best = d;
        aimPoint = p;
        found = true;
    }
    return found;
}

bool PlayBot::crosshairOnBarrel(Vec3 eye, Vec3 forward) {
    PhysicsWorld* physics = engine_.findSubsystem<PhysicsWorld>();
    if (!physics) return false;
    auto hit = physics->raycast(eye, forward, kBarrelSightRange, kLookMask);
    if (!hit || !intactBarrel(hit->collider->object())) return false;
    return worthAShot(*hit->collider->object().getComponent<ExplosiveObject>());
}

void PlayBot::throwAtGroup(const Seen& seen, Vec3 eye, Vec3 forward, double now) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->grenadeNum <= 0 || now < nextGrenade_) return;
    if (seen.distance < kGrenadeMin || seen.distance > kGrenadeMax) return;
    Vec3 to = seen.aimPoint - eye;
    if (dot(flatOf(to).normalized(), flatOf(forward).normalized()) < 0.97f) return;  // not facing them yet
    int group = 0;
    for (SceneObject* e : enemies_)
        if (blastable(*e) &&
            distance(flatOf(e->transform().position()), flatOf(seen.aimPoint)) <= kGroupRadius)
            ++group;
    if (group < kGroupSize) return;
    nextGrenade_ = now + kGrenadeEvery;
    pressGrenade(true);
}

void PlayBot::pressGrenade(bool held) {
    if (held == grenadePressed_) return;
    for (TouchButton* b : engine_.findAll<TouchButton>()) {
        if (b->object().name() != "GrenadeButton") continue;
        Graphic* g = b->getComponent<Graphic>();
        if (held && !(g && g->isShown())) return;
        if (held ? b->press() : b->release()) grenadePressed_ = held;
        return;
    }
    grenadePressed_ = false;
}

}  // namespace salvo::runner
