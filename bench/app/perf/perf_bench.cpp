// The game's own figures beside the floors of the same work on the bare libraries, in one run:
// scripts/bench.sh turns them into one table.
//
//   BM_SceneLoad/N          loading environment scene N until its first frame
//   BM_FightFrame           one bot-played frame of mission 45 in its fight (fixed window)
//   BM_FightFrameAllocations  its allocations: all frames, steady ones (no spawn, removal or death)
//                           and event frames apart; SALVO_ALLOC_TRACE=FILE writes where steady
//                           frames allocate
//   BM_FloorBullet          a bare physics world with the same colliders, bodies, steps and queries,
//                           and the triggers' shape tests against the same candidates
//   BM_FloorCrowd           a bare crowd update with the same agents on the same mesh
//   BM_FloorVirtualCalls    a bare loop of virtual calls over 1,000 objects
//   BM_FrameDispatch        the engine's frame-step dispatch over 1,000 components
//   BM_EnemyScaling/N       one frame with N live enemies
//   BM_RayAfterMoves/N      one ray in a world of 1,000 colliders after N of them moved
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "alloc_count.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "fight.hpp"
#include "game/mission/game_manager.hpp"
#include "game/progress/missions.hpp"
#include "kits/ai/ai_motor.hpp"

using namespace salvo;
using salvo::bench::allocationCount;
using salvo::bench::Fight;

