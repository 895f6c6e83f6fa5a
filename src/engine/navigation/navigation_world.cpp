/*
 * Builds a navigation mesh from the scene's static colliders with Recast, or loads a baked one,
 * and answers Detour queries on it. build() gathers the geometry, hashes it into a key that names
 * the bake, and falls back to the full build when that bake cannot be used; both ways end in
 * loadMesh() and placeAgents(). Impl owns the mesh and its query, and the query doubles as the
 * sign that a mesh is ready. meshGeneration ties each agent's kept polygons to the mesh they came
 * from. afterFrameStep() then moves the registered agents.
 */
#include "engine/navigation/navigation_world.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/navigation/navigation_internal.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace salvo {

namespace {
// Search nodes for one query. A search that runs out of them returns the way to the best polygon
// it reached, which path() treats as partial.
constexpr int kMaxNodes = 4096;
// Set on walkable polygons in buildMeshData() and required by the query filter; a polygon without
// it is invisible to every search.
constexpr unsigned short kWalkFlag = 1;
// A target that has moved this far since its path was searched for may now be nearer by another
// way into its polygon (a large one, a room, say): it is searched for again.
constexpr float kSearchAgainPast = 1.0f;

// Frees a Recast object on whichever return buildMeshData() takes. Not copyable, since two owners
// would free it twice.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p = nullptr;
    explicit Owned(T* t) : p(t) {}
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};
}  // namespace

NavigationWorld::Impl::~Impl() {
    reset();
}

void NavigationWorld::Impl::reset() {
    // Raised so that corridors kept from the old mesh no longer match; their polygon refs mean
    // nothing in another one.
    ++meshGeneration;
    // The query points into the mesh, so it goes first. Both calls accept null.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
}

dtPolyRef NavigationWorld::Impl::nearest(Vec3 p, Vec3 halfExtents, Vec3& out) const {
    if (!query) return 0;
    dtPolyRef ref = 0;
    float pt[3];
    float c[3] = {p.x, p.y, p.z};
    float e[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // An empty search box still counts as success and only leaves `ref` at 0, hence the second
    // test. `out` is written only when a polygon is found.
    if (dtStatusFailed(query->findNearestPoly(c, e, &filter, &ref, pt)) || !ref) return 0;
    out = {pt[0], pt[1], pt[2]};
    return ref;
}

dtPolyRef NavigationWorld::Impl::nearestWidening(Vec3 p, float agentHeight, Vec3& out) const {
    // Near first, then further out: a target beside an obstacle snaps to its own side.
    for (float r : {2.0f, 8.0f, 32.0f}) {
        // With agentHeight 2 the half heights of the three boxes are 4, 4 and 16: never under two
        // agent heights, so a point well above the floor still finds it.
        if (dtPolyRef ref = nearest(p, {r, std::max(agentHeight * 2, r * 0.5f), r}, out)) return ref;
    }
    return 0;
}

namespace {
// Where startRef lies on the kept polygons, from the agent's last known one on; -1 when off them.
int onCorridor(const NavigationCorridor& c, dtPolyRef startRef) {
    // Polygons before `first` are not matched, so an agent that has gone back to one of them gets
    // a new search.
    for (int i = c.first; i < c.count; ++i)
        if (c.polys[i] == startRef) return i;
    return -1;
}
}  // namespace

void NavigationWorld::Impl::path(dtPolyRef startRef, Vec3 start, Vec3 target, float agentHeight,
                                 std::vector<Vec3>& corners, NavigationCorridor* kept) const {
    corners.clear();
    Vec3 end;
    dtPolyRef endRef = nearestWidening(target, agentHeight, end);
    // Returning with `corners` empty is how callers learn that there is no way.
    if (!query || !startRef || !endRef) {
        if (kept) kept->drop();
        return;
    }
    const float s[3] = {start.x, start.y, start.z};
    // The corners through `polys` into `corners`; false when they cannot be straightened.
    auto straighten = [&](const dtPolyRef* polys, int count, bool partial) {
        float t[3] = {end.x, end.y, end.z};
        if (partial) {
            // Unreachable target: end at the point of the last reachable polygon nearest to it.
            float closest[3];
            if (dtStatusSucceed(query->closestPointOnPoly(polys[count - 1], t, closest, nullptr)))
                std::copy(closest, closest + 3, t);
        }
        float straight[kMaxPathPolys * 3];
        int n = 0;
        if (dtStatusFailed(
                query->findStraightPath(s, t, polys, count, straight, nullptr, nullptr, &n, kMaxPathPolys)))
            return false;
        // Room for the longest path at once: an agent's later paths reuse it.
        if (corners.capacity() < static_cast<size_t>(n)) corners.reserve(kMaxPathPolys);
        for (int i = 0; i < n; ++i)
            corners.push_back({straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]});
        return true;
    };
    // searchedEnd stays at the point of the last full search, so small moves add up: a target
    // going 0.4 at a time in one direction is straightened to twice, and searched for on the third
    // move, at 1.2. Partial corridors are not reused.
    if (kept && kept->count > 0 && kept->mesh == meshGeneration && !kept->partial &&
        kept->polys[kept->count - 1] == endRef && distance(end, kept->searchedEnd) <= kSearchAgainPast) {
        if (int at = onCorridor(*kept, startRef); at >= 0) {
            kept->first = at;
            if (straighten(kept->polys + at, kept->count - at, false)) return;
            corners.clear();
        }
    }
    dtPolyRef local[kMaxPathPolys];
    dtPolyRef* polys = kept ? kept->polys : local;
    // The search writes straight into the kept polygons, so the corridor is emptied first; a
    // failed search or straightening then leaves it marked as holding nothing.
    if (kept) kept->drop();
    int count = 0;
    const float t[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(query->findPath(startRef, endRef, s, t, &filter, polys, &count, kMaxPathPolys)) ||
        count == 0)
        return;
    // When the target cannot be reached, findPath() ends at the polygon nearest to it, and a path
    // longer than kMaxPathPolys is cut short. Both show as a last polygon other than endRef.
    bool partial = polys[count - 1] != endRef;
    if (!straighten(polys, count, partial)) return;
    // Recorded only once the corners are found. `first` is already 0 from drop(), as the new
    // corridor begins at the agent's polygon.
    if (kept) {
        kept->count = count;
        kept->partial = partial;
        kept->mesh = meshGeneration;
        kept->searchedEnd = end;
    }
}

