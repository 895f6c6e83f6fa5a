#include "engine/physics/physics_world.hpp"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/bullet_blocks.hpp"
#include "engine/physics/physics_internal.hpp"
#include "engine/physics/ray_shapes.hpp"
#include "engine/stable_sort.hpp"

namespace salvo {

using detail::PhysicsEntry;

bool PhysicsEntry::movable() const {
    return body || collider->movedByMover_;
}

RigidBody* Collider::attachedRigidBody() const {
    return entry_ ? entry_->body : nullptr;
}
bool Collider::inWorld() const {
    return entry_ && entry_->object;
}

namespace {

constexpr size_t kAttachedRoom = 8;

// Room the step's working lists get up front. Bullet grows its lists to the most a step ever
// needed and keeps them; reserving the size of a busy mission (its bodies, ragdoll parts and
// their contacts) keeps those growth steps out of the frames of a fight.
constexpr int kSolverBodyRoom = 512;
constexpr int kContactRoom = 2048;
constexpr int kObjectRoom = 4096;  // colliders in the world; ids of kinematic bodies
constexpr size_t kPairRoom = 512;  // touching pairs and contact starts of one step
// How far past its shape a moved static or kinematic object's broadphase bounds reach (m).
constexpr float kMoveRoom = 0.15f;

uint64_t keyOf(const Collider& c) {
    // Index 5 of generation 2 gives 2 * 2^32 + 5 = 8589934597. The generation is part of the key,
    // so a later object with the same index does not inherit the pairs of the earlier one.
    return static_cast<uint64_t>(c.handle().index) | (static_cast<uint64_t>(c.handle().generation) << 32);
}

using PairKey = std::pair<uint64_t, uint64_t>;
PairKey pairKey(const Collider& a, const Collider& b) {
    // Smaller key first, so (a, b) and (b, a) land on the same map entry and the same place in the
    // sorted pair lists.
    uint64_t ka = keyOf(a), kb = keyOf(b);
    return ka < kb ? PairKey{ka, kb} : PairKey{kb, ka};
}

// A trigger pairs only with the layers it names; two triggers must each admit the other.
bool admits(const Collider& trigger, const Collider& other) {
    if (!(trigger.triggerLayers & layerBit(other.object().layer()))) return false;
    return !other.isTrigger() || (other.triggerLayers & layerBit(trigger.object().layer())) != 0;
}

PhysicsEntry* entryOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsEntry*>(o->getUserPointer()) : nullptr;
}
PhysicsEntry* entryOf(const btBroadphaseProxy* p) {
    return p ? entryOf(static_cast<const btCollisionObject*>(p->m_clientObject)) : nullptr;
}

float maxAbs(Vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

struct QueryFilter {
    uint32_t mask = kAllLayers;
    bool triggers = false;
    bool accept(const PhysicsEntry* e) const {
        if (!e || !e->object) return false;
        const Collider& c = *e->collider;
        if (c.isTrigger() && !triggers) return false;
        return (mask & layerBit(c.object().layer())) != 0;
    }
};

// Collects one hit per collider: the nearest (a mesh reports each triangle the ray crosses).
struct HitList {
    struct Hit {
        PhysicsEntry* entry;
        float fraction;
        btVector3 normal;
        btVector3 point;
    };
    std::vector<Hit> hits;
    void add(PhysicsEntry* e, float fraction, const btVector3& normal, const btVector3& point) {
        for (auto& h : hits) {
            if (h.entry != e) continue;
            if (fraction < h.fraction) h = {e, fraction, normal, point};
            return;
        }
        hits.push_back({e, fraction, normal, point});
    }
    void sortByFraction() {
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            // The join order settles equal fractions; without it two surfaces at the same distance
            // could come out in either order.
            return a.fraction != b.fraction ? a.fraction < b.fraction : a.entry->id < b.entry->id;
        });
    }
};

struct RayCollector : btCollisionWorld::RayResultCallback {
    explicit RayCollector(HitList& out) : list(out) { list.hits.clear(); }
    QueryFilter filter;
    bool closestOnly = false;
    btVector3 from, to;
    HitList& list;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accept(entryOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet reports how far along the ray the hit lies, not where, so the point is
        // interpolated: fraction 0.25 from x = 0 to x = 8 is x = 2.
        list.add(entryOf(r.m_collisionObject), static_cast<float>(r.m_hitFraction), n,
                 from.lerp(to, r.m_hitFraction));
        // Lowering the limit lets Bullet skip whatever lies beyond this hit. For raycastAll it
        // stays at its start value, or farther colliders would be lost.
        if (closestOnly) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

// The colliders along a ray, as the broadphase finds them. Boxes, spheres and capsules are
// entered in closed form (ray_shapes.hpp): the library's general convex cast costs far more, stops
// up to a centimetre short of a surface, and reports hits for rays that pass up to a centimetre
// beside a capsule or a box's edge. Other shapes go through that general test. Each hit goes to
// `result` as the library's own ray test sends it: a fraction below the closest so far and a
// world normal.
struct PrimitiveRayWalk : btBroadphaseRayCallback {
    PrimitiveRayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& out)
        : result(out) {
        fromTrans.setIdentity();
        fromTrans.setOrigin(from);
        toTrans.setIdentity();
        toTrans.setOrigin(to);
        // The broadphase's ray-box test reads these, set as the library's own world ray test sets them.
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        int type = shape->getShapeType();
        bool primitive =
            type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
            (type == CAPSULE_SHAPE_PROXYTYPE && static_cast<const btCapsuleShape*>(shape)->getUpAxis() == 1);
        if (!primitive) {
            btCollisionWorld::rayTestSingle(fromTrans, toTrans, object, shape, pose, result);
            return true;
        }
        Vec3 from = sv(pose.invXform(fromTrans.getOrigin())), to = sv(pose.invXform(toTrans.getOrigin()));
        std::optional<RayEntry> entry;
        if (type == BOX_SHAPE_PROXYTYPE) {
            entry =
                rayEnterBox(from, to, sv(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()));
        } else if (type == SPHERE_SHAPE_PROXYTYPE) {
            entry = rayEnterSphere(from, to, static_cast<const btSphereShape*>(shape)->getRadius());
        } else {
            auto* capsule = static_cast<const btCapsuleShape*>(shape);
            entry = rayEnterCapsule(from, to, capsule->getRadius(), capsule->getHalfHeight());
        }
        if (entry && entry->fraction < result.m_closestHitFraction) {
            btVector3 normal = (pose.getBasis() * bt(entry->normal)).normalized();
            btCollisionWorld::LocalRayResult hit(object, nullptr, normal, entry->fraction);
            result.addSingleResult(hit, true);
        }
        return true;
    }

    btTransform fromTrans, toTrans;
    btCollisionWorld::RayResultCallback& result;
};

template <class Accept>
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(Accept a, HitList& out) : accept(std::move(a)), list(out) { list.hits.clear(); }
    Accept accept;
    btVector3 direction;
    bool facingOnly = false;  // drop hits whose normal does not face the motion
    HitList& list;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(entryOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The dot product is -1 head-on and 0 when sliding along a surface. Moving along x over a
        // floor with normal (0, 1, 0) gives 0, so the floor does not stop the sweep.
        if (facingOnly && n.dot(direction) > -1e-4f) return m_closestHitFraction;
        list.add(entryOf(r.m_hitCollisionObject), static_cast<float>(r.m_hitFraction), n, r.m_hitPointLocal);
        return m_closestHitFraction;
    }
};

