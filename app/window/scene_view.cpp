#include "window/scene_view.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/scene_environment.hpp"
#include "game/effects/distortion.hpp"
#include "game/effects/distortion_effect.hpp"
#include "game/enemies/bullet.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/player/explosive_object.hpp"
#include "game/player/grenade_pickup.hpp"
#include "game/player/health_pickup.hpp"
#include "kits/shooter/body_remover.hpp"
#include "kits/shooter/weapon_pickup.hpp"

namespace salvo::window {

namespace {

SceneObject& rootOf(SceneObject& o) {
    SceneObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

// The renderer that gives an object's shapes their look: its own, else the nearest ancestor's own
// or that ancestor's child's (a body's parts take the colour of the body's mesh). A renderer without
// a material (a bullet mark stuck to a part) says nothing about the look of what it sits on.
Renderer* rendererFor(SceneObject& o) {
    auto looks = [](SceneObject& x) -> Renderer* {
        auto* r = x.getComponent<Renderer>();
        return r && r->drawnMaterial() ? r : nullptr;
    };
    for (SceneObject* p = &o; p; p = p->parent()) {
        if (auto* r = looks(*p)) return r;
        for (SceneObject* c : p->children())
            if (auto* r = looks(*c)) return r;
    }
    return nullptr;
}

// A soldier's parts carry no renderer; a body with a body remover (a soldier, standing or fallen, and
// a dead body that replaced one) is drawn in uniform: skin for the head, trousers for the legs,
// jacket for the rest, so it stands out from the walls behind it.
bool isBody(SceneObject& o) {
    for (SceneObject* p = &o; p; p = p->parent())
        if (p->getComponent<BodyRemover>()) return true;
    return false;
}

Color bodyPartColor(std::string_view part) {
    if (part.find("Head") != std::string_view::npos) return kSkinColor;
    if (part.find("Leg") != std::string_view::npos) return kTrousersColor;
    return kJacketColor;
}

// An enemy's whole-body volume for overlaps sits on the ignore-ray layer around its body parts,
// which are drawn themselves; drawn too, it would hide them.
bool wrapsDrawnParts(const SceneObject& o) {
    if (o.layer() != kIgnoreRaycastLayer) return false;
    for (const SceneObject* c : o.children())
        for (const Collider* k : c->getComponents<Collider>())
            if (k->enabled() && !k->isTrigger()) return true;
    return false;
}

// A pickup is only its reach (a trigger) and a mesh: drawn as a small box of its kind, where it is.
template <class P>
void addPickups(Engine& e, std::vector<Shape>& shapes, Vec3 size, Color color) {
    for (P* p : e.findAll<P>()) {
        if (!p->isActiveAndEnabled()) continue;
        auto* r = p->object().template getComponent<Renderer>();
        if (r && !r->isVisible()) continue;
        Shape s;
        s.kind = Shape::Kind::Box;
        s.position = p->transform().position();
        s.rotation = p->transform().rotation();
        s.size = size;
        s.color = color;
        shapes.push_back(s);
    }
}

// Matches by the last 12 letters, so any prefix before OutlineWidth will do; the length test keeps
// substr in range. A width of zero means no outline.
bool outlined(const Material& m) {
    for (const auto& [name, value] : m.floats()) {
        std::string_view n = name;
        if (n.size() >= 12 && n.substr(n.size() - 12) == "OutlineWidth" && value > 0.0f) return true;
    }
    return false;
}

// The first match wins, so a name holding both Smoke and Shell is grey. Names with none of these
// words get the orange of a flash.
Color glowColor(std::string_view name) {
    auto has = [&](std::string_view w) { return name.find(w) != std::string_view::npos; };
    if (has("Smoke") || has("Dust")) return {0.55f, 0.55f, 0.55f, 0.6f};
    if (has("Blood")) return {0.55f, 0.02f, 0.02f, 0.9f};
    if (has("Shell")) return {0.85f, 0.7f, 0.2f, 1.0f};
    return {1.0f, 0.75f, 0.25f, 0.9f};
}

// What the camera's post-processing layer recorded for the distortion on its last frame.
ScreenDistortion distortionOf(Engine& e, Camera& cam) {
    ScreenDistortion d;
    auto* layer = cam.object().getComponent<PostProcessLayer>();
    if (!layer || !layer->isActiveAndEnabled()) return d;
    std::set<std::string, std::less<>> drawn;
    for (const RenderCommand& c : layer->lastFrame().commands()) {
        switch (c.kind) {
            case RenderCommand::Kind::GetTemporaryRT:
                if (c.format == RenderTextureFormat::RGFloat && cam.pixelWidth > 0)
                    d.targetScale = static_cast<float>(c.width) / static_cast<float>(cam.pixelWidth);
                break;
            case RenderCommand::Kind::DrawRenderer:
                drawn.insert(c.rendererObject);
                break;
            case RenderCommand::Kind::BlitFullscreen:
                if (c.shaderName == DistortionRenderer::kShaderName) {
                    d.on = true;
                    d.magnitude = c.sheetValues.getFloat("_Magnitude");
                }
                break;
            default:
                break;
        }
    }
    if (!d.on) return d;
    for (DistortionEffect* source : e.findAll<DistortionEffect>()) {
        Renderer* r = source->isActiveAndEnabled() ? source->Renderer() : nullptr;
        if (!r || !drawn.contains(r->object().name())) continue;
        Shape s;
        s.kind = Shape::Kind::Sphere;
        s.position = r->transform().position();
        Vec3 scale = r->transform().lossyScale();
        float k = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        s.size = {k, k, k};  // a unit shimmer at the source's scale
        d.sources.push_back(s);
    }
    return d;
}

}  // namespace

Camera* viewCamera(Engine& e) {
    Camera* best = Camera::main();
    for (Camera* c : e.findAll<Camera>())
        if (c->isActiveAndEnabled() && !c->orthographic && (!best || c->depth > best->depth)) best = c;
    return best;
}

SceneView viewScene(Engine& e) {
    SceneView v;
    for (SceneEnvironment* s : e.findAll<SceneEnvironment>())
        if (s->enabled()) {
            v.sky = s->sky;
            v.fog = s->fog;
            v.fogDensity = s->fogDensity;
            break;
        }
    for (Light* l : e.findAll<Light>())
        if (l->type == Light::Type::Directional && l->isLit()) {
            v.towardsSun = (l->transform().forward() * -1.0f).normalized();
            v.sunColor = l->color;
            v.sunIntensity = l->intensity;
            break;
        }
    v.time = static_cast<float>(e.time().time());
    Camera* cam = viewCamera(e);
    if (!cam) return v;
    v.hasCamera = true;
    v.distortion = distortionOf(e, *cam);
    v.eye = cam->transform().position();
    v.eyeRotation = cam->transform().rotation();
    v.fieldOfView = cam->fieldOfView();
    v.nearClip = cam->nearClipPlane;
    v.farClip = cam->farClipPlane;
    // The camera's own body would fill the view; the player's is never seen (first person), not even
    // from the kill shot's camera.
    SceneObject* own = &rootOf(cam->object());
    Camera* main = Camera::main();
    SceneObject* player = main ? &rootOf(main->object()) : own;

    for (Collider* c : e.findAll<Collider>()) {
        if (!c->enabled() || c->isTrigger()) continue;
        SceneObject& o = c->object();
        if (&rootOf(o) == own || &rootOf(o) == player || wrapsDrawnParts(o)) continue;
        Renderer* r = rendererFor(o);
        if (r && !r->isVisible()) continue;
        const Material* m = r ? r->drawnMaterial() : nullptr;
        Shape s;
        if (m)
            s.color = m->color;
        else if (isBody(o))
            s.color = bodyPartColor(o.name());
        else if (o.getComponent<ExplosiveObject>())
            s.color = kExplosiveColor;  // barrels and grenades: no material, but they must be seen
        else
            s.color = Color(0.6f, 0.6f, 0.6f);
        s.outline = m && outlined(*m);
        const Transform& t = o.transform();
        Vec3 scale = t.lossyScale();
        s.rotation = t.rotation();
        s.position = t.transformPoint(c->center());
        if (auto* b = dynamic_cast<BoxCollider*>(c)) {
            s.kind = Shape::Kind::Box;
            Vec3 z = b->size();
            s.size = {z.x * std::fabs(scale.x), z.y * std::fabs(scale.y), z.z * std::fabs(scale.z)};
        } else if (auto* sp = dynamic_cast<SphereCollider*>(c)) {
            s.kind = Shape::Kind::Sphere;
            float k = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            s.size = {sp->radius() * k, sp->radius() * k, sp->radius() * k};
        } else if (auto* cp = dynamic_cast<CapsuleCollider*>(c)) {
            s.kind = Shape::Kind::Capsule;
            float k = std::max(std::fabs(scale.x), std::fabs(scale.z));
            s.size = {cp->radius() * k, cp->height() * std::fabs(scale.y), cp->radius() * k};
        } else if (auto* mc = dynamic_cast<MeshCollider*>(c); mc && !mc->vertices().empty()) {
            // A mesh (a barrel's prism) as the box of its bounds.
            Vec3 lo = mc->vertices().front(), hi = lo;
            for (const Vec3& p : mc->vertices()) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
            s.kind = Shape::Kind::Box;
            s.position = t.transformPoint((lo + hi) * 0.5f);
            Vec3 z = hi - lo;
            s.size = {z.x * std::fabs(scale.x), z.y * std::fabs(scale.y), z.z * std::fabs(scale.z)};
        } else {
            continue;
        }
        v.shapes.push_back(s);
    }
    for (ParticleSystem* p : e.findAll<ParticleSystem>()) {
        if (!p->isActiveAndEnabled() || p->particleCount() <= 0) continue;
        SceneObject* root = &rootOf(p->object());
        if ((root == own || root == player) && p->object().name().find("Muzzle") == std::string::npos)
            continue;
        Shape s;
        s.kind = Shape::Kind::Sphere;
        s.glow = true;
        s.position = p->transform().position();
        float r = std::min(3.0f, 0.06f + 0.02f * static_cast<float>(p->particleCount()));
        s.size = {r, r, r};
        s.color = glowColor(p->object().name());
        v.shapes.push_back(s);
    }
    addPickups<HealthPickup>(e, v.shapes, kHealthPickupSize, kHealthPickupColor);
    addPickups<GrenadePickup>(e, v.shapes, kGrenadePickupSize, kGrenadePickupColor);
    addPickups<WeaponPickup>(e, v.shapes, kGunPickupSize, kGunPickupColor);
    // A soldier's muzzle flash is an object its shooter shows while it fires; it has nothing to draw.
    for (EnemyShooter* sh : e.findAll<EnemyShooter>()) {
        SceneObject* flash = sh->GunMuzzle.get();
        if (!sh->isActiveAndEnabled() || !flash || !flash->activeInHierarchy()) continue;
        Shape s;
        s.kind = Shape::Kind::Sphere;
        s.glow = true;
        s.position = flash->transform().position();
        s.size = {kMuzzleFlashRadius, kMuzzleFlashRadius, kMuzzleFlashRadius};
        s.color = glowColor(flash->name());
        v.shapes.push_back(s);
    }
    // Bullets in flight have no collider: a small bright slug where each is.
    for (Bullet* b : e.findAll<Bullet>()) {
        if (!b->isActiveAndEnabled()) continue;
        Shape s;
        s.kind = Shape::Kind::Sphere;
        s.glow = true;
        s.position = b->transform().position();
        s.size = {kBulletRadius, kBulletRadius, kBulletRadius};
        s.color = Color(1.0f, 0.85f, 0.4f, 1.0f);
        v.shapes.push_back(s);
    }
    for (Light* l : e.findAll<Light>()) {
        if (l->type == Light::Type::Directional || !l->isLit()) continue;
        Shape s;
        s.kind = Shape::Kind::Sphere;
        s.glow = true;
        s.position = l->transform().position();
        float r = std::min(2.0f, 0.05f * l->range);
        s.size = {r, r, r};
        s.color = Color(l->color.r, l->color.g * 0.85f, l->color.b * 0.5f, 0.8f);
        v.shapes.push_back(s);
    }
    return v;
}

}  // namespace salvo::window
