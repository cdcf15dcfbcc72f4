/*
 * Works out world values from local ones by climbing the parents, and keeps the world matrix until
 * a move invalidates it. The local setters store a value and call `Moved` only when it differs;
 * `WorkOutWorld` refills the matrix on the next read. The world setters convert their input into
 * the parent's space and go through the local setters, so invalidation has one path.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <utility>

namespace Engine {

void Transform::SetLocalPosition(Vector3 position) {
    if (localPosition != position) {
        localPosition = position;
        Moved();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    const Quaternion normal = glm::normalize(rotation);
    if (localRotation != normal) {
        localRotation = normal;
        Moved();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (localScale != scale) {
        localScale = scale;
        Moved();
    }
}

void Transform::Moved() {
    // Both are cleared before the test, as either may hold something stale. Stopping early is
    // right because working out a child's matrix first keeps its parent's: where nothing is kept,
    // no matrix below is kept either.
    const bool keptWorld = std::exchange(worldKept, false);
    const bool keptOther = Forget();
    if (!keptWorld && !keptOther) {
        return;  // and nothing below it keeps anything that depends on it
    }
    const Object& object = GetObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        object.Child(i).GetTransform().Moved();
    }
}

Matrix Transform::LocalMatrix() const {
    // Read from right to left: scale, then rotate, then move.
    return glm::translate(Matrix(1), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Matrix(1), localScale);
}

const Matrix& Transform::WorkOutWorld() const {
    const Transform* parent = Parent();
    world = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldKept = true;
    return world;
}

Matrix Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vector3 Transform::Position() const {
    return Vector3(LocalToWorld()[3]);
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    // With an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
    const Vector3 local = parent ? Vector3(parent->WorldToLocal() * Vector4(position, 1)) : position;
    // A rect's matrix may add its anchor offset; remove what the matrix adds beyond the local position.
    const Vector3 offset = Vector3(LocalMatrix()[3]) - localPosition;
    SetLocalPosition(local - offset);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // Cancels the parent's rotation, since `Rotation` multiplies it back in front.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale : localScale;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return Vector3(LocalToWorld() * Vector4(point, 1));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Vector3(WorldToLocal() * Vector4(point, 1));
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    // Rotation only: position and scale don't affect a direction, so its length stays.
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return glm::inverse(Rotation()) * direction;
}

Transform* Transform::Parent() const {
    Engine::Object* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    GetObject().SetParent(parent ? &parent->GetObject() : nullptr, keepWorldPose);
}

}  // namespace Engine
