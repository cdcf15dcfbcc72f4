#pragma once

namespace Engine {
class Object;
}

namespace Brackwell::Runtime {

/// A popup: a component on the root of a window that opens over the current screen.
class IPopUp {
public:
    virtual ~IPopUp() = default;

    /// The popup's scene object: by default the object of the component that implements this. An implementer that
    /// is not a component throws, naming its type.
    virtual Engine::Object& GetGameObject() const;
};

/// Marks a popup that survives scene loads with its object and stays cached when a scene unloads.
class IPersistentPopup {
public:
    virtual ~IPersistentPopup() = default;
};

/// Marks a popup whose showing and hiding leave input alone.
class IIgnoreBlockInput {
public:
    virtual ~IIgnoreBlockInput() = default;
};

}  // namespace Brackwell::Runtime
