#pragma once
// What the view camera sees, read from the scene's records and nothing else: the camera's pose,
// the environment, and one simple shape per collider of a drawn object, coloured by the material
// of its renderer (a soldier's parts, which have none, in uniform), and a box for each pickup; playing
// particle systems, the
// soldiers' muzzle flashes and lit point lights as glowing spheres. Knows no
// drawing library, so it is checked headless.
#include <vector>

#include "engine/color.hpp"
#include "engine/quat.hpp"
#include "engine/vec.hpp"

namespace salvo {
class Camera;
class Engine;
}  // namespace salvo

namespace salvo::window {

struct Shape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 position;
    Quat rotation;
    // Box: full extent. Sphere: radius in x. Capsule: radius in x, full height in y (along its up).
    Vec3 size{1, 1, 1};
    Color color;
    bool glow = false;     // lit by itself (flashes, explosions), not by the sun
    bool outline = false;  // drawn with a rim (the automatic-fire target)
};

// The screen distortion the main camera's post-processing recorded on this frame: the sources it
// drew into its distortion target, the target's size against the camera's, and the strength of
// the composite that shifts the view by what the target holds. Off when the frame recorded none.
struct ScreenDistortion {
    bool on = false;
    float magnitude = 0;
    float targetScale = 1;
    std::vector<Shape> sources;  // spheres where the sources' renderers are
};

struct SceneView {
    bool hasCamera = false;
    float time = 0;  // game seconds (the shimmer moves with them)
    Vec3 eye;
    Quat eyeRotation;
    float fieldOfView = 60, nearClip = 0.3f, farClip = 1000;
    Color sky{0.5f, 0.6f, 0.7f};
    Color fog{0.7f, 0.7f, 0.7f};
    float fogDensity = 0;
    Vec3 towardsSun{0, 1, 0};  // unit length
    Color sunColor;
    float sunIntensity = 1;
    std::vector<Shape> shapes;
    ScreenDistortion distortion;
};

inline constexpr Color kOutlineColor{1.0f, 0.15f, 0.1f, 1.0f};
inline constexpr float kBulletRadius = 0.06f;
inline constexpr float kMuzzleFlashRadius = 0.15f;
// A soldier's uniform (its parts have no renderer of their own).
inline constexpr Color kSkinColor{0.82f, 0.62f, 0.48f, 1.0f};
inline constexpr Color kJacketColor{0.24f, 0.3f, 0.2f, 1.0f};
inline constexpr Color kTrousersColor{0.16f, 0.17f, 0.14f, 1.0f};
inline constexpr Color kExplosiveColor{0.7f, 0.16f, 0.1f, 1.0f};
// Pickups (a reach and a mesh, nothing with a shape): a box of their kind.
inline constexpr Vec3 kHealthPickupSize{0.35f, 0.25f, 0.35f}, kGrenadePickupSize{0.25f, 0.25f, 0.25f},
    kGunPickupSize{0.15f, 0.2f, 0.75f};
inline constexpr Color kHealthPickupColor{0.9f, 0.9f, 0.9f, 1.0f},
    kGrenadePickupColor{0.3f, 0.42f, 0.2f, 1.0f}, kGunPickupColor{0.12f, 0.12f, 0.13f, 1.0f};

// The camera whose picture fills the screen: the perspective camera drawn last (the kill shot's
// follow camera draws over the main one); an orthographic camera draws only an overlay (the held
// gun). The main camera when there is no other.
Camera* viewCamera(Engine& engine);

// The view of the engine's current frame. Without a main camera nothing is seen but the sky.
SceneView viewScene(Engine& engine);

}  // namespace salvo::window
