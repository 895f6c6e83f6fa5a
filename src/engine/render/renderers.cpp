/*
 * Gives renderers a private material copy on demand and answers particle questions by clock
 * arithmetic, without particle objects. Play, stop and emit store times and counts taken from the
 * engine's game time, and the queries compare those with the current time, so nothing needs a
 * per-frame update. Disabling goes through clear, which drops live particles but keeps the running
 * totals.
 */
#include "engine/render/renderers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace salvo {

Material* Renderer::material() {
    if (!sharedMaterial) return nullptr;
    // A new shared material after the first access gets a fresh instance of its own.
    if (!instance_ || instanceOf_ != sharedMaterial) {
        instance_ = std::make_shared<Material>(*sharedMaterial);
        instance_->name = sharedMaterial->name + " (Instance)";
        instanceOf_ = sharedMaterial;
    }
    return instance_.get();
}

ParticleSystem::ParticleSystem() {
    defineOperation("Play", [this] { play(); });
    defineOperation("Stop", [this] { stop(); });
}

double ParticleSystem::now() const {
    return engine().time().time();
}

void ParticleSystem::play() {
    if (!isActiveAndEnabled()) return;
    if (isEmitting()) return;
    playing_ = true;
    playStart_ = now();
    // -1 means the run has no end; isEmitting tests for a negative value.
    stopAt_ = loop ? -1 : playStart_ + duration;
    ++playCount_;
    // The whole run is counted up front and rounded up: rate 10 for 0.25 s adds 3. A loop adds 0.
    emittedTotal_ += static_cast<int>(std::ceil(emissionRate * (loop ? 0.0f : duration)));
}

void ParticleSystem::stop() {
    if (!isEmitting()) return;
    double t = now();
    lastParticleDeath_ = std::max(lastParticleDeath_, t + startLifetime);
    playing_ = false;
}

void ParticleSystem::clear() {
    burst_ = 0;
    lastParticleDeath_ = -1;
    playing_ = false;
}

void ParticleSystem::emit(int count) {
    if (count <= 0 || !isActiveAndEnabled()) return;
    double t = now();
    if (t - burstAt_ >= startLifetime) burst_ = 0;
    burst_ += count;
    burstAt_ = t;
    emittedTotal_ += count;
    lastParticleDeath_ = std::max(lastParticleDeath_, t + startLifetime);
}

bool ParticleSystem::isEmitting() const {
    if (!playing_) return false;
    return stopAt_ < 0 || now() < stopAt_;
}

bool ParticleSystem::isPlaying() const {
    if (isEmitting()) return true;
    double t = now();
    // A timed run leaves playing_ set when it ends, so its last particles are covered here:
    // duration 1 and lifetime 2 keep this true until 3 s after the start.
    if (playing_ && stopAt_ >= 0 && t < stopAt_ + startLifetime) return true;
    return t < lastParticleDeath_;
}

int ParticleSystem::particleCount() const {
    double t = now();
    int n = t - burstAt_ < startLifetime ? burst_ : 0;
    if (isEmitting())
        n += static_cast<int>(std::ceil(emissionRate * std::min<double>(startLifetime, t - playStart_)));
    return n;
}

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    clear();
}

}  // namespace salvo
