/*
 * Turns a scene layout and the mission content into live objects: level geometry, player, HUD,
 * audio, cut scene, train, items, enemies and the list of levels the controller plays.
 * buildMissionScene runs the steps in an order that matters: the player rig comes first because
 * the camera effects, HUD and items take pointers from it, and spawn points, waypoint areas and
 * enemy templates are gathered before the missions pick from them by index. The small builders
 * before it each make one group of objects, and several leave a pointer in the GameManager.
 * addMissionScenes registers the builder per build index, and missionSceneFault reports whether
 * the navigation mesh is there.
 */
#include "scenes/mission_scene.hpp"

#include <optional>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/scene_environment.hpp"
#include "game/effects/distortion.hpp"
#include "game/effects/distortion_effect.hpp"
#include "game/effects/swap_shader.hpp"
#include "game/enemies/bullet.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/player_shooting_controller.hpp"
#include "game/mission/ai_player_manager.hpp"
#include "game/mission/bullet_cam.hpp"
#include "game/mission/cut_scene_bullets.hpp"
#include "game/mission/game_manager.hpp"
#include "game/mission/kit_seams.hpp"
#include "game/mission/lower_plane_killer.hpp"
#include "game/mission/rotate_to_heli.hpp"
#include "game/player/chest_checker.hpp"
#include "game/player/mission_player.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/audio_manager.hpp"
#include "kits/ai/enemy_template.hpp"
#include "kits/ai/spawn_point.hpp"
#include "kits/ai/waypoint_area.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/shooter/weapon_effects.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "scenes/cut_scene_timeline.hpp"
#include "scenes/gun_tuning.hpp"
#include "scenes/level_materials.hpp"
#include "scenes/mission_hud.hpp"
#include "scenes/mission_items.hpp"
#include "scenes/soldier_posts.hpp"
#include "scenes/soldier_template.hpp"
#include "scenes/train.hpp"

