#pragma once
// Renderers, lights and particle systems: what is drawn, lit and emitted, readable by checks.
#include <string>

#include "engine/color.hpp"
#include "engine/component.hpp"
#include "engine/render/material.hpp"

namespace salvo {

class Renderer : public Component {
  public:
    // The material shared with every renderer that uses it.
    MaterialRef sharedMaterial;
    // This renderer's own copy of the shared material, made on first access (and then used for
    // drawing); later changes to it touch no other renderer. Null when there is no material.
    Material* material();
    bool hasMaterialInstance() const { return static_cast<bool>(instance_); }
    // The material drawing uses: the instance once made, else the shared one.
    Material* drawnMaterial() const { return instance_ ? instance_.get() : sharedMaterial.get(); }
    // Drawn: enabled and active in the scene.
    bool isVisible() const { return isActiveAndEnabled(); }

  private:
    MaterialRef instance_;
    MaterialRef instanceOf_;
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {};

class Light : public Component {
  public:
    enum class Type { Directional, Point, Spot };
    Type type = Type::Point;
    float intensity = 1.0f;
    float range = 10.0f;
    Color color;
    // Lighting the scene: enabled and active.
    bool isLit() const { return isActiveAndEnabled() && intensity > 0.0f; }
};

// Emission is counted, not simulated: each particle lives `startLifetime` seconds of game time.
class ParticleSystem : public Component {
  public:
    ParticleSystem();
    float duration = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    float startLifetime = 1.0f;
    float emissionRate = 10.0f;  // particles per second while playing (counted, not spawned)

    void play();
    // Stops emitting; particles already out die off.
    void stop();
    void clear();
    void emit(int count);
    // Playing: emitting, or particles still alive.
    bool isPlaying() const;
    bool isEmitting() const;
    int particleCount() const;
    int emittedTotal() const { return emittedTotal_; }
    int playCount() const { return playCount_; }

    void onEnable() override;
    void onDisable() override;

  private:
    double now() const;
    bool playing_ = false;
    double playStart_ = 0;
    double stopAt_ = -1;
    double lastParticleDeath_ = -1;
    int burst_ = 0;
    double burstAt_ = 0;
    int emittedTotal_ = 0;
    int playCount_ = 0;
};

}  // namespace salvo
