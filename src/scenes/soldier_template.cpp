/*
 * Builds the template of a scripted soldier from content data. makeSoldierTemplate creates the
 * animator, sounds, gun pickup and, if asked for, the dead body once; the template's function then
 * calls buildSoldier for each soldier with those shared assets. buildSoldier adds the components
 * to the root first and creates body parts, gun, eyes and phone afterwards, because these are
 * wired to the components by pointer. Whether a dead body template is present decides between a
 * replacement and a ragdoll at death.
 */
#include "scenes/soldier_template.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/enemies/bullet_collision_detection.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/enemy_accessory.hpp"
#include "game/enemies/enemy_animation_controller.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_gun_holder.hpp"
#include "game/enemies/enemy_hearing.hpp"
#include "game/enemies/enemy_motor.hpp"
#include "game/enemies/enemy_radar.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/enemies/ragdoll_controller.hpp"
#include "kits/shooter/body_remover.hpp"
#include "scenes/mission_items.hpp"

namespace salvo {

namespace {

// The eye markers, far left to far right, as the radar names them.
constexpr const char* kEyeNames[] = {"ExtremeLeftEye", "LeftEye",   "LeftMiddleEye",  "LeftNearEye",
                                     "LeftCloseEye",   "MiddleEye", "RightCloseEye",  "RightNearEye",
                                     "RightMiddleEye", "RightEye",  "ExtremeRightEye"};
constexpr float kEyeForward = 0.15f;  // in front of the face, outside the head's collider

// The pose is local to the parent, so the marker follows the soldier. The returned reference is
// used to wire the marker into a component.
SceneObject& marker(Engine& e, SceneObject& parent, const char* name, const content::PoseMarkerSpec& pose) {
    SceneObject& m = e.createObject(name, &parent);
    m.transform().setLocalPosition(pose.position);
    m.transform().setLocalEulerAngles(pose.rotation);
    return m;
}

// The meaning of size depends on the shape: a box uses all three values, a sphere takes x as its
// radius, and a capsule takes x as its radius and y as its height.
void addCollider(SceneObject& part, const content::BodyPartSpec& p) {
    switch (p.shape) {
        case content::PartShape::Box:
            part.addComponent<BoxCollider>()->setSize(p.size);
            break;
        case content::PartShape::Sphere:
            part.addComponent<SphereCollider>()->setRadius(p.size.x);
            break;
        case content::PartShape::Capsule: {
            auto* c = part.addComponent<CapsuleCollider>();
            c->setRadius(p.size.x);
            c->setHeight(p.size.y);
            break;
        }
    }
}

// A part with `ragdoll` carries a rigid body, kinematic while the animator poses it; without, the
// soldier has no ragdoll and dies into its dead replacement.
void addPart(Engine& e, SceneObject& root, const content::BodyPartSpec& p, int layer,
             EnemyArtificialIntelligence& ai, const AudioClipRef& headShot, bool ragdoll) {
    SceneObject& part = e.createObject(p.name, &root);
    part.setLayer(layer);
    part.transform().setLocalPosition(p.position);
    addCollider(part, p);
    if (ragdoll) {
        auto* body = part.addComponent<RigidBody>();
        body->setMass(p.mass);
        body->setKinematic(true);
    }
    auto* receiver = part.addComponent<BulletCollisionDetection>();
    // Each part reports to the one AI of its soldier but has its own multiplier, so the same
    // bullet can do different harm to different parts.
    receiver->AIComponent = &ai;
    receiver->damageMultiplier = p.damageMultiplier;
    receiver->headShot = headShot;
}

// A body remover counts from the moment it is enabled, so it starts idle: the damage receiver
// enables it at the death, with its own stay time, or leaves it off when the body stays. Enabled
// from the start it would remove a living soldier, or count a stay time other than the death's.
void addIdleBodyRemover(SceneObject& root, float stayTime) {
    auto* remover = root.addComponent<BodyRemover>();
    remover->bodyStayTime = stayTime;
    remover->setEnabled(false);
}

// The pre-made dead body: the soldier's parts by name, loose rigid bodies on the death-push layer
// (its probe sees them), removed by its body remover.
Template deadBodyTemplate(const content::SoldierSpec& data) {
    // The lambda captures the data by value, because the template may be used long after the
    // caller's record is gone.
    return Template{data.name + "Dead", [data](Engine& e) -> SceneObject& {
                        SceneObject& root = e.createObject(data.name + "Dead");
                        addIdleBodyRemover(root, data.bodyStayTime);
                        for (const content::BodyPartSpec& p : data.parts) {
                            SceneObject& part = e.createObject(p.name, &root);
                            part.setLayer(CharacterDamage::kDeathPushLayer);
                            part.transform().setLocalPosition(p.position);
                            addCollider(part, p);
                            // Unlike the ragdoll parts of a living soldier, these bodies are not
                            // made kinematic, so they fall as soon as the dead body appears.
                            part.addComponent<RigidBody>()->setMass(p.mass);
                        }
                        return root;
                    }};
}

// What all soldiers of one template share. It is made once and captured by the template's
// function, so a new soldier only takes references to it.
struct SoldierAssets {
    AnimatorControllerRef animator;
    AudioClipRef shot, death, headShot;
    Template gun;
    Template deadBody;  // empty: the soldier dies by ragdoll
};

SceneObject& buildSoldier(Engine& e, const content::SoldierSpec& s, const SoldierAssets& assets) {
    SceneObject& root = e.createObject(s.name);
    root.setTag("Enemy");
    auto* agent = root.addComponent<NavigationAgent>();
    agent->speed = s.walkSpeed;
    agent->acceleration = s.acceleration;
    agent->stoppingDistance = s.stoppingDistance;
    root.addComponent<Animator>()->controller = assets.animator;
    root.addComponent<EnemyMotor>();
    root.addComponent<EnemyAnimationController>();
    root.addComponent<RagdollController>();
    root.addComponent<EnemyController>();
    root.addComponent<AudioSource>();
    auto* shooter = root.addComponent<EnemyShooter>();
    auto* holder = root.addComponent<EnemyGunHolder>();
    auto* accessory = root.addComponent<EnemyAccessory>();
    root.addComponent<EnemyHearing>();
    auto* radar = root.addComponent<EnemyRadar>();
    auto* damage = root.addComponent<CharacterDamage>();
    damage->hitPoints = s.hitPoints;
    damage->attackForce = s.attackForce;
    damage->removeBody = s.removeBody;
    damage->bodyStayTime = s.bodyStayTime;
    damage->gunStayTime = s.gunStayTime;
    damage->dieSound = assets.death;
    damage->gunItem = assets.gun;
    damage->deadReplacement = assets.deadBody;
    addIdleBodyRemover(root, s.bodyStayTime);
    // The AI must exist before the body parts are added, as each part's bullet receiver stores a
    // pointer to it.
    auto* ai = root.addComponent<EnemyArtificialIntelligence>();
    ai->AttachWithCharacterHealth = true;
    ai->ShootingEnemy = true;
    ai->EnemyWalkSpeed = s.walkSpeed;
    ai->EnemyRunSpeed = s.runSpeed;

    // With a dead body template at hand the parts get no rigid bodies, since the replacement
    // brings its own.
    for (const content::BodyPartSpec& p : s.parts)
        addPart(e, root, p, s.bodyLayer, *ai, assets.headShot, !assets.deadBody);

    // The gun starts in the idle pose, the same as the IdleGunPosition marker below. It is an
    // object of its own, so it can move between the pose markers while they stay put.
    SceneObject& gun = marker(e, root, "Gun", s.idleGun);
    SceneObject& muzzle = e.createObject("Muzzle", &gun);
    muzzle.transform().setLocalPosition(s.muzzle);
    SceneObject& flash = e.createObject("MuzzleFlash", &muzzle);
    // The flash starts hidden; the shooter holds it as GunMuzzle. As a child of the muzzle it
    // follows the gun through all its poses.
    flash.setActive(false);
    holder->Gun = &gun;
    damage->gunObj = &gun;
    holder->IdleGunPosition = &marker(e, root, "IdleGunPosition", s.idleGun);
    holder->WalkingGunPosition = &marker(e, root, "WalkingGunPosition", s.walkingGun);
    holder->GunShootingPosition = &marker(e, root, "GunShootingPosition", s.shootingGun);
    holder->GunRunPosition = &marker(e, root, "GunRunPosition", s.runGun);

    shooter->GunBulletSpawner = &muzzle;
    shooter->GunMuzzle = &flash;
    shooter->ShotAudio = assets.shot;
    shooter->totalBullets = s.totalBullets;
    shooter->damage = s.damage;
    // Cleared first so that a default of the component adds no layers. Each listed layer then sets
    // one bit: layers 0 and 3 give 1 + 8 = 9.
    shooter->ShotDetectionLayerMask = 0;
    for (int l : s.shotLayers) shooter->ShotDetectionLayerMask |= layerBit(l);

    radar->Range = s.radarRange;
    // Must stay in the same order as kEyeNames, since one index picks the name, the yaw and the
    // radar's field. A swap would give an eye the wrong direction under a plausible name.
    ObjectRef* eyes[] = {&radar->ExtremeLeftEye, &radar->LeftEye,        &radar->LeftMiddleEye,
                         &radar->LeftNearEye,    &radar->LeftCloseEye,   &radar->MiddleEye,
                         &radar->RightCloseEye,  &radar->RightNearEye,   &radar->RightMiddleEye,
                         &radar->RightEye,       &radar->ExtremeRightEye};
    // Stops at the shorter of the two lists: surplus yaws are ignored, and with fewer than eleven
    // the remaining eye fields of the radar are not set here.
    for (size_t i = 0; i < s.eyeYaws.size() && i < std::size(eyes); ++i) {
        SceneObject& eye = e.createObject(kEyeNames[i], &root);
        Quat turn = Quat::euler(0, s.eyeYaws[i], 0);
        // The eyes sit on a circle of radius 0.15 around the head's axis, each looking outwards.
        // Yaw 0 gives (0, eyeHeight, 0.15); at a yaw of 90 degrees the 0.15 lies wholly along x.
        eye.transform().setLocalPosition(Vec3{0, s.eyeHeight, 0} + turn * Vec3{0, 0, kEyeForward});
        eye.transform().setLocalRotation(turn);
        *eyes[i] = &eye;
    }

    SceneObject& phone = e.createObject("MobilePhone", &root);
    phone.transform().setLocalPosition(s.phone);
    phone.setActive(false);
    accessory->MobilePhone = &phone;
    return root;
}

}  // namespace

// Triggers and states are added before the transitions that refer to them by name, and the default
// state is set last, when all states exist.
AnimatorControllerRef makeAnimatorAsset(const content::AnimatorSpec& data) {
    auto asset = AnimatorController::make(data.name);
    for (const std::string& t : data.triggers) asset->addTrigger(t);
    for (const content::AnimatorStateSpec& st : data.states) {
        AnimationClip clip{st.name, st.length, st.loop, {}};
        for (const content::ClipEventSpec& ev : st.events) clip.events.push_back({ev.time, ev.operation});
        asset->addState(st.name, std::move(clip));
    }
    for (const content::AnimatorTransitionSpec& t : data.transitions) {
        // The trigger is tested first: without one the transition fires by exit time, and its
        // source is passed on as given. With a trigger, an empty source means the transition may
        // start from any state.
        if (t.trigger.empty()) {
            asset->addExitTransition(t.from, t.to, t.exitTime);
        } else if (t.from.empty()) {
            asset->addAnyStateTransition(t.to, t.trigger);
        } else {
            asset->addTransition(t.from, t.to, t.trigger);
        }
    }
    asset->setDefaultState(data.defaultState);
    return asset;
}

Template makeSoldierTemplate(const content::SoldierSpec& data, const std::vector<GunSpec>& guns,
                             SoldierDeath death) {
    // The assets are created here, once per call, and not inside the lambda, so spawning a soldier
    // does not build a new animator asset or new clips.
    SoldierAssets assets{makeAnimatorAsset(data.animator),
                         AudioClip::make(data.shotSound, 0.4f),
                         AudioClip::make(data.dieSound, 1.2f),
                         AudioClip::make(data.headShotSound, 1.0f),
                         gunPickupTemplate(data.gunPickup, guns),
                         death == SoldierDeath::DeadReplacement ? deadBodyTemplate(data) : Template{}};
    // The suffix keeps the two kinds apart by template name when both are made from the same data.
    // The soldier object itself is named after the data in either case.
    return Template{death == SoldierDeath::DeadReplacement ? data.name + "Replaced" : data.name,
                    [data, assets](Engine& e) -> SceneObject& { return buildSoldier(e, data, assets); }};
}

}  // namespace salvo
