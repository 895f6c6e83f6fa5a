/*
 * Makes a mission's barrels, pickups, thrown grenades and bullet marks. Builders return either a
 * finished object or a Template, a name with a function that creates the object later, so one
 * recipe can serve both placed pickups and enemy drops. buildMissionItems ties them together: it
 * fills the mark pool, puts the layout's items under one parent and adds gun pickups to the
 * mission manager. Barrels and grenades share a layer and a blast mask, and pickups share one
 * trigger body.
 */
#include "scenes/mission_items.hpp"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderers.hpp"
#include "game/mission/game_manager.hpp"
#include "game/player/explosive_object.hpp"
#include "game/player/grenade_pickup.hpp"
#include "game/player/health_pickup.hpp"
#include "kits/ai/ai_controller.hpp"
#include "kits/shooter/bullet_mark.hpp"
#include "kits/shooter/object_pool.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/shooter/thrown_grenade.hpp"
#include "kits/shooter/weapon_effects.hpp"
#include "kits/shooter/weapon_pickup.hpp"

namespace salvo {

namespace {

constexpr float kBarrelRadius = 0.35f;
constexpr float kBarrelHeight = 1.1f;
constexpr float kExplosionSoundSeconds = 2.2f;
constexpr float kPickupReach = 1.0f;       // trigger radius
constexpr float kPickupHeight = 0.5f;      // a placed pickup's centre above the floor
constexpr float kDropStaySeconds = 30.0f;  // a dropped pickup goes after this long
constexpr int kBulletMarkPrewarm = 32;

// An upright eight-sided prism around the local origin, for the barrel's mesh collider.
void barrelMesh(MeshCollider& c) {
    // Vertices are stored in pairs, bottom then top: corner i has its bottom at index 2i and its
    // top at 2i + 1. The index arithmetic below depends on this.
    std::vector<Vec3> v;
    std::vector<int> idx;
    constexpr int kSides = 8;
    for (int i = 0; i < kSides; ++i) {
        // Corners are 45 degrees apart and lie on the radius, so the middle of a flat side is
        // slightly nearer the axis, about 0.32 instead of 0.35.
        float a = 6.2831853f * static_cast<float>(i) / kSides;
        float x = kBarrelRadius * std::cos(a), z = kBarrelRadius * std::sin(a);
        v.push_back({x, -kBarrelHeight * 0.5f, z});
        v.push_back({x, kBarrelHeight * 0.5f, z});
    }
    for (int i = 0; i < kSides; ++i) {
        // The modulo closes the ring: for i = 7, a is 14 and b is 0. Each side takes two
        // triangles.
        int a = 2 * i, b = 2 * ((i + 1) % kSides);
        idx.insert(idx.end(), {a, b, a + 1, b, b + 1, a + 1});
    }
    // Each cap is a fan from corner 0, with i running from 1 to 6: six triangles per cap, 28 in
    // the whole mesh with the sides.
    for (int i = 1; i + 1 < kSides; ++i) {
        idx.insert(idx.end(), {0, 2 * i, 2 * (i + 1)});
        idx.insert(idx.end(), {1, 2 * (i + 1) + 1, 2 * i + 1});
    }
    c.setConvex(true);
    c.setMesh(std::move(v), std::move(idx));
}

// Only attaches the source and its clip; the sound is not started here.
AudioSource& explosionSound(SceneObject& o) {
    auto* src = o.addComponent<AudioSource>();
    src->clip = AudioClip::make("Explosion", kExplosionSoundSeconds);
    return *src;
}

// The fire starts when enabled and loops, so it burns until something stops or removes it.
Template fireTemplate() {
    return Template{"BarrelFire", [](Engine& e) -> SceneObject& {
                        SceneObject& f = e.createObject("BarrelFire");
                        auto* p = f.addComponent<ParticleSystem>();
                        p->loop = true;
                        p->playOnEnable = true;
                        return f;
                    }};
}

// The common part of every pickup; the caller adds the component that says what it gives. With the
// centre 0.5 above the floor, the trigger of radius 1 reaches about 0.87 sideways at floor level.
SceneObject& pickupBody(Engine& e, const std::string& name) {
    SceneObject& o = e.createObject(name);
    o.setLayer(kIgnoreRaycastLayer);  // shots and sight pass through
    auto* trigger = o.addComponent<SphereCollider>();
    trigger->setRadius(kPickupReach);
    trigger->setTrigger(true);
    trigger->triggerLayers = layerBit(kPlayerLayer);  // only the player picks things up
    o.addComponent<MeshRenderer>();
    return o;
}

Template bulletMarkTemplate() {
    return Template{"BulletMark", [](Engine& e) -> SceneObject& {
                        SceneObject& m = e.createObject("BulletMark");
                        m.addComponent<MeshRenderer>();
                        m.addComponent<BulletMark>();
                        return m;
                    }};
}

}  // namespace

// A mask of two layers: barrels and thrown grenades are on the explosive one, pickups on the
// other.
uint32_t blastLayers() {
    return layerBit(kIgnoreRaycastLayer) | layerBit(ExplosiveObject::kExplosiveLayer);
}

// foot is the point on the floor. The mesh is centred on the object's origin, so the barrel is
// raised by half its height: a foot at y = 0 puts the centre at 0.55.
SceneObject& buildBarrel(Engine& e, Vec3 foot, const std::string& name) {
    SceneObject& b = e.createObject(name);
    b.setTag("Barrel");
    b.setLayer(ExplosiveObject::kExplosiveLayer);
    b.transform().setPosition(foot + Vec3{0, kBarrelHeight * 0.5f, 0});
    b.addComponent<MeshRenderer>();
    explosionSound(b);
    barrelMesh(*b.addComponent<MeshCollider>());
    auto* x = b.addComponent<ExplosiveObject>();
    x->blastMask = blastLayers();
    x->fireObj = fireTemplate();
    return b;
}

// Shares the barrel's layer, mask and sound, but has a RigidBody to be thrown with, sets isgrenade
// and gets no fireObj.
Template thrownGrenadeTemplate() {
    return Template{"Grenade", [](Engine& e) -> SceneObject& {
                        SceneObject& g = e.createObject("Grenade");
                        g.setLayer(ExplosiveObject::kExplosiveLayer);
                        g.addComponent<SphereCollider>()->setRadius(0.1f);
                        g.addComponent<RigidBody>()->setMass(0.4f);
                        g.addComponent<MeshRenderer>();
                        explosionSound(g);
                        auto* x = g.addComponent<ExplosiveObject>();
                        x->blastMask = blastLayers();
                        x->isgrenade = true;
                        g.addComponent<ThrownGrenade>();
                        return g;
                    }};
}

Template healthPickupTemplate() {
    return Template{"HealthPickup", [](Engine& e) -> SceneObject& {
                        SceneObject& o = pickupBody(e, "HealthPickup");
                        auto* h = o.addComponent<HealthPickup>();
                        h->pickupSound = AudioClip::make("HealthPickup", 0.6f);
                        h->fullSound = AudioClip::make("HealthFull", 0.4f);
                        return o;
                    }};
}

Template grenadePickupTemplate() {
    return Template{"GrenadePickup", [](Engine& e) -> SceneObject& {
                        SceneObject& o = pickupBody(e, "GrenadePickup");
                        o.addComponent<GrenadePickup>()->pickupSound = AudioClip::make("GrenadePickup", 0.5f);
                        return o;
                    }};
}

// weaponNumber is an index into guns. A number outside the list changes only the name: with 5
// guns, 7 gives "Pickup_7", and WeaponPickup still receives 7.
Template gunPickupTemplate(int weaponNumber, const std::vector<GunSpec>& guns) {
    std::string name = weaponNumber >= 0 && weaponNumber < static_cast<int>(guns.size())
                           ? "Pickup_" + guns[static_cast<size_t>(weaponNumber)].name
                           : "Pickup_" + std::to_string(weaponNumber);
    // Name and number are captured by value because the template can run long after this function
    // has returned.
    return Template{name, [name, weaponNumber](Engine& e) -> SceneObject& {
                        SceneObject& o = pickupBody(e, name);
                        o.addComponent<WeaponPickup>()->weaponNumber = weaponNumber;
                        return o;
                    }};
}

// Drops use the same templates as placed pickups; the stay time travels beside them, so placed
// pickups are not given one.
EnemyDrops enemyDropTemplates() {
    return EnemyDrops{healthPickupTemplate(), grenadePickupTemplate(), kDropStaySeconds};
}

void buildMissionItems(Engine& e, GameManager& gm, const content::SceneLayout& layout,
                       const PlayerRigParts& rig, const std::vector<GunSpec>& guns) {
    SceneObject& poolObj = e.createObject("ObjectPool");
    auto* pool = poolObj.addComponent<ObjectPool>();
    int markSlot = pool->addSlot(bulletMarkTemplate());
    for (int i = 0; i < kBulletMarkPrewarm; ++i)
        if (SceneObject* m = e.instantiate(bulletMarkTemplate(), {}, Quat::identity(), &poolObj)) {
            // The template does not know the slot, so each mark is told its slot here, before it
            // goes into the pool.
            m->getComponent<BulletMark>()->poolSlot = markSlot;
            pool->recycle(*m, markSlot);
        }
    // rig.weapons must not be null. WeaponEffects on it is optional; without one, the slot number
    // is not passed on.
    if (auto* fx = rig.weapons->getComponent<WeaponEffects>()) fx->bulletMarkSlot = markSlot;

    SceneObject& items = e.createObject("Items");
    for (const content::PlacedItem& b : layout.barrels) buildBarrel(e, b.position, b.name).setParent(&items);
    // Layout positions are floor points, hence the lift. The template gives every copy the same
    // name, so the layout's name is set afterwards.
    auto place = [&](const Template& t, const content::PlacedItem& at) {
        if (SceneObject* o =
                e.instantiate(t, at.position + Vec3{0, kPickupHeight, 0}, Quat::identity(), &items))
            o->setName(at.name);
    };
    for (const content::PlacedItem& h : layout.healthPickups) place(healthPickupTemplate(), h);
    for (const content::PlacedItem& g : layout.grenadePickups) place(grenadePickupTemplate(), g);

    for (const std::string& name : layout.gunToSpawn) {
        // -1 means not found. The search does not stop at a match, so if two guns share a name,
        // the later one wins.
        int index = -1;
        for (size_t i = 0; i < guns.size(); ++i)
            if (guns[i].name == name) index = static_cast<int>(i);
        if (index < 0) {
            logError("scene '" + layout.name + "' (" + layout.file + "): gunToSpawn names \"" + name +
                     "\", which is not one of the store's guns; that entry is left out");
            continue;
        }
        // Added in layout order, repeats included. A left-out name leaves no gap, so later entries
        // move up by one.
        gm.gunToSpawn.push_back(gunPickupTemplate(index, guns));
    }
}

}  // namespace salvo