NavigationWorld::NavigationWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    impl_->filter.setIncludeFlags(kWalkFlag);
    impl_->filter.setExcludeFlags(0);
}

NavigationWorld::~NavigationWorld() = default;

bool NavigationWorld::hasMesh() const {
    return impl_->query != nullptr;
}

void NavigationWorld::clear() {
    impl_->reset();
    // Old polygon refs must not reach the next mesh. The agents keep corners_ and target_, from
    // which placeAgents() knows whose path to find again.
    for (auto& a : agents_)
        if (a) a->polygon_ = 0;
}

int NavigationWorld::polygonCount() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh* m = impl_->mesh;
    int total = 0;
    // The tile array can have unused slots; those have no header.
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) total += t->header->polyCount;
    return total;
}

void NavigationWorld::sceneLoaded() {
    build();
}

namespace {

navbake::Geometry gatherGeometry(Engine& engine, const NavMeshConfig& s) {
    std::vector<Vec3> verts;
    navbake::Geometry g;
    // Colliders are added in the order findAll() gives them and the key hashes the arrays as they
    // stand, so another order means another key and another bake file.
    for (Collider* c : engine.findAll<Collider>()) {
        // The mesh is not updated as things move, so bodies with a RigidBody stay out of it along
        // with triggers and disabled colliders.
        if (!c->navigationStatic || !c->isActiveAndEnabled() || c->isTrigger() ||
            c->getComponent<RigidBody>())
            continue;
        if (!(s.layerMask & layerBit(c->object().layer()))) continue;
        c->appendWorldTriangles(verts, g.tris);
    }
    g.verts.reserve(verts.size() * 3);
    // Flattened in the same order, so the vertex indices in g.tris still hold.
    for (Vec3 p : verts) g.verts.insert(g.verts.end(), {p.x, p.y, p.z});
    return g;
}

// The result of a build: `data`, which the caller must free or hand on, or a failed step, or
// nothing walkable. The last two leave `data` null.
struct MeshData {
    unsigned char* data = nullptr;  // from the path finder's allocator
    int size = 0;
    std::string failedAt;  // set when building failed
    bool nothingWalkable = false;
};

// Runs the geometry through the mesh builder: the slow part of a load without a bake.
MeshData buildMeshData(const navbake::Geometry& g, const NavMeshConfig& s) {
    MeshData out;
    const float* v = g.verts.data();
    const int nv = static_cast<int>(g.verts.size() / 3);
    const int nt = static_cast<int>(g.tris.size() / 3);

    rcConfig cfg{};
    // The lower bounds keep the divisions below valid when a cell setting is zero or negative.
    cfg.cs = std::max(0.01f, s.cellSize);
    cfg.ch = std::max(0.01f, s.cellHeight);
    cfg.walkableSlopeAngle = s.maxSlope;
    // Rounded against the agent: height and radius up, climb down. With cells 0.2 wide and 0.15
    // high, a height of 2 becomes 14 cells, a climb of 0.4 becomes 2 and a radius of 0.5 becomes
    // 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are in cells, so they change with cellSize: at 0.25, 64 cells cover 4 square
    // units and 400 cover 25. Isolated regions under the first size are dropped; those under the
    // second are merged with a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour takes no more than 6 vertices a polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    // The bounds fit the vertices exactly, then the bottom is lowered. With ch 0.2 and the lowest
    // vertex at 0 it becomes -0.198; a floor at 0 is then 0.99 cells up, rounds to 1 and comes out
    // at 0.002.
    rcCalcBounds(v, nv, cfg.bmin, cfg.bmax);
    // Span tops round up to whole cells above bmin: with bmin a hair above the cell grid, a floor
    // at a whole number of cells (y 0, say) stays at its height instead of a cell above it.
    cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch - cfg.ch + 0.01f * cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    auto fail = [&](const char* what) {
        out.failedAt = what;
        return out;
    };
    Owned<rcHeightfield, rcFreeHeightField> hf(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *hf.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");
    // All start at 0, unwalkable, because rcMarkWalkableTriangles() only writes the triangles that
    // are flat enough.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v, nv, g.tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, v, nv, g.tris.data(), areas.data(), nt, *hf.p, cfg.walkableClimb))
        return fail("rasterizing");
    // This filter can make spans walkable, such as low kerbs, while the next two only take that
    // away. Run after them, it could bring back spans they had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf.p);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf.p);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf.p);
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf.p, *chf.p))
        return fail("the compact height field");
    // Shrinking the walkable area by the radius lets later queries treat the agent as a point: a
    // path along a polygon's edge still clears the wall.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p)) return fail("eroding by the agent radius");
    // rcBuildRegions() grows its regions from this field, so it has to come first.
    if (!rcBuildDistanceField(&ctx, *chf.p)) return fail("the distance field");
    if (!rcBuildRegions(&ctx, *chf.p, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
    Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset.p))
        return fail("contours");
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *cset.p, cfg.maxVertsPerPoly, *pmesh.p)) return fail("polygons");
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh.p))
        return fail("the detail mesh");
    // Tested before dtCreateNavMeshData(), which would fail on an empty mesh, so that a scene with
    // no floor for the agent is reported apart from a failed build.
    if (pmesh.p->npolys == 0) {
        out.nothingWalkable = true;
        return out;
    }
    // rcBuildPolyMesh() leaves the flags at 0, which the query filter would reject.
    for (int i = 0; i < pmesh.p->npolys; ++i)
        pmesh.p->flags[i] = pmesh.p->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh.p->verts;
    params.vertCount = pmesh.p->nverts;
    params.polys = pmesh.p->polys;
    params.polyAreas = pmesh.p->areas;
    params.polyFlags = pmesh.p->flags;
    params.polyCount = pmesh.p->npolys;
    params.nvp = pmesh.p->nvp;
    params.detailMeshes = dmesh.p->meshes;
    params.detailVerts = dmesh.p->verts;
    params.detailVertsCount = dmesh.p->nverts;
    params.detailTris = dmesh.p->tris;
    params.detailTriCount = dmesh.p->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, pmesh.p->bmin);
    rcVcopy(params.bmax, pmesh.p->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size))
        return fail("the mesh data (too many vertices for one tile?)");
    return out;
}

}  // namespace

