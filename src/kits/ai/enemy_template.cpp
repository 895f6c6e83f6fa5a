/*
 * Builds an enemy in code. makeEnemyTemplate captures the tuning, the chest slot, the drops and
 * one material in a closure, and building the template runs buildEnemy with them. buildEnemy puts
 * the control components on the root first, then adds the body parts, mesh and gun as children,
 * wiring them together by pointer as it goes. The ragdoll, the motor, the shooter and the body
 * parts share one health component, so it has to be created before them.
 */
#include "kits/ai/enemy_template.hpp"

#include "engine/anim/animator.hpp"
#include "engine/engine.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/ai/ai_controller.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/ai/ai_ragdoll.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/ai/behaviour_controller.hpp"
#include "kits/ai/damage_receiver.hpp"

namespace salvo {

namespace {

// Each part gets its own receiver, but all point at the root's one health component; the
// multiplier and the head flag tell the hits apart. The caller adds the collider, since its shape
// differs from part to part.
SceneObject& bodyPart(Engine& e, SceneObject& root, const char* name, Vec3 at, AICharacterHealth& health,
                      float multiplier, bool head) {
    SceneObject& part = e.createObject(name, &root);
    part.setLayer(AIController::kBodyPartLayer);
    part.transform().setLocalPosition(at);
    auto* body = part.addComponent<RigidBody>();
    body->setKinematic(true);
    body->setMass(head ? 5.0f : 15.0f);
    auto* r = part.addComponent<DamageReceiver>();
    r->characterHealth = &health;
    r->damageMultiplier = multiplier;
    r->head = head;
    return part;
}

ParticleSystem& emitter(Engine& e, SceneObject& parent, const char* name, float lifetime) {
    auto* p = e.createObject(name, &parent).addComponent<ParticleSystem>();
    p->startLifetime = lifetime;
    // With a rate of zero the system emits nothing by itself; particles appear only when something
    // asks for them.
    p->emissionRate = 0;
    return *p;
}

SceneObject& buildEnemy(Engine& e, const AIKindTuning& t, const ChestSlot& chestSlot, const EnemyDrops& drops,
                        const MaterialRef& material) {
    SceneObject& root = e.createObject(t.name);
    root.setTag("Enemy");
    // The whole body for overlaps and trigger volumes (blasts, the kill volume); on the
    // ignore-ray layer so that shots and sight pass on to the body parts.
    root.setLayer(kIgnoreRaycastLayer);
    auto* capsule = root.addComponent<CapsuleCollider>();
    capsule->setRadius(0.35f);
    capsule->setHeight(1.8f);
    // Half the height, so the capsule spans 0 to 1.8 m and the root's position is at the enemy's
    // feet.
    capsule->setCenter({0, 0.9f, 0});
    root.addComponent<RigidBody>()->setKinematic(true);

    auto* health = root.addComponent<AICharacterHealth>();
    health->health = t.health;
    health->maximum = t.health;
    root.addComponent<AIRagdoll>()->characterHealth = health;

    auto* agent = root.addComponent<NavigationAgent>();
    agent->speed = t.walkSpeed;
    agent->angularSpeed = 360.0f;
    agent->acceleration = 10.0f;
    auto* animator = root.addComponent<Animator>();
    animator->controller = AIMotor::animatorAsset();

    auto* motor = root.addComponent<AIMotor>();
    motor->characterHealth = health;
    motor->walkSpeed = t.walkSpeed;
    motor->runSpeed = t.runSpeed;

    auto* ai = root.addComponent<AIController>();
    ai->sightRange = t.sightRange;
    ai->fieldOfView = t.fieldOfView;

    auto* shooter = root.addComponent<AIShooterController>();
    shooter->characterHealth = health;
    shooter->gunItem = Template{t.gunItem, {}};
    shooter->fireRate = t.fireRate;
    shooter->damage = t.damage;
    shooter->attackRange = t.attackRange;
    shooter->nearRange = t.nearRange;
    shooter->hitChanceNear = t.hitChanceNear;
    shooter->hitChanceFar = t.hitChanceFar;
    shooter->healthItem = drops.healthItem;
    shooter->grenadeItem = drops.grenadeItem;
    shooter->gunStayTime = drops.gunStayTime;
    // The shooter handles the death because it holds the drops and the gun. The handler ignores
    // the object it is passed and uses the captured shooter of this same enemy.
    motor->onDead.bind(*shooter, [shooter](SceneObject*) { shooter->DestroyEnemyOnDeath(); });

    auto* behaviour = root.addComponent<BehaviourController>();
    behaviour->reactionTime = t.reactionTime;
    behaviour->stopped = true;

    // The parts touch but do not overlap, so a limp body does not push itself apart.
    SceneObject& hips = bodyPart(e, root, "Hips", {0, 0.5f, 0}, *health, kHipsDamageMultiplier, false);
    // With each collider centred on its part, the hips span 0 to 1.0 m, the chest 1.3 ± 0.25 =
    // 1.05 to 1.55 m, and the head 1.7 ± 0.13 = 1.57 to 1.83 m. Check the neighbours when moving
    // or resizing a part.
    hips.addComponent<BoxCollider>()->setSize({0.4f, 1.0f, 0.3f});

    // Made between hips and chest because creation order sets the child index, and the mesh has to
    // be child 1.
    auto* mesh = e.createObject("Mesh", &root).addComponent<SkinnedMeshRenderer>();
    mesh->sharedMaterial = material;
    // Its own copy now, at spawn: the player's aim outlines a soldier by changing it, and the
    // first outline in a fight then copies nothing.
    mesh->material();

    SceneObject& chest = bodyPart(e, root, "Chest", {0, 1.3f, 0}, *health, kChestDamageMultiplier, false);
    chest.addComponent<BoxCollider>()->setSize({0.45f, 0.5f, 0.3f});

    SceneObject& head = bodyPart(e, root, "Head", {0, 1.7f, 0}, *health, kHeadDamageMultiplier, true);
    head.addComponent<SphereCollider>()->setRadius(0.13f);

    e.createObject("Marker", &root);

    SceneObject& gun = e.createObject("Gun", &root);
    gun.transform().setLocalPosition({0.2f, 1.35f, 0.35f});
    shooter->gunObj = &gun;
    shooter->muzzleEmitters = {&emitter(e, gun, "MuzzleFlash", 0.05f),
                               &emitter(e, gun, "MuzzleSparks", 0.1f)};
    shooter->shellEmitter = &emitter(e, gun, "Shell", 1.0f);
    shooter->smokeEmitter = &emitter(e, gun, "Smoke", 0.8f);
    auto* light = e.createObject("MuzzleLight", &gun).addComponent<Light>();
    light->intensity = 8.0f;
    light->range = 4.0f;
    light->setEnabled(false);
    shooter->muzzleLight = light;

    // Calling an empty std::function throws, hence the test. It runs last, so the slot finds the
    // whole enemy in place.
    if (chestSlot) chestSlot(chest);
    return root;
}

}  // namespace

Template makeEnemyTemplate(const AIKindTuning& t, ChestSlot chestSlot, EnemyDrops drops) {
    MaterialRef material = Material::make("EnemyBody", Shader::find("Salvo/OutlinedCharacter"));
    material->color = Color(0.33f, 0.38f, 0.22f);  // olive drab
    material->setFloat("_FirstOutlineWidth", 0);
    material->setFloat("_SecondOutlineWidth", 0);
    // Captured by value, since the template outlives this call and the reference it was given. The
    // material is made once per template, not once per spawn.
    auto build = [t, chestSlot = std::move(chestSlot), drops = std::move(drops), material](
                     Engine& e) -> SceneObject& { return buildEnemy(e, t, chestSlot, drops, material); };
    return Template{t.name, build};
}

}  // namespace salvo
