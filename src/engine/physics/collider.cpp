/*
 * Keeps the physics world informed of collider edits and lifecycle, and turns colliders into
 * world-space triangles. A setter stores its value and calls shapeChanged, which asks the world
 * for a rebuild only while entry_ links the collider to it; values set earlier are picked up when
 * onEnable registers the collider. The triangle methods append to buffers that may already hold
 * other shapes, so indices are offset by the vertices already there.
 */
#include "engine/physics/collider.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_world.hpp"

namespace salvo {

void Collider::setTrigger(bool on) {
    // Setting the same value again costs nothing; a real change rebuilds, because the trigger flag
    // is baked into the Bullet object's collision flags.
    if (trigger_ == on) return;
    trigger_ = on;
    shapeChanged();
}

void Collider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (entry_)
        if (auto* w = engine().findSubsystem<PhysicsWorld>()) w->rebuild(*this);
}

void Collider::onEnable() {
    engine().subsystem<PhysicsWorld>().addCollider(*this);
}

void Collider::onDisable() {
    // The world is looked up, not assumed: with the subsystem absent there is nothing to leave.
    if (auto* w = engine().findSubsystem<PhysicsWorld>()) w->removeCollider(*this);
}

void Collider::onDestroy() {
    if (auto* w = engine().findSubsystem<PhysicsWorld>()) w->colliderDestroyed(*this);
}

namespace {

// Corners of a local box, as 12 triangles with outward (counter-clockwise from outside) winding.
void appendBox(const Transform& t, Vec3 center, Vec3 size, std::vector<Vec3>& verts, std::vector<int>& idx) {
    int base = static_cast<int>(verts.size());
    Vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Each bit of the corner number picks the sign on one axis: corner 5 has bits 1 and 4, so
        // it is (+h.x, -h.y, +h.z).
        Vec3 c{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        verts.push_back(t.transformPoint(center + c));
    }
    // Faces by corner bits (x = 1, y = 2, z = 4); each quad a, b, c, d goes round the face.
    static const int quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                    {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (auto& q : quads) {
        // Quad 0, 4, 6, 2 becomes triangles 0, 4, 6 and 0, 6, 2, which keep the quad's winding.
        idx.insert(idx.end(), {base + q[0], base + q[1], base + q[2]});
        idx.insert(idx.end(), {base + q[0], base + q[2], base + q[3]});
    }
}

}  // namespace

void Collider::appendWorldTriangles(std::vector<Vec3>& verts, std::vector<int>& idx) const {
    Vec3 size;
    switch (shape()) {
        case Shape::Box:
            size = static_cast<const BoxCollider*>(this)->size();
            break;
        case Shape::Sphere: {
            float d = 2 * static_cast<const SphereCollider*>(this)->radius();
            size = {d, d, d};
            break;
        }
        case Shape::Capsule: {
            auto* c = static_cast<const CapsuleCollider*>(this);
            // A capsule is no shorter than its two caps: radius 0.5 and height 0.6 give a box 1
            // high, not 0.6.
            size = {2 * c->radius(), std::max(c->height(), 2 * c->radius()), 2 * c->radius()};
            break;
        }
        case Shape::Mesh:
            return;
    }
    appendBox(transform(), center(), size, verts, idx);
}

void BoxCollider::setSize(Vec3 s) {
    size_ = s;
    shapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    int n = static_cast<int>(vertices.size());
    size_t bad = 0;
    if (indices.size() % 3 != 0) {
        logError("mesh collider on '" + object().name() + "': " + std::to_string(indices.size()) +
                 " indices is not a whole number of triangles; the last partial triangle is dropped");
        // Seven indices become six, so the loop below can read whole triples.
        indices.resize(indices.size() - indices.size() % 3);
    }
    std::vector<int> kept;
    kept.reserve(indices.size());
    for (size_t i = 0; i < indices.size(); i += 3) {
        bool ok = true;
        for (size_t k = 0; k < 3; ++k) ok = ok && indices[i + k] >= 0 && indices[i + k] < n;
        if (ok) {
            // Vertices of dropped triangles stay in the list, so the kept indices need no
            // renumbering.
            kept.insert(kept.end(), indices.begin() + static_cast<long>(i),
                        indices.begin() + static_cast<long>(i) + 3);
        } else {
            ++bad;
        }
    }
    if (bad)
        logError("mesh collider on '" + object().name() + "': " + std::to_string(bad) +
                 " triangle(s) index past the " + std::to_string(n) + " vertices and are dropped");
    vertices_ = std::move(vertices);
    indices_ = std::move(kept);
    shapeChanged();
}

void MeshCollider::setConvex(bool on) {
    convex_ = on;
    shapeChanged();
}

void MeshCollider::appendWorldTriangles(std::vector<Vec3>& verts, std::vector<int>& idx) const {
    int base = static_cast<int>(verts.size());
    for (Vec3 v : vertices_) verts.push_back(transform().transformPoint(v));
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        // For a = (0, 0, 0), b = (1, 0, 0), c = (0, 0, 1) the cross product is (0, -1, 0), so b
        // and c trade places; a vertical face has y = 0 and keeps its order.
        int a = base + indices_[i], b = base + indices_[i + 1], c = base + indices_[i + 2];
        // Winding is free: a face turned downwards is turned up, so a floor authored either way walks.
        if (cross(verts[b] - verts[a], verts[c] - verts[a]).y < 0) std::swap(b, c);
        idx.insert(idx.end(), {a, b, c});
    }
}

}  // namespace salvo