namespace salvo {

namespace {

// Layers the scene uses.
constexpr int kSceneryLayer = 0;

// Copies field by field, so a value added to content::EnemyKind has no effect on the enemies until
// a line for it is added here.
AIKindTuning tuningOf(const content::EnemyKind& k) {
    AIKindTuning t;
    t.name = k.name;
    t.health = k.health;
    t.walkSpeed = k.walkSpeed;
    t.runSpeed = k.runSpeed;
    t.sightRange = k.sightRange;
    t.fieldOfView = k.fieldOfView;
    t.attackRange = k.attackRange;
    t.fireRate = k.fireRate;
    t.damage = k.damage;
    t.nearRange = k.nearRange;
    t.hitChanceNear = k.hitChanceNear;
    t.hitChanceFar = k.hitChanceFar;
    t.reactionTime = k.reactionTime;
    t.gunItem = k.gunItem;
    return t;
}

Color colorOf(Vec3 c) {
    return {c.x, c.y, c.z};
}

// Only the colours, the fog density and the light's intensity come from the layout. The sun's
// direction is fixed here, so shadows and shading fall the same way in each scene built by this
// code.
void buildEnvironment(Engine& e, const content::EnvironmentSpec& env) {
    SceneObject& o = e.createObject("Environment");
    auto* s = o.addComponent<SceneEnvironment>();
    s->sky = colorOf(env.sky);
    s->fog = colorOf(env.fog);
    s->fogDensity = env.fogDensity;
    SceneObject& sun = e.createObject("Sun", &o);
    sun.transform().setRotation(Quat::euler(50, -30, 0));
    auto* light = sun.addComponent<Light>();
    light->type = Light::Type::Directional;
    light->color = colorOf(env.light);
    light->intensity = env.lightIntensity;
}

void buildGeometry(Engine& e, const content::SceneLayout& layout) {
    buildEnvironment(e, layout.environment);
    SceneObject& level = e.createObject("Level");
    SceneObject& ground = e.createObject("Ground", &level);
    ground.setLayer(kSceneryLayer);
    // The layout gives the height of the surface one walks on, so the box's centre goes half a
    // thickness below it: with y 0 and thickness 1 the centre is at -0.5 and the top face at 0.
    ground.transform().setPosition({0, layout.ground.y - layout.ground.thickness * 0.5f, 0});
    auto* g = ground.addComponent<BoxCollider>();
    g->setSize({layout.ground.size.x, layout.ground.thickness, layout.ground.size.y});
    g->navigationStatic = true;
    ground.addComponent<MeshRenderer>()->sharedMaterial = levelMaterial(layout.ground.material);
    // In the order of content::BoxKind.
    MaterialRef surfaces[] = {levelMaterial("cover"), levelMaterial("wall"), levelMaterial("perimeter")};
    for (const content::BoxSpec& b : layout.boxes) {
        SceneObject& o = e.createObject(b.name, &level);
        o.setLayer(kSceneryLayer);
        o.transform().setPosition(b.position);
        o.transform().setRotation(b.rotation());
        auto* c = o.addComponent<BoxCollider>();
        c->setSize(b.size);
        // The ground and the layout's boxes carry this mark; the kill volume below does not, since
        // it is no surface to walk on.
        c->navigationStatic = true;
        // The enum value is the index, so a kind added to content::BoxKind needs its material at
        // the same place in the array.
        o.addComponent<MeshRenderer>()->sharedMaterial = surfaces[static_cast<int>(b.kind)];
    }
    SceneObject& kill = e.createObject("KillVolume", &level);
    kill.setLayer(2);
    kill.transform().setPosition(layout.killVolume.position);
    auto* kc = kill.addComponent<BoxCollider>();
    kc->setSize(layout.killVolume.size);
    // A trigger reports what enters it without blocking it, so a body falls into the volume
    // instead of landing on top of it.
    kc->setTrigger(true);
    kill.addComponent<LowerPlaneKiller>();
}

void buildAudio(Engine& e, GameManager& gm) {
    SceneObject& o = e.createObject("AudioManager");
    // Gives each sound a child object with an AudioSource of its own, so that starting one sound
    // need not cut off another. The returned pointer stays owned by that child.
    auto source = [&](const char* name, const char* clip, float length, bool loop) {
        SceneObject& s = e.createObject(name, &o);
        auto* src = s.addComponent<AudioSource>();
        src->clip = AudioClip::make(clip, length);
        src->loop = loop;
        return src;
    };
    auto* am = o.addComponent<AudioManager>();
    am->gamePlayMusicAudioSource = source("Music", "GameplayMusic", 120.0f, true);
    am->headshotAudioSource = source("HeadShot", "HeadShot", 1.0f, false);
    am->dogAudioSource = source("Dog", "DogBark", 1.5f, false);
    am->clickAudioSource = source("Click", "Click", 0.2f, false);
    am->clickSound = AudioClip::make("Click", 0.2f);
    // The names are built from temporary strings that live until the end of the statement, which
    // covers the call to source(); the pointers must not be kept longer. The loop makes Voice0 to
    // Voice3 with the clips EnemyVoice0 to EnemyVoice3.
    for (int i = 0; i < 4; ++i)
        am->randomAudioSources.emplace_back(source(("Voice" + std::to_string(i)).c_str(),
                                                   ("EnemyVoice" + std::to_string(i)).c_str(), 1.8f, false));
    for (int i = 0; i < 3; ++i)
        am->enemyBulletMissedSfxAudioSources.emplace_back(source(
            ("Bullet" + std::to_string(i)).c_str(), ("BulletBy" + std::to_string(i)).c_str(), 0.4f, false));
    o.setActive(false);  // play begins by activating it
    // The controller gets the object and not the AudioManager component, because it is the
    // object's active state that holds the sounds back.
    gm.audioManager = &o;
}

void buildCutScene(Engine& e, GameManager& gm, const content::SceneLayout& layout) {
    SceneObject& cut = e.createObject("CutScene");
    auto* timeline = cut.addComponent<CutSceneTimeline>();
    // The helicopter the player arrives in, at the player's start: the volley's mark.
    SceneObject& heli = e.createObject("Helicopter", &cut);
    // A layout without starts puts the helicopter at the origin. Otherwise it hangs 1.5 above the
    // first start, so a start at (4, 0, 2) gives (4, 1.5, 2).
    heli.transform().setPosition(layout.starts.empty() ? Vec3{}
                                                       : layout.starts.front().position + Vec3{0, 1.5f, 0});
    SceneObject& volley = e.createObject("CutSceneBullets", &cut);
    // The volley comes from the first spawn point, raised by 1.5 to about the height of a held
    // gun. Without spawn points it falls back to a place 20 units along z from the origin.
    Vec3 from = layout.spawnPoints.empty() ? Vec3{0, 1.5f, 20}
                                           : layout.spawnPoints.front().position + Vec3{0, 1.5f, 0};
    volley.transform().setPosition(from);
    // The aim is worked out from both positions as they are now, so the helicopter and the volley
    // must be placed before this call.
    volley.transform().lookAt(heli.transform().position());
    // The gunners keep their aim on the helicopter, wherever it is moved.
    volley.addComponent<rotateToHeli>()->heli = &heli;
    auto* bullets = volley.addComponent<CutSceneBullets>();
    bullets->spawnLocator = &volley;
    bullets->copter = &heli;
    bullets->bulletSpeed = 400.0f;
    // The lambda makes one bullet per instantiation and at once schedules its removal after 2
    // seconds, so a long volley does not pile up bodies. At a speed of 400 a bullet can cover
    // about 800 units in that time.
    bullets->bulletPrefab = Template{"CutSceneBullet", [](Engine& en) -> SceneObject& {
                                         SceneObject& b = en.createObject("CutSceneBullet");
                                         b.setLayer(2);
                                         b.addComponent<SphereCollider>()->setRadius(0.03f);
                                         b.addComponent<RigidBody>()->setMass(0.01f);
                                         en.destroy(b, 2.0f);
                                         return b;
                                     }};
    // The volley is switched off in its own right as well as through its parent, so activating the
    // cut scene alone does not start the shooting. The timeline holds the pointer needed to switch
    // it on.
    volley.setActive(false);
    timeline->volley = &volley;
    cut.setActive(false);
    gm.cutScene = &cut;
}

// A heat or smoke shimmer: a mesh drawn only into the distortion target.
void heatDistortion(Engine& e, SceneObject& parent, const std::string& name, Vec3 localPosition) {
    SceneObject& o = e.createObject(name, &parent);
    o.transform().setLocalPosition(localPosition);
    auto* r = o.addComponent<MeshRenderer>();
    r->sharedMaterial = Material::make(name, Shader::find("Custom/DistortionSource"));
    o.addComponent<DistortionEffect>();
}

// The main camera's screen effects.
void buildScreenEffects(Engine& e, SceneObject* mainCamera) {
    // The camera may be missing. The volume with the distortion settings is still created then,
    // but no camera gets the layer that applies them.
    if (mainCamera) mainCamera->addComponent<PostProcessLayer>();
    auto profile = std::make_shared<PostProcessProfile>();
    profile->addSettings<Distortion>().DownScaleFactor = 1;
    e.createObject("PostProcessVolume").addComponent<PostProcessVolume>()->profile = profile;
}

Template explosionFireTemplate() {
    // Nothing is created here: the lambda runs when an explosion instantiates the template. The
    // shimmer is a child of the fire, one unit above it, so it moves and disappears together with
    // the flames.
    return Template{"ExplosionFire", [](Engine& e) -> SceneObject& {
                        SceneObject& f = e.createObject("ExplosionFire");
                        auto* flames = f.addComponent<ParticleSystem>();
                        flames->duration = 1.5f;
                        flames->playOnEnable = true;
                        heatDistortion(e, f, "ExplosionHeat", {0, 1.0f, 0});
                        return f;
                    }};
}

// A crate beside the first start pose that outlines itself when the player brushes it.
void buildOutlinedCrate(Engine& e, const content::SceneLayout& layout) {
    // The crate is placed relative to the first start, so a layout without starts gets none.
    if (layout.starts.empty()) return;
    constexpr float kHalf = 0.35f;
    const auto& start = layout.starts.front();
    // The first place beside the start that keeps clear of every box.
    auto clear = [&](Vec3 p) {
        // The crate reaches 0.35 from its centre along a side and about 0.49 at a corner. Asking
        // for 0.7 to each footprint therefore leaves about 0.2 free even when a corner points at
        // the box.
        for (const content::BoxSpec& b : layout.boxes)
            if (b.footprintDistance(p) < 2 * kHalf) return false;
        return true;
    };
    std::optional<Vec3> place;
    // The offsets are in the start's own frame and turn with its rotation: two places ahead, one
    // on either side, then one behind. The height kHalf rests the crate's underside at the start's
    // height. The first clear place wins, so the order is the order of preference.
    for (Vec3 offset : {Vec3{1.5f, kHalf, 1.0f}, Vec3{-1.5f, kHalf, 1.0f}, Vec3{1.5f, kHalf, -1.0f}})
        if (Vec3 p = start.position + Quat::euler(start.rotation) * offset; clear(p)) {
            place = p;
            break;
        }
    // When all three places are too close to a box the scene goes without the crate, rather than
    // have a rigid body start inside a wall and be pushed out.
    if (!place) return;
    SceneObject& crate = e.createObject("SupplyCrate");
    crate.transform().setPosition(*place);
    crate.addComponent<BoxCollider>()->setSize({2 * kHalf, 2 * kHalf, 2 * kHalf});
    crate.addComponent<RigidBody>()->setMass(20.0f);
    auto* r = crate.addComponent<MeshRenderer>();
    r->sharedMaterial = Material::make("CrateOutlined", Shader::find("Custom/Outline"));
    crate.addComponent<SwapShader>()->meshRenderer = r;
}

// The player's launcher of the visible last-enemy bullet, fired from the camera.
void addLastEnemyBullet(SceneObject& player) {
    auto* psc = player.addComponent<PlayerShootingController>();
    // The camera is looked up once, while the scene is built, so the player rig with its camera
    // must exist before this function runs. Without a main camera the spawn transform stays null.
    psc->bulletSpawnTransform = Camera::main() ? &Camera::main()->object() : nullptr;
    psc->shootingForce = 40.0f;
    psc->bulletPrefab = Template{"LastEnemyBullet", [](Engine& en) -> SceneObject& {
                                     SceneObject& b = en.createObject("LastEnemyBullet");
                                     b.setLayer(kIgnoreRaycastLayer);
                                     // The visible mesh sits on a child that Bullet is pointed at,
                                     // so the visual can be moved or turned apart from the bullet
                                     // object itself.
                                     SceneObject& mesh = en.createObject("Mesh", &b);
                                     mesh.addComponent<MeshRenderer>();
                                     b.addComponent<Bullet>()->visualTransform = &mesh;
                                     return b;
                                 }};
}

void buildTrain(Engine& e, GameManager& gm, const content::SceneLayout& layout) {
    // The train is optional; without one the controller's train pointer is left as it was.
    if (!layout.train) return;
    const content::TrainSpec& t = *layout.train;
    SceneObject& o = e.createObject(t.name.empty() ? "Train" : t.name);
    o.setLayer(kSceneryLayer);
    // The train begins at the first point of its path. With an empty path it stays at the origin.
    if (!t.path.empty()) o.transform().setPosition(t.path.front());
    o.addComponent<BoxCollider>()->setSize(t.size);
    o.addComponent<MeshRenderer>()->sharedMaterial = levelMaterial("train");
    // A kinematic body is moved by code and not by forces, so neither gravity nor a collision can
    // push the train off its path.
    o.addComponent<RigidBody>()->setKinematic(true);
    auto* train = o.addComponent<Train>();
    train->path = t.path;
    train->speed = t.speed;
    train->pause = t.pause;
    train->loop = t.loop;
    auto* src = o.addComponent<AudioSource>();
    src->clip = AudioClip::make(t.sound, 8.0f);
    src->loop = true;
    // Position is relative to the train's centre: for a height of 3 the shimmer sits at 1.5 + 0.5
    // = 2, half a unit above the roof, and travels along as a child.
    heatDistortion(e, o, "TrainExhaust", {0, t.size.y * 0.5f + 0.5f, 0});
    gm.train = &o;
}

}  // namespace

void buildMissionScene(Engine& e, const content::ContentSet& content, int buildIndex) {
    const content::SceneLayout* layout = content.scene(buildIndex);
    if (!layout) {
        logError("mission scenes: no layout for build index " + std::to_string(buildIndex));
        return;
    }
    NavigationWorld& nav = e.subsystem<NavigationWorld>();
    // The bake step of the build (salvo_navbake) writes the environment scenes' meshes here,
    // unless the engine looks for them elsewhere.
    if (nav.bakeFolder.empty()) nav.bakeFolder = SALVO_NAVMESH_DIR;
    // The agent's measures are set before the first collider is created, so no mesh can be made
    // from this scene's geometry with other measures.
    nav.settings.agentRadius = 0.4f;
    nav.settings.agentHeight = 1.8f;
    buildGeometry(e, *layout);
    // This one list, in store order, goes to the player, the mission items and the scripted
    // soldiers' gun pickups, so that a gun number means the same gun in all of them.
    const std::vector<GunSpec> guns = weaponTuning(content.guns);
    PlayerRigParts rig = buildMissionPlayer(e, guns, thrownGrenadeTemplate()).rig;
    buildScreenEffects(e, rig.camera);
    if (WeaponEffects* fx = rig.weapons ? rig.weapons->getComponent<WeaponEffects>() : nullptr)
        fx->explosionFire = explosionFireTemplate();
    buildOutlinedCrate(e, *layout);
    e.createObject("AIPlayerManager").addComponent<AIPlayerManager>()->Player = rig.player;

    SceneObject& gmObj = e.createObject("GameManager");
    auto* gm = gmObj.addComponent<GameManager>();
    gm->playerWaeapons = rig.weapons->getComponent<WeaponInventory>();
    buildMissionHud(e, *gm, rig);
    buildAudio(e, *gm);
    buildCutScene(e, *gm, *layout);
    buildTrain(e, *gm, *layout);
    buildMissionItems(e, *gm, *layout, rig, guns);

    SceneObject& gui = e.createObject("GUICamera");
    auto* guiCam = gui.addComponent<Camera>();
    guiCam->setFieldOfView(60.0f);
    guiCam->depth = 1.0f;
    gui.addComponent<BulletCam>();
    // The bullet camera is built inactive and handed over as an object, so its view does not come
    // into play until something activates it.
    gui.setActive(false);
    gm->guiCamera = &gui;

    // Spawn points and patrol routes of the layout.
    std::vector<Ref<SpawnPoint>> points;
    SceneObject& spawnRoot = e.createObject("SpawnPoints");
    for (const content::SpawnPointSpec& s : layout->spawnPoints) {
        SceneObject& o = e.createObject(s.name, &spawnRoot);
        o.transform().setPosition(s.position);
        // The spawn point faces the middle of the scene at its own height, which keeps the look
        // level: from (10, 2, 0) the vector is (-10, 0, 0) and the target (0, 2, 0).
        Vec3 toCentre = Vec3{0, s.position.y, 0} - s.position;
        // A point at the centre has no direction to look in. The limit is on the squared length,
        // so points within 0.01 of the centre keep their default rotation.
        if (toCentre.sqrMagnitude() > 1e-4f) o.transform().lookAt(s.position + toCentre);
        // Each layout entry adds exactly one element, so the position in this vector equals the
        // index the missions use. Skipping an entry would shift the later ones to the wrong place.
        points.emplace_back(o.addComponent<SpawnPoint>());
    }
    std::vector<Ref<WaypointArea>> areas;
    SceneObject& areaRoot = e.createObject("WaypointAreas");
    for (const content::WaypointAreaSpec& a : layout->waypointAreas) {
        SceneObject& o = e.createObject(a.name, &areaRoot);
        // The area is handed no list of points: they are its children, created in the layout's
        // order and before the WaypointArea component is added below. Keep both orders.
        for (size_t i = 0; i < a.points.size(); ++i) {
            SceneObject& p = e.createObject(a.name + "_" + std::to_string(i), &o);
            p.transform().setPosition(a.points[i]);
        }
        areas.emplace_back(o.addComponent<WaypointArea>());
    }

    // One template per enemy kind; the chest collider carries the aim marker.
    std::vector<Template> templates;
    // One template is pushed per kind, in the content's order, because an enemy's kindIndex
    // selects from this vector.
    for (const content::EnemyKind& k : content.kinds)
        templates.push_back(makeEnemyTemplate(
            tuningOf(k), [](SceneObject& chest) { chest.addComponent<ChestChecker>(); },
            enemyDropTemplates()));

    // The scripted soldiers of the mission about to be played; each death is one of the mission's
    // kills (the totals count them), with no replacement.
    Ref<GameManager> gmRef(gm);
    Template ragdollSoldier = makeSoldierTemplate(content.soldier, guns);
    Template replacedSoldier = makeSoldierTemplate(content.soldier, guns, SoldierDeath::DeadReplacement);
    // The current level is read once, while the scene is built. The soldiers placed belong to that
    // mission, so choosing another one takes effect when the scene is built again.
    for (SceneObject* soldier : placeSoldierPosts(e, *layout, ragdollSoldier, replacedSoldier,
                                                  e.prefs().getInt(pref_keys::CurrentLevel)))
        if (auto* damage = soldier->getComponent<CharacterDamage>())
            damage->onDie.bind(*gm, [gmRef, body = ObjectRef(soldier)] {
                // The controller is looked up again at the moment of the death, so a callback that
                // outlives it does nothing.
                if (GameManager* g = gmRef.get()) g->OnDead(body.get());
            });
    addLastEnemyBullet(*rig.player);

    for (const content::MissionSpec* m : content.missionsOf(buildIndex)) {
        Level level;
        level.levelName = m->levelName;
        level.playerPosition = m->playerPosition;
        level.playerRotation = m->playerRotation;
        level.enemyInStart = m->enemyInStart;
        level.totalEnemiesInLevel = m->totalEnemiesInLevel;
        for (const content::EnemySpawnSpec& s : m->enemies) {
            EnemyData d;
            d.name = s.name;
            // An index outside the list, such as -1, leaves the enemy without a prefab instead of
            // reading past the vector.
            if (s.kindIndex >= 0 && s.kindIndex < static_cast<int>(templates.size()))
                d.prefab = templates[static_cast<size_t>(s.kindIndex)];
            // Indices that match no spawn point are dropped one by one: with 5 points, the list
            // {0, 7} leaves point 0 alone.
            for (int i : s.spawnPointIndices)
                if (i >= 0 && i < static_cast<int>(points.size()))
                    d.spawnPoints->push_back(points[static_cast<size_t>(i)]);
            // An index out of range, such as -1, means the enemy has no waypoint area.
            if (s.waypointAreaIndex >= 0 && s.waypointAreaIndex < static_cast<int>(areas.size()))
                d.waypointArea = areas[static_cast<size_t>(s.waypointAreaIndex)];
            d.maxQuantity = s.maxQuantity;
            // The callback keeps its own copy of the name, since it runs long after this loop and
            // its variables are gone.
            std::string name = s.name;
            d.onDead.bind(*gm, [gmRef, name] {
                if (GameManager* g = gmRef.get()) g->SpawnEnemyDeath(name);
            });
            level.enemies.push_back(std::move(d));
        }
        gm->levelsList.push_back(std::move(level));
    }
}

std::string missionSceneFault(Engine& engine) {
    NavigationWorld* nav = engine.findSubsystem<NavigationWorld>();
    // A missing navigation subsystem counts as a fault just like a missing mesh, and the lookup
    // may return null, so it is tested first.
    if (nav && nav->hasMesh()) return {};
    return "the navigation mesh of scene '" + engine.activeSceneName() +
           "' could not be built (the log says why), so its enemies cannot move";
}

void addMissionScenes(Engine& engine, std::shared_ptr<const content::ContentSet> content) {
    // Installed before any scene is registered, so the seams are in place by the time the first of
    // these scenes is built.
    installKitSeams();
    // A scene whose layout is missing is still registered, under its standard name. Loading it
    // then ends in the log line of buildMissionScene, not in an unknown build index.
    for (int index : {kDustScene, kSnowScene, kSubwayScene}) {
        const content::SceneLayout* layout = content->scene(index);
        std::string name = layout ? layout->name : std::string(environmentSceneName(index));
        // The builder runs later and perhaps several times, so it captures the shared pointer by
        // value, which keeps the content alive, and its own copy of the index.
        engine.scenes().add(index, name,
                            [content, index](Engine& e) { buildMissionScene(e, *content, index); });
    }
}

}  // namespace salvo