template <class Accept>
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(Accept a, std::vector<PhysicsEntry*>& out) : accept(std::move(a)), found(out) {
        found.clear();
    }
    Accept accept;
    const btCollisionObject* self = nullptr;
    std::vector<PhysicsEntry*>& found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && accept(entryOf(o));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        PhysicsEntry* e = entryOf(other);
        if (e && std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
        return 0;
    }
};

// The step's pair callback. A pair with a trigger is shape-tested after the step
// (collectTriggers), and nothing reads the contact manifold the step keeps for it but its
// existence (a collider that leaves wakes the bodies it has one with). So the step makes such a
// pair's algorithm and manifold in the step it would, and skips its shape tests from then on:
// manifolds still come and go in the same steps, so the solver sees the same list in the same
// order and the simulation is unchanged.
void stepPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (pair.m_algorithm && !(a->hasContactResponse() && b->hasContactResponse())) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// The solver with its working lists reserved.
struct ReservedSolver : btSequentialImpulseConstraintSolver {
    ReservedSolver() {
        m_tmpSolverBodyPool.reserve(kSolverBodyRoom);
        m_tmpSolverContactConstraintPool.reserve(kContactRoom);
        m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContactRoom);
        m_tmpSolverContactRollingFrictionConstraintPool.reserve(kContactRoom);
        m_tmpSolverNonContactConstraintPool.reserve(kSolverBodyRoom);
        m_orderTmpConstraintPool.reserve(kContactRoom);
        m_orderNonContactConstraintPool.reserve(kSolverBodyRoom);
        m_orderFrictionConstraintPool.reserve(2 * kContactRoom);
        m_tmpConstraintSizesPool.reserve(kSolverBodyRoom);
        m_kinematicBodyUniqueIdToSolverBodyTable.reserve(kObjectRoom);
    }
};

// Static and kinematic objects move only when their transforms are synced, and the sync
// updates their bounds then: the step refreshes the bounds of dynamic bodies alone. Kinematic
// bodies are placed, never driven, so there is no velocity to keep for them between steps.
struct SyncedWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (!o->isStaticOrKinematicObject() && (m_forceUpdateAllAabbs || o->isActive()))
                updateSingleAabb(o);
        }
    }
    void saveKinematicState(btScalar) override {}
};

// The dispatcher with room for the manifolds of a busy step.
struct ReservedDispatcher : btCollisionDispatcher {
    explicit ReservedDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
        m_manifoldsPtr.reserve(kContactRoom);
    }
};

}  // namespace

struct PhysicsWorld::Impl {
    // First, so that everything below takes its memory from the block lists.
    struct UseBlocks {
        UseBlocks() { detail::useBulletBlocks(); }
    } useBlocks;
    btDefaultCollisionConfiguration config;
    ReservedDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    ReservedSolver solver;
    SyncedWorld world{&dispatcher, &broadphase, &solver, &config};

    // Owned one by one, so an entry keeps its address while the vector grows; colliders, bodies
    // and Bullet user pointers refer to it. Removal swaps with the last element, so this is not
    // join order, and code that needs that order sorts by id.
    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    uint64_t nextId = 1;
    uint64_t syncedStamp = ~uint64_t{0};

    struct IgnoredPair {
        Ref<Collider> a, b;
    };
    // Outlives the entries: a pair stays ignored while a collider is disabled, and buildObject
    // applies it again when the collider returns.
    std::map<PairKey, IgnoredPair> ignored;

    struct TriggerPair {
        PairKey key;
        Ref<Collider> first, second;  // first: the trigger (the earlier joined when both are)
        uint64_t firstId = 0, secondId = 0;
        bool announced = false;  // its enter has been delivered
    };
    // Sorted by key, one per key.
    std::vector<TriggerPair> triggerPairs;
    std::vector<PairKey> touching;  // sorted: the pairs in contact after the last step

    struct TriggerEvent {
        // The values double as delivery order, since the event sort compares kind first: exits,
        // then enters, then stays.
        enum Kind { Exit, Enter, Stay } kind;
        PairKey key;
        Ref<Collider> first, second;
        uint64_t a, b;
    };
    struct ContactEvent {
        PairKey key;
        Ref<Collider> a, b;
        uint64_t ida, idb;
        Contact ca, cb;
    };
    // Reused by every step, so a step in a settled world allocates nothing.
    std::vector<std::pair<int, PhysicsEntry*>> writeOrder;
    std::vector<PhysicsEntry*> triggers;
    std::array<std::vector<PhysicsEntry*>, 32> moversByLayer;  // movable colliders, by layer
    uint32_t moverLayers = 0;                                  // the layers that have some
    // Shared by collectTriggers and overlapSphere. The former is done with it before any handler
    // runs, so a query from a handler cannot disturb it.
    std::vector<PhysicsEntry*> overlaps;
    std::vector<TriggerPair> nextPairs;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<PairKey> nextTouching;
    std::vector<ContactEvent> contacts;
    HitList rayHits;  // queries call no game code, so one buffer serves them all

    bool dispatching = false;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> pendingExits;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exitBatch;

    bool isIgnored(const Collider& a, const Collider& b) const { return ignored.count(pairKey(a, b)) != 0; }
    TriggerPair* findPair(PairKey key) {
        auto it = std::lower_bound(triggerPairs.begin(), triggerPairs.end(), key,
                                   [](const TriggerPair& p, const PairKey& k) { return p.key < k; });
        return it != triggerPairs.end() && it->key == key ? &*it : nullptr;
    }
    void drainExits();
    void placeStill(btCollisionObject& o);
    bool moverMayTouch(const PhysicsEntry& trigger) const;

    // The phases of a fixed step, in order.
    void snapshotVelocities();
    void writeBackBodies();
    void collectTriggers();
    void collectContacts();
    void dispatch();
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    impl_->world.setGravity(bt(gravity_));
    impl_->dispatcher.setNearCallback(stepPair);
    // The island search's list is sized to the objects each step (kept, never shrunk).
    impl_->world.getSimulationIslandManager()->getUnionFind().allocate(kObjectRoom);
    impl_->nextTouching.reserve(kPairRoom);
    impl_->touching.reserve(kPairRoom);
    impl_->contacts.reserve(kPairRoom);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->entries) {
        if (e->object) {
            // upcast gives null for plain collision objects, which take the other removal call.
            // Everything leaves the world before the entries are freed, since Bullet keeps raw
            // pointers to its objects.
            if (auto* rb = btRigidBody::upcast(e->object.get())) {
                impl_->world.removeRigidBody(rb);
            } else {
                impl_->world.removeCollisionObject(e->object.get());
            }
        }
        // The colliders are gone by now (the engine frees its objects before its subsystems).
    }
}

