#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/profile/ProfileDataManager.h"
#include "rewards/presenters/IPresenter.h"
#include "rewards/presenters/RewardPool.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tavimo::Runtime::UI::ProfilePresent {

/// Where a name lies in its container.
struct TextAnchor {
    Engine::UI::Label::Horizontal horizontal = Engine::UI::Label::Horizontal::Center;
    Engine::UI::Label::Vertical vertical = Engine::UI::Label::Vertical::Middle;

    bool operator==(const TextAnchor&) const = default;

    DESCRIBE(TextAnchor, (), (horizontal, vertical))
};

class INamePresenter;
using INamePool = IPoolOf<INameData, INamePresenter>;

/// A name written in one name style, on a label of its own that it lays into a name part's container.
class INamePresenter {
public:
    virtual ~INamePresenter() = default;

    virtual Engine::Transform& Transform() const = 0;
    /// Writes `profileName` at a size between `minSize` and `maxSize` that fits, filling `parent`, at `scale`.
    virtual void SetName(const std::string& profileName, int maxSize, int minSize, Engine::UI::RectTransform& parent,
                         float scale) = 0;
    virtual void SetAlignment(TextAnchor anchor) = 0;
    virtual void SetColor(Engine::Color color) = 0;
    virtual Engine::Color GetColor() const = 0;
    /// What a style of this presenter's kind sets up beyond the name; another kind changes nothing.
    virtual void SetName(const INameData& name) = 0;
    /// Hidden and, when a pool is given, back to it. Errors are swallowed.
    virtual void Release(INamePool* pool) = 0;
};

/// A presenter for name styles of kind `T`.
template <class T>
class INamePresenterOf : public INamePresenter {
public:
    using INamePresenter::SetName;
    virtual void SetName(const T& name) = 0;

    void SetName(const INameData& name) override {
        if (const T* typed = dynamic_cast<const T*>(&name)) {
            SetName(*typed);
        }
    }
};

/// The component base of a name presenter: `nameText` is the label it writes on, `rectTransform` its own rect.
template <class T>
class MonoNamePresenter : public Engine::Component, public INamePresenterOf<T> {
public:
    using INamePresenterOf<T>::SetName;

    Engine::Transform& Transform() const override { return GetTransform(); }

    void SetName(const std::string& profileName, int maxSize, int minSize, Engine::UI::RectTransform& parent,
                 float scale) override;
    void SetAlignment(TextAnchor anchor) override {
        if (nameText) {
            nameText->SetAlignment(anchor.horizontal, anchor.vertical);
        }
    }
    void SetColor(Engine::Color color) override {
        if (nameText) {
            nameText->SetColor(color);
        }
    }
    Engine::Color GetColor() const override { return nameText ? nameText->GetColor() : Engine::Color{}; }
    void SetName(const T& /*name*/) override {}

    void Release(INamePool* pool) override { ReleaseView<INameData, INamePresenter>(*this, *this, pool, typeid(T)); }

    Engine::UI::Label* NameText() const { return nameText.Get(); }

protected:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::Label> nameText;

    DESCRIBE(MonoNamePresenter, (), (rectTransform, nameText))
};

/// Lays a presenter's object into `parent`, filling it, at `scale`, and shows it. Frames and names are placed alike.
void PlaceInto(Engine::Object& presenter, Engine::UI::RectTransform& parent, float scale);

/// Clamps the label's size into the bounds and fits the text between them.
void FitName(Engine::UI::Label& label, const std::string& name, int maxSize, int minSize);

template <class T>
void MonoNamePresenter<T>::SetName(const std::string& profileName, int maxSize, int minSize,
                                   Engine::UI::RectTransform& parent, float scale) {
    if (nameText) {
        FitName(*nameText, profileName, maxSize, minSize);
    }
    PlaceInto(GetObject(), parent, scale);
}

/// The band that sweeps across a name, narrow enough at the default size and as wide for a larger one.
float ShineWidthFor(float defaultShinyWidth, int maxSize, float defaultMaxSize);

/// A name with a shine sweeping across it, whose band keeps its look at every size the name may take.
template <class T>
class ShinyNamePresenter : public MonoNamePresenter<T> {
public:
    using MonoNamePresenter<T>::SetName;

    void SetName(const std::string& profileName, int maxSize, int minSize, Engine::UI::RectTransform& parent,
                 float scale) override;

protected:
    Engine::Ref<Engine::UI::Shine> uiShiny;
    float defaultMaxSize = 45;
    float defaultShinyWidth = 0.18f;

    DESCRIBE(ShinyNamePresenter, (MonoNamePresenter<T>), (uiShiny, defaultMaxSize, defaultShinyWidth))
};

template <class T>
void ShinyNamePresenter<T>::SetName(const std::string& profileName, int maxSize, int minSize,
                                    Engine::UI::RectTransform& parent, float scale) {
    MonoNamePresenter<T>::SetName(profileName, maxSize, minSize, parent, scale);
    if (uiShiny) {
        uiShiny->SetWidth(ShineWidthFor(defaultShinyWidth, maxSize, defaultMaxSize));
    }
}

/// The normal style.
class NormalNamePresenter : public MonoNamePresenter<NormalNameData> {
    DESCRIBE(NormalNamePresenter, (MonoNamePresenter<NormalNameData>), ())
};

/// The golden style of the season pass. It keeps its own colour wherever it is shown.
class GoldenNamePresenter : public ShinyNamePresenter<GoldenNameData> {
public:
    void SetColor(Engine::Color /*color*/) override {}

    DESCRIBE(GoldenNamePresenter, (ShinyNamePresenter<GoldenNameData>), ())
};

/// The table of the profile's name presenters: which presenter writes which name style.
struct NamePresenterAttribute {};

/// The name presenters of every profile view, kept for the run (see `NormalNamePoolStrategy`).
class NameProfilePool : public MonoRewardPool<INameData, INamePresenter, NamePresenterAttribute, NameProfilePool> {
    using Base = RewardPool<INameData, INamePresenter, NamePresenterAttribute>;
    DESCRIBE(NameProfilePool, (Base), ())
};

/// Which pool a name part takes its presenters from.
class INamePoolStrategy : public Engine::Record {
public:
    /// None only where the pool cannot be had.
    virtual INamePool* Pool() const = 0;

    DESCRIBE(INamePoolStrategy, (), ())
};

/// The profile's own pool. It is made from its template on first use and kept for the run, so every screen that
/// shows a profile (home, level, popups, rows of lists) takes its presenters from the same pool.
class NormalNamePoolStrategy : public INamePoolStrategy {
public:
    INamePool* Pool() const override;

    DESCRIBE(NormalNamePoolStrategy, (INamePoolStrategy), ())
};

/// The newest pool of `T`, else one made from the template `key` and kept for the run; none when the template
/// holds no such pool.
template <class T>
T* KeptPool(std::string_view key) {
    if (T* pool = T::Instance()) {
        return pool;
    }
    Engine::Object& made = Engine::Templates::Instantiate(key);
    Engine::Scene::KeepAcrossLoads(made);
    return made.GetComponent<T>();
}

void RegisterNamePresenters();

}  // namespace Tavimo::Runtime::UI::ProfilePresent