namespace {

constexpr int kFightMission = 45;
constexpr double kFightWarmSeconds = 20.0;    // into the mission: enemies out, some already down
constexpr double kFightAttemptSeconds = 5.0;  // into an attempt: its enemies are out
constexpr int kFightFrames = 600;             // the window measured: 10 s of play

// ---------------------------------------------------------------- what the fight's frames hold

struct ShapeCopy {
    // The struct holds plain values and no pointer into the engine, because the fight it is copied
    // from is destroyed before the bare world is built.
    Collider::Shape shape;
    Vec3 size;  // box size; x radius and y height for spheres and capsules
    std::vector<Vec3> verts;
    std::vector<int> indices;
    bool convex = false;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Vec3 center;
    bool trigger = false;
    enum Kind { Static, Kinematic, Dynamic } kind = Static;
    float mass = 1;
    // What decides whether a trigger pair is shape-tested, as the game decides it.
    int layer = 0;
    uint32_t triggerLayers = kAllLayers;
    bool movable = false;  // a rigid body or a character mover
    uintptr_t owner = 0;   // the object, for colliders of one object (compared, never read)
};

// A fight measured once and handed to the floors, so they carry the load the game had. Rates are
// averages over the window and may be fractional; the lists are a snapshot from its end.
struct FightProfile {
    std::vector<ShapeCopy> colliders;
    std::vector<std::pair<size_t, size_t>> ignoredPairs;  // indices into colliders
    double raysPerFrame = 0, sweepsPerFrame = 0, stepsPerFrame = 0, triggerTestsPerStep = 0;
    double movedPerFrame = 0;  // colliders whose transform changed in a frame
    std::vector<Vec3> agents;
    // The main camera's position, used as the origin of rays and sweeps and as the crowd's target.
    Vec3 player;
    std::filesystem::path bake;
    int liveEnemies = 0, corpses = 0;
};

ShapeCopy copyOf(const Collider& c) {
    ShapeCopy s;
    s.shape = c.shape();
    const Transform& t = c.transform();
    s.position = t.position();
    s.rotation = t.rotation();
    s.scale = t.lossyScale();
    s.center = c.center();
    s.trigger = c.isTrigger();
    switch (c.shape()) {
        case Collider::Shape::Box:
            s.size = static_cast<const BoxCollider&>(c).size();
            break;
        case Collider::Shape::Sphere:
            s.size = {static_cast<const SphereCollider&>(c).radius(), 0, 0};
            break;
        case Collider::Shape::Capsule:
            s.size = {static_cast<const CapsuleCollider&>(c).radius(),
                      static_cast<const CapsuleCollider&>(c).height(), 0};
            break;
        case Collider::Shape::Mesh: {
            auto& m = static_cast<const MeshCollider&>(c);
            s.verts = m.vertices();
            s.indices = m.indices();
            s.convex = m.convex();
            break;
        }
    }
    if (RigidBody* b = c.attachedRigidBody()) {
        s.kind = b->isKinematic() ? ShapeCopy::Kinematic : ShapeCopy::Dynamic;
        s.mass = b->mass();
    }
    s.layer = c.object().layer();
    s.triggerLayers = c.triggerLayers;
    // A character mover makes its own capsule movable, not the other colliders on the same object,
    // and only while it is active.
    const CharacterMover* mover = c.object().getComponent<CharacterMover>();
    s.movable =
        s.kind != ShapeCopy::Static || (mover && mover->isActiveAndEnabled() && mover->capsule() == &c);
    s.owner = reinterpret_cast<uintptr_t>(&c.object());
    return s;
}

// The first caller pays for a whole simulated fight inside the static's initialiser, and later
// callers get the same profile. Benchmarks fetch it before their timing loop so that this cost
// stays out of the figures.
const FightProfile& fightProfile() {
    static FightProfile p = [] {
        FightProfile out;
        Fight f(kFightMission);
        f.playIntoFight(kFightWarmSeconds, kFightAttemptSeconds);
        auto& physics = f.engine->subsystem<PhysicsWorld>();
        auto before = physics.queryCounts();
        std::vector<Collider*> all = f.engine->findAll<Collider>();
        long moved = 0;
        for (int i = 0; i < kFightFrames; ++i) {
            // Transforms carry the change count of their last move, so one stamped above the count
            // read here moved during this frame: with 500 read, 503 counts and 480 does not.
            uint64_t stamp = Transform::changeCount();
            f.frame();
            for (Collider* c : f.engine->findAll<Collider>()) moved += c->transform().movedAt() > stamp;
        }
        auto after = physics.queryCounts();
        double frames = kFightFrames;
        // The world's counters were already running before the window, so its share is a
        // difference: 600 frames holding 500 steps would give 0.833 steps a frame.
        out.raysPerFrame = static_cast<double>(after.rays - before.rays) / frames;
        out.sweepsPerFrame = static_cast<double>(after.sweeps - before.sweeps) / frames;
        out.stepsPerFrame = static_cast<double>(after.steps - before.steps) / frames;
        // Per step, not per frame, since trigger tests belong to a physics step; a window without
        // steps gives 0 instead of a division by zero.
        out.triggerTestsPerStep = after.steps > before.steps
                                      ? static_cast<double>(after.triggerTests - before.triggerTests) /
                                            static_cast<double>(after.steps - before.steps)
                                      : 0.0;
        out.movedPerFrame = static_cast<double>(moved) / frames;
        std::vector<Collider*> inWorld;
        for (Collider* c : f.engine->findAll<Collider>())
            if (c->inWorld()) {
                // Both vectors grow together, so a position in inWorld is also the index in
                // out.colliders that ignoredPairs stores.
                inWorld.push_back(c);
                out.colliders.push_back(copyOf(*c));
            }
        for (size_t i = 0; i < inWorld.size(); ++i)
            for (size_t j = i + 1; j < inWorld.size(); ++j)
                if (physics.isIgnoringCollision(*inWorld[i], *inWorld[j]))
                    out.ignoredPairs.emplace_back(i, j);
        for (NavigationAgent* a : f.engine->findAll<NavigationAgent>())
            if (a->isActiveAndEnabled()) out.agents.push_back(a->transform().position());
        if (Camera* cam = Camera::main()) out.player = cam->transform().position();
        out.bake = f.engine->subsystem<NavigationWorld>().bakePath();
        out.liveEnemies = f.liveEnemies();
        out.corpses = f.corpses();
        return out;
    }();
    return p;
}

// ---------------------------------------------------------------- the game's figures

void BM_SceneLoad(benchmark::State& state) {
    int index = static_cast<int>(state.range(0));
    // Gives mission 43 for kDustScene itself (0 + 1 + 42), and 44 and 45 for the two scenes after
    // it.
    int mission = index - kDustScene + 1 + 3 * 14;  // one of the last missions, played in `index`
    Fight f(mission, false);
    bool stayed = true;
    for (auto _ : state) {
        f.engine->loadScene(index);
        f.engine->step();
        // Once false it stays false, so a single load that ended in another scene marks the whole
        // run as an error below.
        stayed = stayed && f.engine->activeSceneIndex() == index && GameManager::instance;
    }
    if (!stayed) state.SkipWithError("the mission did not load in its scene");
    state.counters["from_bake"] = f.engine->subsystem<NavigationWorld>().meshFromBake();
}
BENCHMARK(BM_SceneLoad)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Times one game frame after the fight has been brought into its window; the iteration count is
// fixed at kFightFrames so that the run is as long as the stretch fightProfile() measures.
void BM_FightFrame(benchmark::State& state) {
    Fight f(kFightMission);
    f.playIntoFight(kFightWarmSeconds, kFightAttemptSeconds);
    int live = 0, inFight = 0;
    uint64_t allocs = allocationCount();
    for (auto _ : state) {
        f.frame();
        state.PauseTiming();
        live += f.liveEnemies();  // a scan of the scene, not part of the frame
        inFight += f.inFight();
        state.ResumeTiming();
    }
    allocs = allocationCount() - allocs;
    double frames = static_cast<double>(state.iterations());
    state.counters["live_enemies"] = live / frames;
    state.counters["frames_in_fight"] = inFight / frames;  // the mission on, not over or loading
    state.counters["corpses"] = f.corpses();
    state.counters["colliders"] = static_cast<double>(f.engine->subsystem<PhysicsWorld>().colliderCount());
    state.counters["components"] = static_cast<double>(f.engine->findAll<Component>(true).size());
    state.counters["player_alive"] = f.playerAlive();
    // Includes the liveEnemies() scan (its vector); see BM_FightFrameAllocations for the frame alone.
    state.counters["allocs_per_frame_with_scan"] = static_cast<double>(allocs) / frames;
}
BENCHMARK(BM_FightFrame)->Iterations(kFightFrames)->Unit(benchmark::kMicrosecond);

// The same window, counting only the frames' own allocations. A frame is steady when no scene
// object was created or destroyed in it, no component started (a pooled object coming back) and
// no enemy died: spawns and deaths are events, and their frames are counted apart.
void BM_FightFrameAllocations(benchmark::State& state) {
    Fight f(kFightMission);
    f.playIntoFight(kFightWarmSeconds, kFightAttemptSeconds);
    // Held as Ref, because a motor destroyed during the frame must read as null and count as a
    // death instead of being a dangling pointer.
    std::vector<Ref<AIMotor>> motors;
    auto deaths = [&motors] {
        int n = 0;
        for (const Ref<AIMotor>& m : motors) n += !m || m->isDead();
        return n;
    };
    const char* tracePath = std::getenv("SALVO_ALLOC_TRACE");  // where steady frames allocate
    std::FILE* trace = tracePath ? std::fopen(tracePath, "w") : nullptr;
    uint64_t all = 0, steadyAllocs = 0;
    int quiet = 0, steady = 0, steadyQuiet = 0;
    for (auto _ : state) {
        // The snapshot is taken with the clock stopped and before the first allocation reading, so
        // its own searches and vectors enter neither figure.
        state.PauseTiming();
        size_t objects = f.engine->objects().size();
        uint64_t starts = f.engine->startCount();
        motors.clear();
        for (AIMotor* m : f.engine->findAll<AIMotor>(true)) motors.emplace_back(m);
        int dead = deaths();
        // Switched on before the reading below, so what its warm-up may allocate is not charged to
        // the frame.
        if (trace) bench::traceAllocations(true);
        state.ResumeTiming();
        uint64_t before = allocationCount();
        f.frame();
        uint64_t n = allocationCount() - before;
        state.PauseTiming();
        // Compares with the snapshot: same number of objects, same start count, same number dead.
        // An enemy falling turns deaths() from 4 to 5, say, and makes the frame an event.
        bool isSteady =
            f.engine->objects().size() == objects && f.engine->startCount() == starts && deaths() == dead;
        // The sites are written or dropped after every traced frame, so the next one starts with
        // empty slots and the file holds steady frames alone.
        if (trace) {
            bench::traceAllocations(false);
            if (isSteady && n > 0)
                bench::writeAllocationSites(trace);
            else
                bench::writeAllocationSites(nullptr);
        }
        all += n;
        quiet += n == 0;
        if (isSteady) {
            ++steady;
            steadyAllocs += n;
            steadyQuiet += n == 0;
        }
        state.ResumeTiming();
    }
    if (trace) std::fclose(trace);
    double frames = static_cast<double>(state.iterations());
    // Say 600 frames made 387 allocations, 27 of them in 540 steady frames: the counters show
    // 0.645 a frame, a steady share of 0.9, 0.05 a steady frame and 360 / 60 = 6 an event frame.
    state.counters["allocs_per_frame"] = static_cast<double>(all) / frames;
    state.counters["frames_allocating_nothing"] = quiet / frames;
    state.counters["steady_frames"] = steady / frames;
    state.counters["allocs_per_steady_frame"] = steady ? static_cast<double>(steadyAllocs) / steady : 0.0;
    state.counters["steady_frames_allocating_nothing"] =
        steady ? static_cast<double>(steadyQuiet) / steady : 1.0;
    state.counters["allocs_per_event_frame"] =
        steady < state.iterations()
            ? static_cast<double>(all - steadyAllocs) / (frames - static_cast<double>(steady))
            : 0.0;
}
BENCHMARK(BM_FightFrameAllocations)->Iterations(kFightFrames)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- bare Bullet

struct BareWorld {
    // Members are destroyed from the last to the first: the objects go before the world, and the
    // world before the solver, broadphase, dispatcher and configuration it was built on.
    // Reordering them could leave it with pointers to dead parts.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> arrays;
    // Bullet's arrays point into the inner vectors. Growing the outer vector moves those without
    // moving their heap buffers, so the pointers stay good.
    std::vector<std::vector<float>> vertexData;
    std::vector<std::vector<int>> indexData;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> moving, triggers;
    const FightProfile* profile = nullptr;  // each object's user index is its collider there