void PhysicsWorld::setGravity(Vec3 g) {
    gravity_ = g;
    impl_->world.setGravity(bt(g));
    for (auto& e : impl_->entries)
        if (e->dynamic() && e->body->useGravity())
            if (auto* rb = btRigidBody::upcast(e->object.get())) {
                // Bullet's own world setter passes over sleeping bodies, so each one is given the
                // new gravity here and woken; otherwise a body at rest would stay put when gravity
                // turns.
                rb->setGravity(bt(g));
                rb->activate(true);
            }
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->entries.size();
}

// ---------------------------------------------------------------- building Bullet objects

void PhysicsWorld::destroyObject(PhysicsEntry& e) {
    // Takes the entry out of the simulation but keeps it registered. The steps depend on each
    // other: ignore lists and contacts are read while the object still exists, then it leaves the
    // world, then it is freed.
    Impl& w = *impl_;
    if (!e.object) return;
    // Other objects keep raw pointers to this one in their ignore lists.
    for (auto& [key, pair] : w.ignored) {
        Collider* other =
            pair.a.get() == e.collider ? pair.b.get() : (pair.b.get() == e.collider ? pair.a.get() : nullptr);
        if (other && other->entry_ && other->entry_->object)
            other->entry_->object->setIgnoreCollisionCheck(e.object.get(), false);
    }
    // What rested on it falls: bodies in contact with it wake.
    for (int i = 0; i < w.dispatcher.getNumManifolds(); ++i) {
        // Has to run before the removal, which also discards the object's manifolds and with them
        // the list of what touched it.
        btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == e.object.get()
                                             ? m->getBody1()
                                             : (m->getBody1() == e.object.get() ? m->getBody0() : nullptr);
        if (other && !other->isStaticOrKinematicObject())
            const_cast<btCollisionObject*>(other)->activate(true);
    }
    if (auto* rb = btRigidBody::upcast(e.object.get())) {
        w.world.removeRigidBody(rb);
    } else {
        w.world.removeCollisionObject(e.object.get());
    }
    e.object.reset();
    e.shape.reset();
    e.meshArray.reset();
}

namespace {

// Scale is baked into the shape, which is why a scale change needs a rebuild and a plain move does
// not. Null means the shape is unusable. Extents use the absolute scale, so a mirrored object
// keeps positive sizes: a box 2 wide at scale -3 is 6 wide, with a half extent of 3.
std::unique_ptr<btCollisionShape> makeShape(PhysicsEntry& e, bool needsConvex) {
    Collider& c = *e.collider;
    Vec3 s{std::fabs(e.scale.x), std::fabs(e.scale.y), std::fabs(e.scale.z)};
    switch (c.shape()) {
        case Collider::Shape::Box: {
            Vec3 size = scale(static_cast<BoxCollider&>(c).size(), s);
            if (size.x <= 0 || size.y <= 0 || size.z <= 0) return nullptr;
            return std::make_unique<btBoxShape>(bt(size * 0.5f));
        }
        case Collider::Shape::Sphere: {
            // A sphere cannot be squashed, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
            // gives 1.5.
            float r = static_cast<SphereCollider&>(c).radius() * maxAbs(s);
            if (r <= 0) return nullptr;
            return std::make_unique<btSphereShape>(r);
        }
        case Collider::Shape::Capsule: {
            auto& cap = static_cast<CapsuleCollider&>(c);
            float r = cap.radius() * std::max(s.x, s.z);
            float h = cap.height() * s.y;
            if (r <= 0) return nullptr;
            // Bullet measures a capsule between the cap centres. Radius 0.5 and height 2 at scale
            // (2, 3, 1) give r = 1 and h = 6, so 4 is passed. If the caps use up the height, 0
            // leaves a plain sphere.
            return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
        }
        case Collider::Shape::Mesh: {
            auto& mesh = static_cast<MeshCollider&>(c);
            const auto& verts = mesh.vertices();
            const auto& idx = mesh.indices();
            if (verts.empty()) return nullptr;
            if (mesh.convex() || needsConvex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // The signed scale mirrors the points as the object is mirrored. The false puts
                // off the bounds update, which then runs once after the last point instead of for
                // each.
                for (Vec3 v : verts) hull->addPoint(bt(scale(v, e.scale)), false);
                hull->recalcLocalAabb();
                return hull;
            }
            // btTriangleIndexVertexArray keeps pointers, not copies. The buffers therefore live in
            // the entry and may be refilled only after destroyObject has freed the old shape, as
            // buildObject arranges.
            e.meshVertices.clear();
            e.meshIndices.clear();
            for (Vec3 v : verts) {
                Vec3 p = scale(v, e.scale);
                e.meshVertices.insert(e.meshVertices.end(), {p.x, p.y, p.z});
            }
            for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                int a = idx[i], b = idx[i + 1], d = idx[i + 2];
                int n = static_cast<int>(verts.size());
                if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) continue;
                e.meshIndices.insert(e.meshIndices.end(), {a, b, d});
            }
            if (e.meshIndices.empty()) return nullptr;
            e.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(),
                3 * static_cast<int>(sizeof(int)), static_cast<int>(verts.size()), e.meshVertices.data(),
                3 * static_cast<int>(sizeof(float)));
            return std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
        }
    }
    return nullptr;
}

btTransform shapeTransform(const PhysicsEntry& e) {
    // The Bullet object sits at the shape's centre, not at the object's origin. Position (5, 0,
    // 0), scale 2 and centre (0, 1, 0) without rotation give (5, 2, 0). writeBackBodies undoes the
    // same offset, so the two must change together.
    Vec3 offset = e.rot * scale(e.collider->center(), e.scale);
    return btTransform(bt(e.rot), bt(e.pos + offset));
}

void applyBodySettings(btRigidBody& rb, const RigidBody& body, Vec3 gravity) {
    // Bullet multiplies velocity by (1 - damping)^dt. With damping = 1 - exp(-drag) that becomes
    // exp(-drag * dt): drag 1 gives damping 0.632 and keeps about 61% of the speed after half a
    // second. Negative drag counts as 0.
    float linear = 1.0f - std::exp(-std::max(0.0f, body.drag()));
    float angular = 1.0f - std::exp(-std::max(0.0f, body.angularDrag()));
    rb.setDamping(linear, angular);
    rb.setAngularFactor(body.freezeRotation() ? 0.0f : 1.0f);
    if (body.collisionDetectionMode() == CollisionDetectionMode::Continuous) {
        btVector3 center;
        btScalar radius;
        rb.getCollisionShape()->getBoundingSphere(center, radius);
        // With a bounding radius of 1, a move of more than 0.5 in one step is swept with a sphere
        // of radius 0.4, so that a fast body is less likely to pass through thin walls. A
        // threshold of 0 turns the sweep off.
        rb.setCcdMotionThreshold(radius * 0.5f);
        rb.setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        rb.setCcdMotionThreshold(0);
    }
    if (body.useGravity()) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(bt(gravity));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
}

}  // namespace

