#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where an object is: position, rotation and scale relative to its parent, and their world values. Every object
/// has exactly one, as its first component; UI objects have the `RectTransform` kind.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    /// Each angle in [0, 360).
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The world scale, exact only while no ancestor is both rotated and unevenly scaled.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * RIGHT; }
    Vector3 Up() const { return Rotation() * UP; }
    Vector3 Forward() const { return Rotation() * FORWARD; }

    /// Kept until this transform or one above it moves.
    const Matrix& LocalToWorld() const { return worldKept ? world : WorkOutWorld(); }
    Matrix WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    Transform* Parent() const;
    void SetParent(Transform* parent, bool keepWorldPose = true);

    /// The matrix from this object's space to its parent's.
    virtual Matrix LocalMatrix() const;

protected:
    /// Says that this transform's place changed, and with it the world values of everything below it. A kind of
    /// transform that adds to what places it calls this when that changes.
    void Moved();
    /// Drops what a kind of transform keeps beside the world matrix, which depends only on it and on its ancestors;
    /// returns whether it kept anything.
    virtual bool Forget() { return false; }
    /// Called once the object has moved under another parent, or to another place among the same parent's children:
    /// `formerParent` is the parent it had (null for a scene root), the same as its parent now when only its place
    /// changed.
    virtual void Rehung(Object* /*formerParent*/) {}

private:
    friend class Object;

    const Matrix& WorkOutWorld() const;

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    // The world matrix, kept until this transform or one above it moves. A transform whose matrix is kept has its
    // ancestors' kept too, so a move marks a subtree only down to where it finds matrices already out of date.
    mutable Matrix world{1};
    mutable bool worldKept = false;
};

}  // namespace Engine
