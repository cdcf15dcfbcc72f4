#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"

#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Canvas;
}

namespace Tavimo::Runtime {

/// A city's remaining-brick labels, which show while the building screen is open.
class UICityLabels : public Engine::Component {
public:
    static constexpr float SHOW_SECONDS = 0.2f;
    static constexpr float HIDDEN_SCALE = 0.2f;

    Engine::Sequence DoShow();
    Engine::Sequence DoHide();

protected:
    void OnCreate() override;

private:
    /// Every label grows in, or shrinks away, together.
    Engine::Sequence ScaleAll(bool shown);

    bool defaultHide = true;
    std::vector<Engine::Ref<Engine::Transform>> buildingLabels;
    /// The object above each label that holds its canvas, parallel to `buildingLabels`.
    std::vector<Engine::Ref<Engine::Object>> labelsCanvas;
    bool isShow = false;

    DESCRIBE(UICityLabels, (), (defaultHide))
};

}  // namespace Tavimo::Runtime
