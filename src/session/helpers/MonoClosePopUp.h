#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/popups/IPopUp.h"

#include <functional>
#include <vector>

namespace Tavimo::Runtime {

/// Something inside a popup that tells when the popup closes.
class IActionClosePopUp {
public:
    virtual ~IActionClosePopUp() = default;
    /// `action` runs once, at the next closing.
    virtual void RegistryOnClosePopUp(std::function<void()> action) = 0;
};

/// Calls what was registered when its object is disabled, then forgets it: every callback runs once per closing.
class MonoClosePopUp : public Engine::Component, public Brackwell::Runtime::IPopUp, public IActionClosePopUp {
public:
    void RegistryOnClosePopUp(std::function<void()> action) override;

protected:
    void OnDisable() override;

private:
    std::vector<std::function<void()>> onClosePopUp;

    DESCRIBE(MonoClosePopUp, (), ())
};

}  // namespace Tavimo::Runtime
