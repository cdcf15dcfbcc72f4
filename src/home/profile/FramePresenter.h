#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "home/profile/NamePresenter.h"
#include "home/profile/ProfileDataManager.h"
#include "rewards/presenters/IPresenter.h"
#include "rewards/presenters/RewardPool.h"

#include <string>
#include <typeinfo>

namespace Tavimo::Runtime::UI::ProfilePresent {

class IFramePresenter;
using IFramePool = IPoolOf<IFrameData, IFramePresenter>;

/// An avatar frame drawn in one frame style, laid into a frame part's container.
class IFramePresenter {
public:
    virtual ~IFramePresenter() = default;

    virtual Engine::UI::Image* Image() const = 0;
    virtual Engine::Transform& Transform() const = 0;
    /// Shows the picture `sprite`, filling `parent` at `scale` (in place, when no parent is given).
    virtual void SetImage(const std::string& sprite, Engine::UI::RectTransform* parent, float scale) = 0;
    /// What a frame of this presenter's kind sets up beyond its picture; another kind changes nothing.
    virtual void SetFrame(const IFrameData& frame) = 0;
    /// Hidden and, when a pool is given, back to it. Errors are swallowed.
    virtual void Release(IFramePool* pool) = 0;
};

/// A presenter for frames of kind `T`.
template <class T>
class IFramePresenterOf : public IFramePresenter {
public:
    using IFramePresenter::SetFrame;
    virtual void SetFrame(const T& frame) = 0;

    void SetFrame(const IFrameData& frame) override {
        if (const T* typed = dynamic_cast<const T*>(&frame)) {
            SetFrame(*typed);
        }
    }
};

/// Shows a frame's picture on an image of the presenter's own; the styles differ in the effects of their templates.
void ShowFrame(Engine::UI::Image* frame, Engine::Object& presenter, const std::string& sprite,
               Engine::UI::RectTransform* parent, float scale);

/// The component base of a frame presenter: `frame` is the image it draws the picture on.
template <class T>
class MonoFramePresenter : public Engine::Component, public IFramePresenterOf<T> {
public:
    using IFramePresenterOf<T>::SetFrame;

    Engine::UI::Image* Image() const override { return frame.Get(); }
    Engine::Transform& Transform() const override { return GetTransform(); }
    void SetImage(const std::string& sprite, Engine::UI::RectTransform* parent, float scale) override {
        ShowFrame(frame.Get(), GetObject(), sprite, parent, scale);
    }
    void SetFrame(const T& /*frame*/) override {}

    void Release(IFramePool* pool) override { ReleaseView<IFrameData, IFramePresenter>(*this, *this, pool, typeid(T)); }

protected:
    Engine::Ref<Engine::UI::Image> frame;

    DESCRIBE(MonoFramePresenter, (), (frame))
};

class NormalFramePresenter : public MonoFramePresenter<NormalFrameData> {
    DESCRIBE(NormalFramePresenter, (MonoFramePresenter<NormalFrameData>), ())
};

class ShinyFramePresenter : public MonoFramePresenter<ShinyFrameData> {
    DESCRIBE(ShinyFramePresenter, (MonoFramePresenter<ShinyFrameData>), ())
};

class RainbowFramePresenter : public MonoFramePresenter<RainbowFrameData> {
    DESCRIBE(RainbowFramePresenter, (MonoFramePresenter<RainbowFrameData>), ())
};

class HalloweenFramePresenter : public MonoFramePresenter<HalloweenFrameData> {
    DESCRIBE(HalloweenFramePresenter, (MonoFramePresenter<HalloweenFrameData>), ())
};

/// The table of the profile's frame presenters: which presenter draws which frame style.
struct FramePresenterAttribute {};

/// The frame presenters of every profile view, kept for the run (see `NormalFramePoolStrategy`).
class FrameProfilePool : public MonoRewardPool<IFrameData, IFramePresenter, FramePresenterAttribute, FrameProfilePool> {
    using Base = RewardPool<IFrameData, IFramePresenter, FramePresenterAttribute>;
    DESCRIBE(FrameProfilePool, (Base), ())
};

/// Which pool a frame part takes its presenters from.
class IFramePoolStrategy : public Engine::Record {
public:
    virtual IFramePool* Pool() const = 0;

    DESCRIBE(IFramePoolStrategy, (), ())
};

/// The profile's own pool, made from its template on first use and kept for the run.
class NormalFramePoolStrategy : public IFramePoolStrategy {
public:
    IFramePool* Pool() const override;

    DESCRIBE(NormalFramePoolStrategy, (IFramePoolStrategy), ())
};

void RegisterFramePresenters();

}  // namespace Tavimo::Runtime::UI::ProfilePresent
