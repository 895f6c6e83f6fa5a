#pragma once
// Colliders: the shapes of a scene object in the physics world. A collider registers with the
// PhysicsWorld when enabled and leaves it when disabled or destroyed, reading its object's
// transform (position, rotation, lossy scale), layer and tag.
//
// Trigger and contact steps go to every enabled component on an active object of the two
// colliders involved, in the order described in physics_world.hpp.
#include <vector>

#include "engine/component.hpp"
#include "engine/physics/physics_types.hpp"

namespace salvo {

class PhysicsWorld;
namespace detail {
struct PhysicsEntry;
}

class Collider : public Component {
  public:
    enum class Shape { Box, Sphere, Capsule, Mesh };

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    // Offset of the shape from the object's origin, in the object's local space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    // Part of the level geometry the navigation mesh is built from. Only solid colliders without
    // a rigid body count.
    bool navigationStatic = false;
    // For a trigger: the layers (bits, see layerBit) whose colliders it pairs with; every layer
    // by default. A collider on another layer neither enters nor stays, and one already inside
    // exits in the next step. When both sides are triggers, each must admit the other. Pairs
    // left out cost nothing in the step, so a trigger that reacts to one kind of object says so.
    uint32_t triggerLayers = kAllLayers;

    // The rigid body on this collider's own object that simulates it, if one is enabled.
    RigidBody* attachedRigidBody() const;
    // True while the collider is enabled in the physics world with a usable shape.
    bool inWorld() const;
    virtual Shape shape() const = 0;

    // The shape in world space as triangles for the navigation mesh builder: spheres and capsules
    // as their bounding boxes, mesh faces turned to face upwards when they point down.
    virtual void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

  protected:
    // A setter changed the shape: the world rebuilds it.
    void shapeChanged();

  private:
    friend class PhysicsWorld;
    friend class CharacterMover;
    friend struct detail::PhysicsEntry;
    detail::PhysicsEntry* entry_ = nullptr;
    bool trigger_ = false;
    bool movedByMover_ = false;  // a character mover moves it: counts as moving for trigger pairs
    Vec3 center_{};
};

class BoxCollider : public Collider {
  public:
    Shape shape() const override { return Shape::Box; }
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);

  private:
    Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
  public:
    Shape shape() const override { return Shape::Sphere; }
    float radius() const { return radius_; }
    void setRadius(float r);

  private:
    float radius_ = 0.5f;
};

// Upright along the object's y axis; height is the whole length, caps included.
class CapsuleCollider : public Collider {
  public:
    Shape shape() const override { return Shape::Capsule; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    void setRadius(float r);
    void setHeight(float h);

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

// A triangle mesh in the object's local space. Non-convex meshes are static geometry; a convex
// mesh uses the hull of its vertices and may be simulated by a rigid body.
class MeshCollider : public Collider {
  public:
    Shape shape() const override { return Shape::Mesh; }
    // Indices come in threes; an index outside `vertices` drops its triangle (with a log line).
    void setMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool convex() const { return convex_; }
    void setConvex(bool on);
    void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

  private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    bool convex_ = false;
};

}  // namespace salvo
