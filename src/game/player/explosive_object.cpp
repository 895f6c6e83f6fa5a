#include "game/player/explosive_object.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/registry.hpp"
#include "engine/render/renderers.hpp"
#include "engine/scalar.hpp"
#include "game/player/pickup_steps.hpp"
#include "kits/ai/ai_ragdoll.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/object_pool.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_effects.hpp"

namespace salvo {

namespace {

// The slowest pitch the clean-up waits out: a sound held still (pitch 0) or looping still ends.
constexpr float kSlowestPitch = 0.05f;

// Truncated towards zero, within the range of an int.
int wholeDamage(float amount) {
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(scalar::clamp(amount, -kMax, kMax));
}

}  // namespace

void ExplosiveObject::wake() {
    engine().subsystem<Registry<ExplosiveObject>>().add(*this);
}

void ExplosiveObject::start() {
    myTransform = &transform();
    initialHitPoints = hitPoints;
    aSource = getComponent<AudioSource>();
}

float ExplosiveObject::falloffDamage(float dist) const {
    if (!(radius > 0)) return 0.0f;
    float amount = explosionDamage * scalar::clamp01(1.0f - dist / radius);
    return std::isfinite(amount) ? amount : 0.0f;
}

void ExplosiveObject::ApplyDamage(float damage) {
    // Not a number (or infinite): taken as no damage, so the hit points stay a number.
    if (!std::isfinite(damage)) return;
    if (WeaponBehaviour* w = engine().findFirst<WeaponBehaviour>()) w->OnFireShoot.invoke();
    hitPoints -= damage;
    if (hitPoints <= 0 && !detonated) {
        detonated = true;
        startRoutine(DetonateModified());
    }
}

Routine ExplosiveObject::DetonateModified() {
    co_await WaitSeconds{damageDelay};
    Vec3 at = transform().position();
    if (CameraRig* rig = CameraRig::onMainCamera(engine()))
        if (SceneObject* w = rig->weaponObj.get())
            if (WeaponEffects* fx = w->getComponent<WeaponEffects>()) fx->explosionEffect(at, isgrenade);
    if (MeshRenderer* r = getComponent<MeshRenderer>()) r->setEnabled(false);
    if (AudioSource* a = aSource.get()) {
        float scale = engine().time().timeScale;
        a->setPitch(engine().random().range(0.75f * scale, scale));
        a->play();
    }
    // Without an audio source there is nothing to wait for.
    audioPlayed = true;
    blast();
    startRoutine(DetectDestroyed());
}

void ExplosiveObject::blast() {
    hitColliders.clear();
    if (!(radius > 0)) return;  // no reach: nothing is searched, nothing is hurt
    Vec3 at = transform().position();
    PhysicsWorld& physics = engine().subsystem<PhysicsWorld>();
    for (Collider* c : physics.overlapSphere(at, radius, blastMask)) hitColliders.emplace_back(c);
    // An explosive with several colliders in reach is damaged once.
    std::vector<Ref<ExplosiveObject>> setOff;
    for (size_t i = 0; i < hitColliders.size(); ++i) {
        Collider* c = hitColliders[i].get();
        if (c && &c->transform() != &transform()) {
            Vec3 to = c->transform().position() - at;
            float dist = to.magnitude();
            // Only something within twice the radius in C's direction is asked for; what it hits
            // is not compared with C. A collider at the very centre is in reach.
            bool reached = dist < 1e-4f || physics.raycast(at, to / dist, 2.0f * radius).has_value();
            if (reached) {
                SceneObject& o = c->object();
                AIRagdoll* ragdoll = o.getComponent<AIRagdoll>();
                AIShooterController* ai = o.getComponent<AIShooterController>();
                if (ragdoll && ai && !ai->isDead()) {
                    explosionDamageAmt = falloffDamage(dist);
                    if (AICharacterHealth* h = ragdoll->characterHealth.get())
                        h->ChangeHealth(-wholeDamage(explosionDamageAmt));
                }
                float amount = falloffDamage(dist);
                if (amount >= 1 && o.layer() == kExplosiveLayer) {
                    ExplosiveObject* other = o.getComponent<ExplosiveObject>();
                    if (other && other != this &&
                        std::find(setOff.begin(), setOff.end(), other) == setOff.end()) {
                        setOff.emplace_back(other);
                        other->ApplyDamage(amount);
                    }
                }
            }
        }
        if (i + 1 == hitColliders.size() && objectPoolIndex == 0)
            if (MeshCollider* mc = getComponent<MeshCollider>()) mc->setEnabled(false);
    }
}

Routine ExplosiveObject::DetectDestroyed() {
    // A looping sound, or one held still, ends after one clip length at the slowest pitch waited
    // out.
    float waited = 0;
    while (true) {
        AudioSource* a = aSource.get();
        if (audioPlayed && !(a && a->isPlaying())) break;
        if (a && a->clip) {
            float limit =
                a->clip->length / std::max(std::fabs(a->pitch()), kSlowestPitch) + kSoundPollSeconds;
            if (waited >= limit) {
                a->stop();
                break;
            }
        }
        co_await WaitSeconds{kSoundPollSeconds};
        waited += kSoundPollSeconds;
    }
    if (objectPoolIndex != 0) {
        ResetExplosiveObject();
        if (ObjectPool* pool = ObjectPool::instance.get())
            pool->recycle(object(), objectPoolIndex);
        else
            engine().destroy(object());
        co_return;
    }
    freePooledAttachments(object());
    Vec3 at = transform().position();
    engine().destroy(object());
    if (fireObj) engine().instantiate(fireObj, {at.x, at.y - kFireDrop, at.z}, Quat::euler(-90.0f, 0, 0));
}

void ExplosiveObject::ResetExplosiveObject() {
    detonated = false;
    audioPlayed = false;
    hitPoints = initialHitPoints;
    if (MeshRenderer* r = getComponent<MeshRenderer>()) r->setEnabled(true);
}

}  // namespace salvo