// Gathers and hashes the geometry on every call, so the path is that of the colliders as they are
// now, which need not be those of the loaded mesh.
std::filesystem::path NavigationWorld::bakePath() const {
    if (bakeFolder.empty()) return {};
    return navbake::fileFor(bakeFolder, navbake::key(gatherGeometry(engine_, settings), settings));
}

bool NavigationWorld::build() {
    // The old mesh goes first, so any failure below leaves hasMesh() false instead of a mesh from
    // another layout.
    clear();
    fromBake_ = false;
    const NavMeshConfig& s = settings;
    navbake::Geometry geometry = gatherGeometry(engine_, s);
    const std::string scene = engine_.activeSceneName();
    if (geometry.tris.empty()) {
        // A scene without agents (the menus) needs no mesh: nothing to say.
        if (std::any_of(agents_.begin(), agents_.end(), [](const auto& a) { return static_cast<bool>(a); }))
            logWarning("navigation mesh: no navigation-static colliders in scene '" + scene +
                       "'; agents will stand still");
        return false;
    }
    uint64_t key = bakeFolder.empty() ? 0 : navbake::key(geometry, s);
    if (!bakeFolder.empty()) {
        std::filesystem::path file = navbake::fileFor(bakeFolder, key);
        std::string why;
        int size = 0;
        // A bake that reads well but does not load falls through to the full build, as a missing
        // one does.
        if (unsigned char* data = navbake::load(file, key, size, why)) {
            if (loadMesh(data, size)) {
                fromBake_ = true;
                placeAgents();
                return true;
            }
            why = "the baked data does not load";
        }
        // When bakes are being written, a missing or stale one is expected and not worth a line.
        if (!writeBakes)
            logInfo("navigation mesh: " + why + " for scene '" + scene + "' (" + file.string() +
                    "); building it at load");
    }
    MeshData built = buildMeshData(geometry, s);
    if (!built.failedAt.empty()) {
        logError("navigation mesh: building failed at " + built.failedAt + " for scene '" + scene + "'");
        return false;
    }
    if (built.nothingWalkable) {
        logWarning("navigation mesh: nothing walkable in scene '" + scene + "' for agents of radius " +
                   std::to_string(s.agentRadius) + " and height " + std::to_string(s.agentHeight) +
                   "; agents will stand still");
        return false;
    }
    // Saved before loadMesh(), which takes the buffer over and frees it on failure. A failed save
    // is logged, but the mesh is still used.
    if (writeBakes && !bakeFolder.empty()) {
        std::string why;
        std::filesystem::path file = navbake::fileFor(bakeFolder, key);
        if (!navbake::save(file, key, built.data, built.size, why))
            logError("navigation mesh: cannot write the bake " + file.string() + ": " + why);
    }
    if (!loadMesh(built.data, built.size)) {
        logError("navigation mesh: building failed at loading the mesh for scene '" + scene + "'");
        return false;
    }
    placeAgents();
    return true;
}