void PhysicsWorld::buildObject(PhysicsEntry& e, Vec3 velocity, Vec3 angular) {
    Impl& w = *impl_;
    Vec3 gravity = gravity_;
    destroyObject(e);
    Transform& t = e.collider->transform();
    e.pos = t.position();
    e.rot = t.rotation();
    e.scale = t.lossyScale();
    e.syncedAt = Transform::changeCount();
    bool dynamic = e.dynamic();
    bool concaveMesh =
        e.collider->shape() == Collider::Shape::Mesh && !static_cast<MeshCollider*>(e.collider)->convex();
    if (dynamic && concaveMesh)
        logWarning("mesh collider on '" + e.collider->object().name() +
                   "': a dynamic rigid body needs a convex mesh; using the hull of its vertices");
    e.shape = makeShape(e, dynamic);
    bool wasEmpty = e.emptyShape;
    e.emptyShape = !e.shape;
    if (!e.shape) {
        if (!wasEmpty)
            logWarning(
                "collider on '" + e.collider->object().name() +
                "' has an empty shape (sizes, radius and scale must be above 0, a mesh needs triangles); "
                "it takes no part in physics until that changes");
        return;
    }
    btTransform xf = shapeTransform(e);
    int flags = e.collider->isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (e.body) {
        float mass = dynamic ? e.body->mass() : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (dynamic) e.shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, e.shape.get(), inertia);
        info.m_startWorldTransform = xf;
        auto rb = std::make_unique<btRigidBody>(info);
        rb->setCollisionFlags(rb->getCollisionFlags() | flags |
                              (dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
        // Dynamic bodies that come to rest sleep (triggers test shapes every step, so a sleeping
        // body keeps its trigger pairs). Kinematic bodies stay awake: their moves wake what they push.
        if (!dynamic) rb->setActivationState(DISABLE_DEACTIVATION);
        rb->setUserPointer(&e);
        if (dynamic) {
            w.world.addRigidBody(rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            applyBodySettings(*rb, *e.body, gravity);
            rb->setLinearVelocity(bt(velocity));
            rb->setAngularVelocity(bt(angular) * rb->getAngularFactor());
        } else {
            w.world.addRigidBody(rb.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        }
        e.object = std::move(rb);
    } else {
        auto co = std::make_unique<btCollisionObject>();
        co->setCollisionShape(e.shape.get());
        co->setWorldTransform(xf);
        co->setCollisionFlags(co->getCollisionFlags() | flags | btCollisionObject::CF_STATIC_OBJECT);
        co->setUserPointer(&e);
        w.world.addCollisionObject(co.get(), btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        e.object = std::move(co);
    }
    // Adding gives the bare shape's bounds; the sync and the step keep them with the contact
    // margin, which only static and kinematic objects' sync gives them from here on.
    w.world.updateSingleAabb(e.object.get());
    for (auto& [key, pair] : w.ignored) {
        Collider* other =
            pair.a.get() == e.collider ? pair.b.get() : (pair.b.get() == e.collider ? pair.a.get() : nullptr);
        if (!other || !other->entry_ || !other->entry_->object) continue;
        e.object->setIgnoreCollisionCheck(other->entry_->object.get(), true);
        other->entry_->object->setIgnoreCollisionCheck(e.object.get(), true);
    }
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::addCollider(Collider& c) {
    if (c.entry_) return;
    // What hits a collider may be left on its object (marks, arrows): room for a few, so a
    // hit in a steady frame allocates nothing.
    c.object().reserveChildren(kAttachedRoom);
    auto e = std::make_unique<PhysicsEntry>();
    e->collider = &c;
    e->transform = &c.transform();
    e->id = impl_->nextId++;
    e->slot = impl_->entries.size();
    c.entry_ = e.get();
    if (RigidBody* rb = c.object().getComponent<RigidBody>(); rb && rb->isActiveAndEnabled() && !rb->entry_) {
        e->body = rb;
        rb->entry_ = e.get();
    }
    PhysicsEntry& ref = *e;
    impl_->entries.push_back(std::move(e));
    buildObject(ref, ref.body ? ref.body->velocity_ : Vec3{}, ref.body ? ref.body->angularVelocity_ : Vec3{});
}

namespace {

// Calls `fn` on the object's components as they are when the delivery starts (a step may add or
// destroy components). Deliveries nest (a step can disable a collider, whose exit is delivered at
// once), so the handles live on the stack: inline for the usual few components.
template <class Fn>
void deliver(Collider* c, Fn&& fn) {
    if (!c) return;
    constexpr size_t kInline = 16;
    const auto& comps = c->object().components();
    Handle inlineHandles[kInline];
    std::vector<Handle> spilled;
    Handle* handles = inlineHandles;
    if (comps.size() > kInline) {
        spilled.resize(comps.size());
        handles = spilled.data();
    }
    size_t n = comps.size();
    // The list is copied before the first call and not read again, as a handler may add or remove
    // components. Each handle is looked up right before its call, so a component destroyed
    // meanwhile is skipped and one added meanwhile is not called.
    for (size_t i = 0; i < n; ++i) handles[i] = comps[i]->handle();
    for (size_t i = 0; i < n; ++i) {
        Component* comp = detail::lookupComponent(handles[i]);
        if (!comp || !comp->woken() || comp->isDestroyPending() || !comp->isActiveAndEnabled()) continue;
        fn(*comp);
    }
}

void deliverExit(Collider* first, Collider* second) {
    if (!first || !second) return;
    deliver(first, [&](Component& comp) { comp.onTriggerExit(*second); });
    deliver(second, [&](Component& comp) { comp.onTriggerExit(*first); });
}

}  // namespace

void PhysicsWorld::removeCollider(Collider& c) {
    PhysicsEntry* e = c.entry_;
    if (!e) return;
    // Its trigger pairs end now.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;
    // A pair whose enter has not been delivered disappears without an exit, so an exit is sent
    // only for an announced pair.
    std::erase_if(impl_->triggerPairs, [&](const Impl::TriggerPair& p) {
        if (p.first.get() != &c && p.second.get() != &c) return false;
        if (p.announced) exits.emplace_back(p.first, p.second);
        return true;
    });
    // Forgetting the contacts lets a collider that comes back report its touches as new.
    std::erase_if(impl_->touching,
                  [k = keyOf(c)](const PairKey& p) { return p.first == k || p.second == k; });
    RigidBody* body = e->body;
    Vec3 v, w;
    // Read now, because destroyObject frees the object that holds them; the next collider to carry
    // this body continues with them.
    if (body && e->dynamic() && e->object) {
        auto* rb = btRigidBody::upcast(e->object.get());
        v = sv(rb->getLinearVelocity());
        w = sv(rb->getAngularVelocity());
    }
    destroyObject(*e);
    if (body) body->entry_ = nullptr;
    c.entry_ = nullptr;
    size_t slot = e->slot;
    // The last entry fills the gap: with five entries and slot 1, entry 4 moves to 1 and its slot
    // is corrected. e dangles after the pop, so what is needed later was copied before.
    std::swap(impl_->entries[slot], impl_->entries.back());
    impl_->entries[slot]->slot = slot;
    impl_->entries.pop_back();  // frees e
    // The body moves on to the next collider of its object, if there is one.
    if (body && body->isActiveAndEnabled() && !body->isDestroyPending()) {
        for (Collider* other : body->object().getComponents<Collider>()) {
            if (other != &c && other->entry_ && !other->entry_->body) {
                other->entry_->body = body;
                body->entry_ = other->entry_;
                buildObject(*other->entry_, v, w);
                break;
            }
        }
    }
    // Queued last, once links and entries agree again, since the handlers may call back into the
    // world. If a delivery is already running, its own drain picks these up.
    impl_->pendingExits.insert(impl_->pendingExits.end(), exits.begin(), exits.end());
    if (!impl_->dispatching) {
        impl_->dispatching = true;
        impl_->drainExits();
        impl_->dispatching = false;
    }
}

// Exits queued while a step was being delivered; more can be queued by the ones delivered here.
void PhysicsWorld::Impl::drainExits() {
    // Never nested: a collider leaving while this runs only queues its exits.
    while (!pendingExits.empty()) {
        // Handlers can append to pendingExits while the batch is walked; swapping keeps the walked
        // vector untouched, and the loop runs again for what they added.
        exitBatch.swap(pendingExits);
        for (auto& [a, b] : exitBatch) deliverExit(a.get(), b.get());
        exitBatch.clear();
    }
}

void PhysicsWorld::rebuild(Collider& c) {
    if (!c.entry_) return;
    PhysicsEntry& e = *c.entry_;
    Vec3 v, w;
    if (e.dynamic() && e.object) {
        auto* rb = btRigidBody::upcast(e.object.get());
        v = sv(rb->getLinearVelocity());
        w = sv(rb->getAngularVelocity());
    }
    buildObject(e, v, w);
}

void PhysicsWorld::colliderDestroyed(Collider& c) {
    for (auto it = impl_->ignored.begin(); it != impl_->ignored.end();) {
        if (it->second.a.get() == &c || it->second.b.get() == &c || !it->second.a || !it->second.b) {
            it = impl_->ignored.erase(it);
        } else {
            ++it;
        }
    }
}

// Brings Bullet in line with the body's state. An unwanted body is detached and its collider
// becomes static; a wanted one without a collider looks for one; one already attached is rebuilt
// with its current settings.
void PhysicsWorld::bodyChanged(RigidBody& b) {
    bool wanted = b.isActiveAndEnabled() && !b.isDestroyPending() && b.enabledInWorld_;
    if (!wanted) {
        if (PhysicsEntry* e = b.entry_) {
            // Both links are cut before the build, which chooses the kind of object by e->body.
            e->body = nullptr;
            b.entry_ = nullptr;
            buildObject(*e, Vec3{}, Vec3{});
        }
        return;
    }
    if (!b.entry_) {
        for (Collider* c : b.object().getComponents<Collider>()) {
            if (c->entry_ && !c->entry_->body) {
                c->entry_->body = &b;
                b.entry_ = c->entry_;
                buildObject(*c->entry_, b.velocity_, b.angularVelocity_);
                break;
            }
        }
        return;
    }
    PhysicsEntry& e = *b.entry_;
    auto* rb = btRigidBody::upcast(e.object.get());
    bool wasDynamic = rb && !(rb->getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT);
    Vec3 v, w;
    // Velocity carries over only from dynamic to dynamic. A body that leaves the kinematic state
    // starts at rest.
    if (wasDynamic && e.dynamic()) {
        v = sv(rb->getLinearVelocity());
        w = sv(rb->getAngularVelocity());
    }
    buildObject(e, v, w);
}

// ---------------------------------------------------------------- ignoring pairs

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    PairKey key = pairKey(a, b);
    btCollisionObject* oa = a.entry_ ? a.entry_->object.get() : nullptr;
    btCollisionObject* ob = b.entry_ ? b.entry_->object.get() : nullptr;
    if (ignore) {
        impl_->ignored[key] = {Ref<Collider>(&a), Ref<Collider>(&b)};
        if (oa && ob) {
            oa->setIgnoreCollisionCheck(ob, true);
            ob->setIgnoreCollisionCheck(oa, true);
            // Drop the pair's existing contact manifold so the solver stops using it.
            if (oa->getBroadphaseHandle() && ob->getBroadphaseHandle())
                impl_->broadphase.getOverlappingPairCache()->removeOverlappingPair(
                    oa->getBroadphaseHandle(), ob->getBroadphaseHandle(), &impl_->dispatcher);
        }
        // Once the pair is no longer ignored, the next touch counts as a new start.
        std::erase(impl_->touching, key);
    } else {
        impl_->ignored.erase(key);
        if (oa && ob) {
            oa->setIgnoreCollisionCheck(ob, false);
            ob->setIgnoreCollisionCheck(oa, false);
        }
    }
}

bool PhysicsWorld::isIgnoringCollision(const Collider& a, const Collider& b) const {
    return impl_->isIgnored(a, b);
}

// ---------------------------------------------------------------- transforms

// A static or kinematic object moved by its transform keeps bounds with room to move in: the
// broadphase hears of it again only once it leaves them. Queries and pairs read the roomier bounds
// first and the shapes after, so they find the same hits; a walking soldier's body parts then
// update the broadphase every few frames instead of every frame.
void PhysicsWorld::Impl::placeStill(btCollisionObject& o) {
    btBroadphaseProxy* h = o.getBroadphaseHandle();
    if (!h) return;
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    btVector3 contact(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= contact;
    hi += contact;
    if (lo.x() >= h->m_aabbMin.x() && lo.y() >= h->m_aabbMin.y() && lo.z() >= h->m_aabbMin.z() &&
        hi.x() <= h->m_aabbMax.x() && hi.y() <= h->m_aabbMax.y() && hi.z() <= h->m_aabbMax.z()) {
        // The same bounds again: no tree work, but the broadphase keeps it among the moving
        // objects instead of passing it to the still ones and back (a node freed and made).
        btVector3 keptLo = h->m_aabbMin, keptHi = h->m_aabbMax;
        broadphase.setAabb(h, keptLo, keptHi, &dispatcher);
        return;
    }
    btVector3 room(kMoveRoom, kMoveRoom, kMoveRoom);
    broadphase.setAabb(h, lo - room, hi + room, &dispatcher);
}

void PhysicsWorld::syncTransforms() {
    uint64_t stamp = Transform::changeCount();
    if (stamp == impl_->syncedStamp) return;
    // Only colliders whose transform (or a parent's) changed since their last sync are read.
    for (size_t i = 0; i < impl_->entries.size(); ++i) {
        PhysicsEntry& e = *impl_->entries[i];
        Transform& t = *e.transform;
        if (t.movedAt() <= e.syncedAt) continue;
        e.syncedAt = stamp;
        auto [p, q, s] = t.worldPose();
        if (p == e.pos && q == e.rot && s == e.scale) continue;
        if (s != e.scale || !e.object) {
            rebuild(*e.collider);
            continue;
        }
        e.pos = p;
        e.rot = q;
        e.object->setWorldTransform(shapeTransform(e));
        if (auto* rb = btRigidBody::upcast(e.object.get())) {
            rb->setInterpolationWorldTransform(rb->getWorldTransform());
            if (e.dynamic()) rb->activate(true);  // moved from outside: a sleeping body wakes
        }
        if (e.dynamic())
            impl_->world.updateSingleAabb(e.object.get());
        else
            impl_->placeStill(*e.object);
    }
    impl_->syncedStamp = stamp;
}

// ---------------------------------------------------------------- the fixed step

void PhysicsWorld::physicsStep(float fixedDelta) {
    Impl& w = *impl_;
    ++counts_.steps;
    // Order matters: moves made by game code go in before the step, and event handlers run last,
    // when poses and event lists are complete.
    syncTransforms();
    w.snapshotVelocities();
    // With 0 substeps Bullet takes fixedDelta as one variable step, so each call advances the
    // simulation once and leaves no time over for later.
    w.world.stepSimulation(fixedDelta, 0, fixedDelta);
    w.writeBackBodies();
    syncTransforms();  // colliders carried by moving bodies
    w.collectTriggers();
    counts_.triggerTests += w.triggers.size();
    w.collectContacts();
    w.dispatch();
}

// Contacts report the velocities the bodies met with, not what the solver left.
void PhysicsWorld::Impl::snapshotVelocities() {
    for (auto& e : entries) {
        btRigidBody* rb = e->dynamic() && e->object ? btRigidBody::upcast(e->object.get()) : nullptr;
        e->linearBefore = rb ? rb->getLinearVelocity() : btVector3(0, 0, 0);
        e->angularBefore = rb ? rb->getAngularVelocity() : btVector3(0, 0, 0);
    }
}

// Awake dynamic bodies drive their objects; parents first, so a child body's pose is not moved
// again by its parent's write. A sleeping body has not moved.
void PhysicsWorld::Impl::writeBackBodies() {
    writeOrder.clear();
    for (auto& e : entries) {
        if (!e->dynamic() || !e->object || !e->object->isActive()) continue;
        int depth = 0;
        for (SceneObject* p = e->collider->object().parent(); p; p = p->parent()) ++depth;
        writeOrder.emplace_back(depth, e.get());
    }
    std::sort(writeOrder.begin(), writeOrder.end(), [](auto& a, auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->id < b.second->id;
    });
    for (auto& [depth, e] : writeOrder) {
        const btTransform& xf = e->object->getWorldTransform();
        Quat q = sq(xf.getRotation());
        // The reverse of shapeTransform: origin (5, 2, 0), scale 2 and centre (0, 1, 0) without
        // rotation give (5, 0, 0) back.
        Vec3 p = sv(xf.getOrigin()) - q * scale(e->collider->center(), e->scale);
        Transform& t = e->collider->transform();
        t.setPosition(p);
        t.setRotation(q);
        // Read back rather than taken from p and q: going through a parent can round the values,
        // and syncTransforms compares them exactly.
        e->pos = t.position();
        e->rot = t.rotation();
        e->syncedAt = Transform::changeCount();  // the simulation's own pose: nothing to push back
    }
}

// A trigger that stays put pairs only with movable colliders: when none of the layers it admits
// has one whose bounds reach it, its shape test would find nothing and is skipped.
bool PhysicsWorld::Impl::moverMayTouch(const PhysicsEntry& t) const {
    btVector3 lo, hi;
    t.object->getCollisionShape()->getAabb(t.object->getWorldTransform(), lo, hi);
    for (uint32_t bits = t.collider->triggerLayers & moverLayers; bits; bits &= bits - 1) {
        for (const PhysicsEntry* m : moversByLayer[static_cast<size_t>(__builtin_ctz(bits))]) {
            const btBroadphaseProxy* h = m->object->getBroadphaseHandle();
            if (h && TestAabbAgainstAabb2(lo, hi, h->m_aabbMin, h->m_aabbMax)) return true;
        }
    }
    return false;
}

// Trigger pairs of this step against the last: exits, enters and stays, in delivery order.
void PhysicsWorld::Impl::collectTriggers() {
    triggers.clear();
    for (auto& list : moversByLayer) list.clear();
    moverLayers = 0;
    for (auto& e : entries) {
        if (!e->object) continue;
        if (e->collider->isTrigger()) triggers.push_back(e.get());
        if (e->movable()) {
            uint32_t bit = layerBit(e->collider->object().layer());
            if (!bit) continue;
            moversByLayer[static_cast<size_t>(__builtin_ctz(bit))].push_back(e.get());
            moverLayers |= bit;
        }
    }
    std::sort(triggers.begin(), triggers.end(), [](auto* a, auto* b) { return a->id < b->id; });
    nextPairs.clear();
    for (PhysicsEntry* t : triggers) {
        if (!t->movable() && !moverMayTouch(*t)) continue;
        // Pairs that can never count are dropped before the shape test.
        auto accept = [t](const PhysicsEntry* e) {
            return e && e->object && (t->movable() || e->movable()) &&
                   &e->collider->object() != &t->collider->object() && admits(*t->collider, *e->collider);
        };
        OverlapCollector<decltype(accept)> cb(accept, overlaps);
        cb.self = t->object.get();
        world.contactTest(t->object.get(), cb);
        for (PhysicsEntry* o : overlaps) {
            Collider& a = *t->collider;
            Collider& b = *o->collider;
            if (&a.object() == &b.object() || !(t->movable() || o->movable()) || isIgnored(a, b)) continue;
            bool tFirst = !b.isTrigger() || t->id < o->id;
            TriggerPair p;
            p.key = pairKey(a, b);
            p.first = tFirst ? &a : &b;
            p.second = tFirst ? &b : &a;
            p.firstId = tFirst ? t->id : o->id;
            p.secondId = tFirst ? o->id : t->id;
            nextPairs.push_back(p);
        }
    }
    // One pair per key: the first found (both triggers of a pair find it).
    stableSort(nextPairs.begin(), nextPairs.end(), [](auto& x, auto& y) { return x.key < y.key; });
    nextPairs.erase(
        std::unique(nextPairs.begin(), nextPairs.end(), [](auto& x, auto& y) { return x.key == y.key; }),
        nextPairs.end());
    for (TriggerPair& p : nextPairs)
        if (const TriggerPair* old = findPair(p.key)) p.announced = old->announced;

    triggerEvents.clear();
    size_t j = 0;
    for (const TriggerPair& p : triggerPairs) {
        while (j < nextPairs.size() && nextPairs[j].key < p.key) ++j;
        bool stays = j < nextPairs.size() && nextPairs[j].key == p.key;
        if (!stays && p.announced)
            triggerEvents.push_back({TriggerEvent::Exit, p.key, p.first, p.second, p.firstId, p.secondId});
    }
    for (const TriggerPair& p : nextPairs) {
        bool known = p.announced;  // announced implies it was in the last step's pairs
        triggerEvents.push_back({known ? TriggerEvent::Stay : TriggerEvent::Enter, p.key, p.first, p.second,
                                 p.firstId, p.secondId});
    }
    triggerPairs.swap(nextPairs);
    stableSort(triggerEvents.begin(), triggerEvents.end(), [](const TriggerEvent& x, const TriggerEvent& y) {
        if (x.kind != y.kind) return x.kind < y.kind;
        uint64_t xl = std::min(x.a, x.b), yl = std::min(y.a, y.b);
        if (xl != yl) return xl < yl;
        return std::max(x.a, x.b) < std::max(y.a, y.b);
    });
}

// Pairs that started touching in this step (at least one side dynamic, neither a trigger).
void PhysicsWorld::Impl::collectContacts() {
    contacts.clear();
    nextTouching.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        PhysicsEntry* ea = entryOf(m->getBody0());
        PhysicsEntry* eb = entryOf(m->getBody1());
        if (!ea || !eb || ea->collider->isTrigger() || eb->collider->isTrigger()) continue;
        if (!(ea->dynamic() || eb->dynamic()) || &ea->collider->object() == &eb->collider->object()) continue;
        // -1 means no point is close enough. Bullet keeps points that have drifted slightly apart,
        // so gaps up to 0.001 still count as touching and larger ones do not.
        int deepest = -1;
        for (int k = 0; k < m->getNumContacts(); ++k)
            if (m->getContactPoint(k).getDistance() <= 0.001f &&
                (deepest < 0 ||
                 m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance()))
                deepest = k;
        if (deepest < 0 || isIgnored(*ea->collider, *eb->collider)) continue;
        PairKey key = pairKey(*ea->collider, *eb->collider);
        nextTouching.push_back(key);
        // Already in contact after the last step, so this is no start; the key was noted above to
        // keep the pair known.
        if (std::binary_search(touching.begin(), touching.end(), key)) continue;
        if (ea->id > eb->id) std::swap(ea, eb);
        const btManifoldPoint& cp = m->getContactPoint(deepest);
        // Asked again after the swap, since Bullet's normal points from body 1 to body 0. If ea is
        // body 1, a normal of (0, 1, 0) turns into (0, -1, 0) to point from b to a.
        bool aIsBody0 = entryOf(m->getBody0()) == ea;
        btVector3 nOnA = aIsBody0 ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;  // from b towards a
        btVector3 point = (cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f;
        auto velAt = [&](PhysicsEntry* e) {
            auto* rb = btRigidBody::upcast(e->object.get());
            if (!rb) return btVector3(0, 0, 0);
            // Spin adds to the speed at the point: angular (0, 0, 2) with an arm of (1, 0, 0) adds
            // (0, 2, 0). The arm is measured after the step, the velocities before it.
            return e->linearBefore + e->angularBefore.cross(point - rb->getCenterOfMassPosition());
        };
        btVector3 rel = velAt(ea) - velAt(eb);
        ContactEvent ev;
        ev.key = key;
        ev.a = ea->collider;
        ev.b = eb->collider;
        ev.ida = ea->id;
        ev.idb = eb->id;
        ev.ca = {ea->collider, eb->collider, eb->collider->attachedRigidBody(), sv(point), sv(nOnA), sv(rel)};
        ev.cb = {eb->collider, ea->collider, ea->collider->attachedRigidBody(),
                 sv(point),    sv(-nOnA),    sv(-rel)};
        contacts.push_back(ev);
    }
    // Sorted and unique because the next step runs a binary search on this list.
    std::sort(nextTouching.begin(), nextTouching.end());
    nextTouching.erase(std::unique(nextTouching.begin(), nextTouching.end()), nextTouching.end());
    touching.swap(nextTouching);
    // One start per pair (the first manifold of it), then in join order.
    stableSort(contacts.begin(), contacts.end(), [](auto& x, auto& y) { return x.key < y.key; });
    contacts.erase(
        std::unique(contacts.begin(), contacts.end(), [](auto& x, auto& y) { return x.key == y.key; }),
        contacts.end());
    std::sort(contacts.begin(), contacts.end(),
              [](auto& x, auto& y) { return x.ida != y.ida ? x.ida < y.ida : x.idb < y.idb; });
}

// Trigger steps, then contact starts. A step may end pairs (a collider disabled or destroyed):
// those exits are delivered when the step returns.
void PhysicsWorld::Impl::dispatch() {
    dispatching = true;
    for (TriggerEvent& ev : triggerEvents) {
        Collider* a = ev.first.get();
        Collider* b = ev.second.get();
        if (!a || !b) continue;
        if (ev.kind == TriggerEvent::Exit) {
            // An ended pair has already left triggerPairs in collectTriggers, so it is delivered
            // without a lookup, and a removal in the meantime cannot queue it again.
            deliverExit(a, b);
        } else {
            TriggerPair* pair = findPair(ev.key);
            if (!pair) continue;  // a side left the world earlier in this step
            if (ev.kind == TriggerEvent::Enter) {
                // Set before the handlers run: if one of them disables a side, removeCollider
                // finds the pair announced and queues its exit. That removal also erases the pair,
                // so the pointer is not used afterwards.
                pair->announced = true;
                deliver(a, [&](Component& c) { c.onTriggerEnter(*b); });
                deliver(b, [&](Component& c) { c.onTriggerEnter(*a); });
            } else {
                deliver(a, [&](Component& c) { c.onTriggerStay(*b); });
                deliver(b, [&](Component& c) { c.onTriggerStay(*a); });
            }
        }
        // Exits caused by this event arrive before the next event.
        drainExits();
    }
    for (ContactEvent& ev : contacts) {
        Collider* a = ev.a.get();
        Collider* b = ev.b.get();
        // A trigger or earlier contact handler may have disabled a side; then the contact is not
        // reported to either.
        if (!a || !b || !a->inWorld() || !b->inWorld()) continue;
        deliver(a, [&](Component& c) { c.onContactStart(ev.ca); });
        deliver(b, [&](Component& c) { c.onContactStart(ev.cb); });
        drainExits();
    }
    dispatching = false;
}

// ---------------------------------------------------------------- queries

namespace {

RaycastHit toHit(const HitList::Hit& h, float length) {
    RaycastHit r;
    r.collider = h.entry->collider;
    r.rigidBody = r.collider->attachedRigidBody();
    r.point = sv(h.point);
    btVector3 n = h.normal;
    if (n.length2() > 1e-12f) n.normalize();
    r.normal = sv(n);
    r.distance = h.fraction * length;
    return r;
}

constexpr size_t kSplitRayColliders = 2048;

// The direction need not have unit length, but one shorter than 1e-6 is refused as too short to
// give a direction. An infinite maxDistance is accepted and cut to the limit, which callers then
// use to turn fractions into distances.
bool validCast(Vec3 origin, Vec3 direction, float& maxDistance) {
    if (!finite(origin) || !finite(direction) || direction.sqrMagnitude() < 1e-12f) return false;
    if (!(maxDistance > 0)) return false;  // also NaN
    maxDistance = std::min(maxDistance, PhysicsWorld::kMaxQueryDistance);
    return true;
}

}  // namespace

// Leaves the hits, nearest first, in w.rayHits; false for an invalid cast. `maxDistance` comes
// back cut to the longest query.
static bool castRay(PhysicsWorld::Impl& w, Vec3 origin, Vec3 direction, float& maxDistance, uint32_t mask,
                    TriggerQuery triggers, bool closestOnly) {
    w.rayHits.hits.clear();
    if (!validCast(origin, direction, maxDistance)) return false;
    Vec3 dir = direction.normalized();
    RayCollector cb(w.rayHits);
    cb.filter = {mask, triggers == TriggerQuery::Include};
    cb.closestOnly = closestOnly;
    cb.from = bt(origin);
    cb.to = bt(origin + dir * maxDistance);
    PrimitiveRayWalk walk(cb.from, cb.to, cb);
    w.broadphase.rayTest(cb.from, cb.to, walk);
    cb.list.sortByFraction();
    return true;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                uint32_t layerMask, TriggerQuery triggers) {
    ++counts_.rays;
    syncTransforms();
    if (!validCast(origin, direction, maxDistance)) return std::nullopt;
    // The broadphase tests every collider along the whole ray: in a crowded world a long ray is
    // cast in two pieces, the far one only when the near one hits nothing. The far piece can only
    // start inside a collider the ray started in (entering one is a hit), skipped either way.
    Vec3 dir = direction.normalized();
    float nearPiece =
        impl_->entries.size() >= kSplitRayColliders ? std::min(maxDistance, 16.0f) : maxDistance;
    // With 2048 or more colliders and a distance of 100 the pieces are 0 to 16 and 16 to 100. A
    // hit at half of the far piece is 42 along it, and adding from gives 58. A ray of 16 or less
    // ends after one round.
    for (float from = 0, to = nearPiece; from < maxDistance; from = to, to = maxDistance) {
        float length = to - from;
        if (castRay(*impl_, origin + dir * from, dir, length, layerMask, triggers, true) &&
            !impl_->rayHits.hits.empty()) {
            RaycastHit hit = toHit(impl_->rayHits.hits.front(), length);
            hit.distance += from;
            return hit;
        }
    }
    return std::nullopt;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, TriggerQuery triggers) {
    ++counts_.rays;
    syncTransforms();
    std::vector<RaycastHit> out;
    if (!castRay(*impl_, origin, direction, maxDistance, layerMask, triggers, false)) return out;
    out.reserve(impl_->rayHits.hits.size());
    // castRay has cut maxDistance to the length actually cast, which is what the fractions refer
    // to.
    for (auto& h : impl_->rayHits.hits) out.push_back(toHit(h, maxDistance));
    return out;
}

namespace {

// Leaves the hits, nearest first, in w.rayHits; false for an invalid cast. `maxDistance` comes
// back cut to the longest query.
template <class Accept>
bool sweep(PhysicsWorld::Impl& w, const btConvexShape& shape, Vec3 origin, Vec3 direction, float& maxDistance,
           Accept accept, bool facingOnly, Quat rotation = Quat{}) {
    w.rayHits.hits.clear();
    if (!validCast(origin, direction, maxDistance)) return false;
    Vec3 dir = direction.normalized();
    SweepCollector<Accept> cb(std::move(accept), w.rayHits);
    cb.direction = bt(dir);
    cb.facingOnly = facingOnly;
    btTransform from(bt(rotation), bt(origin));
    btTransform to(bt(rotation), bt(origin + dir * maxDistance));
    w.world.convexSweepTest(&shape, from, to, cb, 0);
    cb.list.sortByFraction();
    return true;
}

std::optional<RaycastHit> nearestHit(PhysicsWorld::Impl& w, float length) {
    if (w.rayHits.hits.empty()) return std::nullopt;
    return toHit(w.rayHits.hits.front(), length);
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance, uint32_t layerMask,
                                                    TriggerQuery triggers) {
    ++counts_.sweeps;
    syncTransforms();
    std::vector<RaycastHit> out;
    if (!(radius > 0) || !std::isfinite(radius)) return out;
    btSphereShape shape(radius);
    QueryFilter f{layerMask, triggers == TriggerQuery::Include};
    if (!sweep(
            *impl_, shape, origin, direction, maxDistance, [f](const PhysicsEntry* e) { return f.accept(e); },
            false))
        return out;
    out.reserve(impl_->rayHits.hits.size());
    // The distance is how far the sphere's centre travels: a radius of 1 towards a wall 10 away
    // reports 9.
    for (auto& h : impl_->rayHits.hits) out.push_back(toHit(h, maxDistance));
    return out;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, uint32_t layerMask,
                                                   TriggerQuery triggers) {
    ++counts_.sweeps;
    syncTransforms();
    if (!(radius > 0) || !std::isfinite(radius)) return std::nullopt;
    btSphereShape shape(radius);
    QueryFilter f{layerMask, triggers == TriggerQuery::Include};
    if (!sweep(
            *impl_, shape, origin, direction, maxDistance, [f](const PhysicsEntry* e) { return f.accept(e); },
            false))
        return std::nullopt;
    return nearestHit(*impl_, maxDistance);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                   TriggerQuery triggers) {
    ++counts_.overlaps;
    syncTransforms();
    std::vector<Collider*> out;
    if (!finite(center) || !(radius > 0) || !std::isfinite(radius)) return out;
    btSphereShape shape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
    QueryFilter f{layerMask, triggers == TriggerQuery::Include};
    auto accept = [f](const PhysicsEntry* e) { return f.accept(e); };
    OverlapCollector<decltype(accept)> cb(accept, impl_->overlaps);
    cb.self = &probe;
    impl_->world.contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (PhysicsEntry* e : cb.found) out.push_back(e->collider);
    return out;
}

std::optional<RaycastHit> PhysicsWorld::sweepCapsule(const Collider& self, Vec3 center, float radius,
                                                     float height, Vec3 direction, float distance,
                                                     uint32_t mask) {
    ++counts_.sweeps;
    syncTransforms();
    if (!(radius > 0)) return std::nullopt;
    // The total height is turned into the distance between cap centres, as in makeShape; without a
    // rotation the capsule stands along world y.
    btCapsuleShape shape(radius, std::max(0.0f, height - 2 * radius));
    Impl& w = *impl_;
    auto accept = [&self, &w, mask](const PhysicsEntry* e) {
        // Triggers and dynamic bodies do not stop the sweep; static and kinematic colliders can.
        if (!e || !e->object || e->collider == &self || e->collider->isTrigger() || e->dynamic())
            return false;
        if (!(mask & layerBit(e->collider->object().layer()))) return false;
        return !w.isIgnored(self, *e->collider);
    };
    // The last argument turns facingOnly on, so a capsule resting on the floor can slide along it
    // without being stopped at distance 0.
    if (!sweep(w, shape, center, direction, distance, accept, true)) return std::nullopt;
    return nearestHit(w, distance);
}

}  // namespace salvo
