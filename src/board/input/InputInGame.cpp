#include "board/input/InputInGame.h"

#include "board/input/BoundingBox.h"
#include "board/input/MoveBoundingBox.h"
#include "board/input/RotateLevel2.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "tiles/adtile/AdTile.h"

namespace Tavimo::Runtime {

void InputInGame::OnCreate() {
    MonoSubscriber::OnCreate();
    cam = Engine::World::Camera::Main();
}

Engine::World::Camera* InputInGame::Cam() {
    if (!cam) {
        cam = Engine::World::Camera::Main();
    }
    return cam.Get();
}

bool InputInGame::OnSignal(const LevelSignal&) {
    // A stack held when a new level begins goes back, as on a pause: left held, it would count as moving for good.
    EndInput();
    return true;
}

void InputInGame::EndInput() {
    if (mouseInput) {
        std::exchange(mouseInput, nullptr)->Revert();
    }
    pointerId = -1;
}

void InputInGame::OnPointerDown(const Engine::UI::PointerData& pointer) {
    if (mouseInput) {
        return;
    }
    Engine::World::Camera* camera = Cam();
    if (!camera) {
        return;
    }
    // A tall stack in a spawn box stands in front of the board's lower edge: the finger takes the stack it touches,
    // not a closed ad tile behind it.
    if (BoundingBox* box = MoveBoundingBox::Is(*camera, pointer.position)) {
        pickupAudio.Play();
        Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Selection();
        OnClickBox();
        mouseInput = &MoveBoundingBox::Create(*camera, *box, fallSfx);
    } else if (AdTileEntity* adTile = AdTileEntity::ClosedAt(pointer.position)) {
        adTile->Unlock();
        return;
    } else if (RotateLevel2::Is(*camera, pointer.position)) {
        mouseInput = &RotateLevel2::Create(*camera);
    }
    if (mouseInput) {
        pointerId = pointer.id;
        pointerPosition = pointer.position;
        mouseInput->OnMouseDown(pointer.position);
    }
}

void InputInGame::OnBeginDrag(const Engine::UI::PointerData& pointer) {
    OnDrag(pointer);
}

void InputInGame::OnDrag(const Engine::UI::PointerData& pointer) {
    if (pointer.id == pointerId) {
        pointerPosition = pointer.position;
    }
}

void InputInGame::OnEndDrag(const Engine::UI::PointerData& pointer) {
    OnDrag(pointer);
}

void InputInGame::OnPointerUp(const Engine::UI::PointerData& pointer) {
    if (!mouseInput || pointer.id != pointerId) {
        return;
    }
    pointerPosition = pointer.position;
    IMouseInput* ending = std::exchange(mouseInput, nullptr);
    pointerId = -1;
    ending->OnUpdate(pointerPosition);
    ending->OnMouseUp(pointerPosition);
}

void InputInGame::OnUpdate() {
    if (mouseInput) {
        mouseInput->OnUpdate(pointerPosition);
    }
}

void InputInGame::OnPause(bool paused) {
    if (paused && mouseInput) {
        EndInput();
    }
}

}  // namespace Tavimo::Runtime
