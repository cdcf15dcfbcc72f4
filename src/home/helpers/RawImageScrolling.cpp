/*
 * Tiles the image once at creation, then shifts its offset each update: a speed of 1 and a 0.02
 * second frame add 0.02.
 */
#include "home/helpers/RawImageScrolling.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace Tavimo::Runtime {

void RawImageScrolling::OnCreate() {
    RawImage = GetComponent<Engine::UI::Image>();
    if (RawImage) {
        RawImage->SetType(Engine::UI::Image::Type::Tiled);
    }
}

void RawImageScrolling::OnUpdate() {
    if (RawImage) {
        RawImage->SetTileOffset(RawImage->TileOffset() + Speed * Engine::Time::Delta());
    }
}

}  // namespace Tavimo::Runtime