    ~BareWorld() {
        // The world keeps raw pointers, so it has to let go of the objects before the vector frees
        // them.
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

btVector3 bv(Vec3 v) {
    return {v.x, v.y, v.z};
}

// As the game's world: a pair with a trigger gets its algorithm and manifold once, and no shape
// test in later steps (the trigger tests make their own).
void stepPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A pair's first visit has no algorithm and goes to the default callback, which makes one if
    // the two may collide; on later visits a pair with a side that has no contact response stops
    // here.
    if (pair.m_algorithm && !(a->hasContactResponse() && b->hasContactResponse())) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Builds the profile's colliders on plain Bullet, in the same order, and lets them settle before
// handing the world over. The profile is kept by pointer and must outlive the world, as
// fightProfile()'s static does.
std::unique_ptr<BareWorld> bareWorld(const FightProfile& p) {
    auto w = std::make_unique<BareWorld>();
    w->dispatcher.setNearCallback(stepPair);
    w->profile = &p;
    w->world.setGravity({0, -9.81f, 0});
    for (const ShapeCopy& c : p.colliders) {
        // Sizes need positive numbers, so a mirrored scale of -2 counts as 2 here; the mesh
        // branches use the signed scale, which mirrors their vertices.
        Vec3 s{std::fabs(c.scale.x), std::fabs(c.scale.y), std::fabs(c.scale.z)};
        std::unique_ptr<btCollisionShape> shape;
        switch (c.shape) {
            case Collider::Shape::Box:
                // btBoxShape takes half extents: a 2 x 1 x 4 box becomes 1, 0.5, 2.
                shape = std::make_unique<btBoxShape>(bv(scale(c.size, s) * 0.5f));
                break;
            case Collider::Shape::Sphere:
                shape = std::make_unique<btSphereShape>(c.size.x * std::max({s.x, s.y, s.z}));
                break;
            case Collider::Shape::Capsule: {
                float r = c.size.x * std::max(s.x, s.z);
                // Bullet's capsule height leaves out the two caps: height 2 with radius 0.5 gives
                // a cylinder of 1, while height 0.8 would give -0.2 and is held at 0.
                shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, c.size.y * s.y - 2 * r));
                break;
            }
            case Collider::Shape::Mesh: {
                // Bullet's triangle mesh shape is meant for things that do not move under
                // simulation, so a dynamic body gets the hull of its vertices even when it is not
                // marked convex.
                if (c.convex || c.kind == ShapeCopy::Dynamic) {
                    auto hull = std::make_unique<btConvexHullShape>();
                    for (Vec3 v : c.verts) hull->addPoint(bv(scale(v, c.scale)), false);
                    hull->recalcLocalAabb();
                    shape = std::move(hull);
                } else {
                    auto& vd = w->vertexData.emplace_back();
                    for (Vec3 v : c.verts)
                        vd.insert(vd.end(), {v.x * c.scale.x, v.y * c.scale.y, v.z * c.scale.z});
                    auto& id = w->indexData.emplace_back(c.indices);
                    auto& arr = w->arrays.emplace_back(std::make_unique<btTriangleIndexVertexArray>(
                        static_cast<int>(id.size() / 3), id.data(), 3 * static_cast<int>(sizeof(int)),
                        static_cast<int>(vd.size() / 3), vd.data(), 3 * static_cast<int>(sizeof(float))));
                    shape = std::make_unique<btBvhTriangleMeshShape>(arr.get(), true);
                }
                break;
            }
        }
        // The collider's centre is scaled, then rotated, then added to the position, since the
        // bare object has no separate centre offset.
        btTransform xf(btQuaternion(c.rotation.x, c.rotation.y, c.rotation.z, c.rotation.w),
                       bv(c.position + c.rotation * scale(c.center, c.scale)));
        int flags = c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        std::unique_ptr<btCollisionObject> obj;
        if (c.kind == ShapeCopy::Static) {
            obj = std::make_unique<btCollisionObject>();
            obj->setCollisionShape(shape.get());
            obj->setWorldTransform(xf);
            obj->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
            // Static objects sit in the static group and mask that group out, so pairs of two
            // static ones are not formed. Kinematic bodies below join with the same filter.
            w->world.addCollisionObject(obj.get(), btBroadphaseProxy::StaticFilter,
                                        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        } else {
            bool dynamic = c.kind == ShapeCopy::Dynamic;
            btVector3 inertia(0, 0, 0);
            if (dynamic) shape->calculateLocalInertia(c.mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(dynamic ? c.mass : 0, nullptr, shape.get(),
                                                          inertia);
            info.m_startWorldTransform = xf;
            auto rb = std::make_unique<btRigidBody>(info);
            rb->setCollisionFlags(rb->getCollisionFlags() | flags |
                                  (dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
            if (!dynamic) rb->setActivationState(DISABLE_DEACTIVATION);
            if (dynamic)
                w->world.addRigidBody(rb.get());
            else
                w->world.addRigidBody(rb.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            obj = std::move(rb);
        }
        // Set before the push, so the number equals the object's position in w->objects and its
        // collider's in the profile; needsCollision() looks colliders up by it.
        obj->setUserIndex(static_cast<int>(w->objects.size()));
        if (c.kind == ShapeCopy::Kinematic) w->moving.push_back(obj.get());
        if (c.trigger) w->triggers.push_back(obj.get());
        w->shapes.push_back(std::move(shape));
        w->objects.push_back(std::move(obj));
    }
    for (auto [i, j] : p.ignoredPairs) {
        w->objects[i]->setIgnoreCollisionCheck(w->objects[j].get(), true);
        w->objects[j]->setIgnoreCollisionCheck(w->objects[i].get(), true);
    }
    // The colliders that move every frame are the enemies' kinematic parts: moving the last
    // ones joined stands in for them.
    size_t moved = std::min(w->moving.size(), static_cast<size_t>(std::lround(p.movedPerFrame)));
    w->moving.erase(w->moving.begin(), w->moving.end() - static_cast<long>(moved));
    // 300 steps of 0.02 s are six simulated seconds; with 0 substeps Bullet takes one step of
    // exactly the time given.
    for (int i = 0; i < 300; ++i) w->world.stepSimulation(0.02f, 0, 0.02f);  // let the corpses settle
    return w;
}

// A trigger's shape test as the game makes it: only against the colliders that can pair with it
// (one side moves, two objects, the layers it names, and the other's if that is a trigger too).
struct TriggerOverlaps : btCollisionWorld::ContactResultCallback {
    const BareWorld* w = nullptr;
    const btCollisionObject* self = nullptr;
    int found = 0;
    // Replaces the group-and-mask test of the base class, so the objects' broadphase filters do
    // not decide here; the profile's movable, owner and layers do.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        const ShapeCopy& t = w->profile->colliders[static_cast<size_t>(self->getUserIndex())];
        const ShapeCopy& e = w->profile->colliders[static_cast<size_t>(o->getUserIndex())];
        if (!(t.movable || e.movable) || t.owner == e.owner) return false;
        if (!(t.triggerLayers & layerBit(e.layer))) return false;
        // A trigger against a plain collider needs its own layer mask to agree; two triggers need
        // both masks.
        return !e.trigger || (e.triggerLayers & layerBit(t.layer)) != 0;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Counts contact points that touch or overlap, not colliders: one box inside the trigger
        // can add several. Points with a gap between the shapes are left out.
        found += cp.getDistance() <= 0;
        return 0;
    }
};

// Runs the profile's average frame on the bare world, in this order: moves, then steps with their
// trigger tests, then rays and sweeps from the player's position.
void BM_FloorBullet(benchmark::State& state) {
    const FightProfile& p = fightProfile();
    auto w = bareWorld(p);
    btCapsuleShape capsule(0.35f, 1.1f);
    // These carry the fractional part from frame to frame. At 0.833 steps a frame the first frame
    // has 0.833 and takes none; the second has 1.666, takes one and keeps 0.666.
    double steps = 0, rays = 0, sweeps = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Odd frames push by +0.01 and even ones back by the same, so the bodies stay around their
        // place however many iterations run.
        float shift = (frame & 1) ? 0.01f : -0.01f;
        for (btCollisionObject* o : w->moving) {
            btTransform xf = o->getWorldTransform();
            xf.getOrigin() += btVector3(shift, 0, 0);
            o->setWorldTransform(xf);
            // Setting the transform alone would leave the broadphase with the old bounding box.
            w->world.updateSingleAabb(o);
        }
        for (steps += p.stepsPerFrame; steps >= 1; steps -= 1) {
            w->world.stepSimulation(0.02f, 0, 0.02f);
            for (btCollisionObject* t : w->triggers) {
                TriggerOverlaps cb;
                cb.w = w.get();
                cb.self = t;
                w->world.contactTest(t, cb);
                benchmark::DoNotOptimize(cb.found);
            }
        }
        for (rays += p.raysPerFrame; rays >= 1; rays -= 1) {
            // The carry falls by 1 with each pass, so neighbouring rays of one frame differ by a
            // radian, and the frame number turns the whole fan.
            float a = static_cast<float>(frame) * 0.37f + static_cast<float>(rays);
            btVector3 from = bv(p.player);
            btVector3 to = from + btVector3(std::cos(a), -0.05f, std::sin(a)) * 200.0f;
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            w->world.rayTest(from, to, cb);
            benchmark::DoNotOptimize(cb.m_closestHitFraction);
        }
        for (sweeps += p.sweepsPerFrame; sweeps >= 1; sweeps -= 1) {
            btVector3 from = bv(p.player);
            btTransform a(btQuaternion::getIdentity(), from),
                b(btQuaternion::getIdentity(), from + btVector3(0.1f, 0, 0));
            btCollisionWorld::ClosestConvexResultCallback cb(a.getOrigin(), b.getOrigin());
            w->world.convexSweepTest(&capsule, a, b, cb, 0);
            benchmark::DoNotOptimize(cb.m_closestHitFraction);
        }
    }
    int awake = 0;
    for (auto& o : w->objects) awake += o->isActive() && !o->isStaticOrKinematicObject();
    state.counters["colliders"] = static_cast<double>(p.colliders.size());
    state.counters["awake_bodies"] = awake;
    state.counters["ignored_pairs"] = static_cast<double>(p.ignoredPairs.size());
    state.counters["rays_per_frame"] = p.raysPerFrame;
    state.counters["sweeps_per_frame"] = p.sweepsPerFrame;
    state.counters["moved_per_frame"] = p.movedPerFrame;
    state.counters["trigger_tests_per_step"] = p.triggerTestsPerStep;
}
BENCHMARK(BM_FloorBullet)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- bare Detour crowd

void BM_FloorCrowd(benchmark::State& state) {
    const FightProfile& p = fightProfile();
    std::ifstream in(p.bake, std::ios::binary);
    // A bake that cannot be opened gives an empty vector, which the size check below turns into a
    // skipped benchmark.
    std::vector<char> file((std::istreambuf_iterator<char>(in)), {});
    constexpr size_t kHeader = 24;  // the bake file's own header before the mesh data
    if (file.size() <= kHeader) {
        state.SkipWithError("no bake file for the mission's scene");
        return;
    }
    int size = static_cast<int>(file.size() - kHeader);
    // DT_TILE_FREE_DATA hands this block to the mesh, which releases it with Detour's own free, so
    // it has to come from dtAlloc and must not be freed here.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
    std::memcpy(data, file.data() + kHeader, static_cast<size_t>(size));
    dtNavMesh* mesh = dtAllocNavMesh();
    mesh->init(data, size, DT_TILE_FREE_DATA);
    dtCrowd* crowd = dtAllocCrowd();
    int agents = std::max<int>(1, static_cast<int>(p.agents.size()));
    crowd->init(agents, 0.4f, mesh);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, 2048);
    dtQueryFilter filter;
    float ext[3] = {2, 4, 2};
    dtPolyRef targetRef = 0;
    float target[3];
    float pp[3] = {p.player.x, p.player.y, p.player.z};
    // With no polygon within 2, 4 and 2 units of the player, targetRef stays 0 and the agents
    // below are added without a target.
    query->findNearestPoly(pp, ext, &filter, &targetRef, target);
    for (Vec3 a : p.agents) {
        dtCrowdAgentParams ap{};
        ap.radius = 0.4f;
        ap.height = 1.8f;
        ap.maxAcceleration = 8;
        ap.maxSpeed = 3.5f;
        ap.collisionQueryRange = 2.4f;
        ap.pathOptimizationRange = 12;
        ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS;
        float pos[3] = {a.x, a.y, a.z};
        int id = crowd->addAgent(pos, &ap);
        if (id >= 0 && targetRef) crowd->requestMoveTarget(id, targetRef, target);
    }
    // One iteration advances 1/60 s, so the agents walk on through the run instead of repeating
    // one state.
    for (auto _ : state) crowd->update(1.0f / 60.0f, nullptr);
    state.counters["agents"] = static_cast<double>(p.agents.size());
    // The query and the crowd refer to the mesh, so the mesh is freed last.
    dtFreeNavMeshQuery(query);
    dtFreeCrowd(crowd);
    dtFreeNavMesh(mesh);
}
BENCHMARK(BM_FloorCrowd)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- dispatch

struct Node {
    virtual ~Node() = default;
    virtual void tick() = 0;
};
struct Counter : Node {
    int n = 0;
    // Without this the compiler could drop the count, and the work being timed with it.
    void tick() override { benchmark::DoNotOptimize(++n); }
};

void BM_FloorVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < state.range(0); ++i) nodes.push_back(std::make_unique<Counter>());
    for (auto _ : state)
        for (auto& n : nodes) n->tick();
    // The rate over iterations is inverted into time / (iterations * objects): a pass of 2
    // microseconds over 1,000 objects gives 2 ns.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FloorVirtualCalls)->Arg(1000);

struct Ticker : Component {
    int n = 0;
    void frameStep() override { benchmark::DoNotOptimize(++n); }
};

// The engine's frame with 1,000 components that each override only the frame step.
void BM_FrameDispatch(benchmark::State& state) {
    setLogToStderr(false);
    Engine e;
    for (int i = 0; i < state.range(0); ++i) e.createObject("ticker").addComponent<Ticker>();
    // One step before the timing takes the one-off work of starting the new components.
    e.step();
    for (auto _ : state) e.step();
    // The whole step is divided by the number of components, so the engine's fixed cost per frame
    // is spread into the figure.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(1000);

// ---------------------------------------------------------------- scaling

void BM_EnemyScaling(benchmark::State& state) {
    Fight f(kFightMission, false);
    bench::spawnEnemies(f, static_cast<int>(state.range(0)));
    f.play(1.0);  // they wake, find the mesh and start for the player
    uint64_t allocs = allocationCount();
    int live = 0;
    for (auto _ : state) {
        f.frame();
        live = f.liveEnemies();
    }
    state.counters["live_enemies"] = live;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocationCount() - allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EnemyScaling)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(120)
    ->Unit(benchmark::kMicrosecond);

// One ray through a world of 1,000 box colliders after `N` of them moved.
void BM_RayAfterMoves(benchmark::State& state) {
    setLogToStderr(false);
    Engine e;
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 1000; ++i) {
        SceneObject& o = e.createObject("box");
        // A grid of 40 columns and 25 rows, 3 apart: box 85 has column 5 and row 2, so x = 15 and
        // z = 11.
        o.transform().setPosition({static_cast<float>(i % 40) * 3, 0, static_cast<float>(i / 40) * 3 + 5});
        o.addComponent<BoxCollider>()->setSize({1, 1, 1});
        boxes.push_back(&o);
    }
    auto& physics = e.subsystem<PhysicsWorld>();
    e.step();
    int moved = static_cast<int>(state.range(0));
    float shift = 0.01f;
    for (auto _ : state) {
        state.PauseTiming();
        // The boxes swing between two places 0.01 apart while the clock is stopped; work that the
        // physics world puts off until the next query falls inside the timed ray.
        shift = -shift;
        for (int i = 0; i < moved; ++i) boxes[static_cast<size_t>(i)]->transform().translate({shift, 0, 0});
        state.ResumeTiming();
        // At x = 1 the ray runs between the columns at 0 and 3, whose boxes end at 0.5 and begin
        // at 2.5, so it meets no box along its 200 units.
        benchmark::DoNotOptimize(physics.raycast({1, 0, 0}, {0, 0, 1}, 200));
    }
}
BENCHMARK(BM_RayAfterMoves)->Arg(0)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
