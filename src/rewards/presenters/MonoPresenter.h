#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "rewards/presenters/IPresenter.h"
#include "rewards/presenters/RewardPool.h"

#include <memory>
#include <string>

/// The component base of a reward view for kind `T`: placing and releasing are done here; a subclass shows the
/// reward, writes its text and flies.
template <class T>
class MonoPresenter : public Engine::Component, public IPresenterOf<T> {
public:
    using IPresenterOf<T>::SetupInfo;

    Engine::Transform& Transform() const override { return GetTransform(); }

    void Present(Engine::Transform& parent, bool isShow) override {
        GetObject().SetActive(isShow);
        GetObject().SetParent(&parent.GetObject(), true);
        GetTransform().SetLocalPosition({0, 0, 0});
    }

    void Present(Engine::Transform& parent, Engine::Vector3 localPos, bool isShow, float scale) override {
        Present(parent, isShow);
        GetTransform().SetLocalScale({scale, scale, scale});
        GetTransform().SetLocalPosition(localPos);
    }

    void Release() override {
        GetObject().SetActive(false);
        if (PresentPool* pool = PresentPool::Instance()) {
            pool->Release(*this, typeid(T));
        }
    }

    void Release(IRewardPool* pool) override { ReleaseView<Engine::Record, IPresenter>(*this, *this, pool, typeid(T)); }
};