// Takes the data (freed with the mesh, or here on failure).
bool NavigationWorld::loadMesh(unsigned char* data, int size) {
    impl_->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the buffer once init() succeeds. So it is freed by hand
    // only in this branch; in the next one reset() frees it with the mesh.
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        impl_->reset();
        return false;
    }
    impl_->query = dtAllocNavMeshQuery();
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh, kMaxNodes))) {
        impl_->reset();
        return false;
    }
    ++impl_->meshGeneration;
    return true;
}

void NavigationWorld::placeAgents() {
    for (auto& a : agents_) {
        NavigationAgent* agent = a.get();
        if (!agent) continue;
        agent->place(*this, agent->transform().position());
        // Covers destinations that waited for a mesh and paths found on the previous one.
        if (agent->pending_ || agent->hasPath()) agent->computePath(*this);
    }
}

std::optional<Vec3> NavigationWorld::nearestPoint(Vec3 p, float searchDistance) const {
    Vec3 out;
    float r = std::max(0.01f, searchDistance);
    if (!impl_->nearest(p, {r, r, r}, out)) return std::nullopt;
    // The search box reaches further at its corners than `r`: with r 1, a point 0.8 away on both x
    // and z lies inside it but at distance 1.13, and is turned down here.
    if (distance(out, p) > r) return std::nullopt;
    return out;
}

// Keeps no corridor, so each call is a full search. Empty when there is no mesh or no way.
std::vector<Vec3> NavigationWorld::findPath(Vec3 from, Vec3 to) const {
    Vec3 start;
    dtPolyRef ref = impl_->nearestWidening(from, settings.agentHeight, start);
    std::vector<Vec3> corners;
    if (ref) impl_->path(ref, start, to, settings.agentHeight, corners);
    return corners;
}

void NavigationWorld::addAgent(NavigationAgent& a) {
    // Drops refs to agents that are gone, and this agent's own if present, so it is listed once
    // and steps last.
    agents_.erase(
        std::remove_if(agents_.begin(), agents_.end(), [&](auto& r) { return !r || r.get() == &a; }),
        agents_.end());
    agents_.emplace_back(&a);
}

void NavigationWorld::removeAgent(NavigationAgent& a) {
    agents_.erase(
        std::remove_if(agents_.begin(), agents_.end(), [&](auto& r) { return !r || r.get() == &a; }),
        agents_.end());
}

void NavigationWorld::afterFrameStep() {
    float dt = engine_.time().deltaTime();
    // A time scale of 0 gives no dt, which holds the agents and keeps step() from dividing by
    // zero.
    if (dt <= 0 || !hasMesh()) return;
    // Walks a copy, so agents added or removed during a step do not disturb the loop.
    stepping_.assign(agents_.begin(), agents_.end());
    for (auto& r : stepping_) {
        NavigationAgent* a = r.get();
        // An earlier agent's step may have disabled or destroyed this one after the copy was made,
        // so its state is read just before its turn.
        if (a && a->isActiveAndEnabled() && !a->isDestroyPending()) a->step(*this, dt);
    }
}

}  // namespace salvo
