#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class Image;
}

namespace Tavimo::Runtime {

/// Scrolls a repeating picture: the image on its object is tiled at the picture's own size, and the pattern moves
/// by `Speed` tiles a second of game time.
class RawImageScrolling : public Engine::Component {
public:
    void SetSpeed(float x, float y) { Speed = {x, y}; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Vector2 Speed{1, 1};
    Engine::Ref<Engine::UI::Image> RawImage;

    DESCRIBE(RawImageScrolling, (), (Speed))
};

}  // namespace Tavimo::Runtime
