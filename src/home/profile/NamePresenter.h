#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "rewards/presenters/RewardAttribute.h"

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime::UI::ProfilePresent {

/// Writes a name in one name style on a name part's own label. The label stays where it is, so the name keeps the
/// label's place, size, anchors and alignment in whatever layout holds it.
class INamePresenter {
public:
    virtual ~INamePresenter() = default;
    virtual void SetName(Engine::UI::Label& label, const std::string& name) const = 0;
};

/// The normal style: its colour, with an outline.
class NormalNamePresenter : public Engine::Component, public INamePresenter {
public:
    void SetName(Engine::UI::Label& label, const std::string& name) const override;

protected:
    Engine::Color color = Engine::Color::Hex(0xFFFFFF);
    Engine::Color outline = Engine::Color::Hex(0x27306B);
    float outlineWidth = 5;

    DESCRIBE(NormalNamePresenter, (), (color, outline, outlineWidth))
};

/// The golden style of the season pass.
class GoldenNamePresenter : public NormalNamePresenter {
public:
    GoldenNamePresenter() {
        color = Engine::Color::Hex(0xFFD84A);
        outline = Engine::Color::Hex(0x8A4A00);
    }

    DESCRIBE(GoldenNamePresenter, (NormalNamePresenter), ())
};

/// Presenters of name styles, found by the style's data kind.
class INamePool {
public:
    virtual ~INamePool() = default;
    /// The presenter for names of style kind `kind`; none when the pool has no presenter for it.
    virtual const INamePresenter* Get(std::type_index kind) const = 0;
};

/// A pool whose presenters (objects named in `presenters`, each with one presenter) answer the style kinds that the
/// table of `TAtt` gives them.
template <class TAtt>
class NamePool : public Engine::Component, public INamePool {
public:
    const INamePresenter* Get(std::type_index kind) const override {
        const auto target = RewardAttribute<TAtt>::Target(kind);
        if (!target) {
            return nullptr;
        }
        for (const auto& object : presenters) {
            for (size_t i = 0; object && i < object->ComponentCount(); ++i) {
                const Engine::Component& component = object->ComponentAt(i);
                if (std::type_index(typeid(component)) == *target) {
                    return dynamic_cast<const INamePresenter*>(&component);
                }
            }
        }
        return nullptr;
    }

private:
    std::vector<Engine::Ref<Engine::Object>> presenters;

    DESCRIBE(NamePool, (), (presenters))
};

/// A pool family with one reachable instance, the newest.
template <class TAtt, class T>
class MonoNamePool : public NamePool<TAtt> {
public:
    static T* Instance() { return instance.Get(); }

protected:
    void OnCreate() override { instance = Engine::Ref<T>(static_cast<T*>(this)); }

private:
    static inline Engine::Ref<T> instance;
};

/// Which pool a name part takes its presenters from.
class INamePoolStrategy : public Engine::Record {
public:
    /// None while no such pool is in the scene.
    virtual const INamePool* Pool() const = 0;

    DESCRIBE(INamePoolStrategy, (), ())
};

}  // namespace Tavimo::Runtime::UI::ProfilePresent
