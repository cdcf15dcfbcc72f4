#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"

/// Put on a popup whose screen should stand alone: while it is enabled, every `ShowHideControlled` object hides.
/// There is no count: with two such popups open, closing either shows the marked objects again.
class PopUpControlUI : public Engine::Component {
public:
    /// True when such a popup opens, false when one closes.
    static inline Engine::Notice<bool> OnHideUI;

protected:
    void OnEnable() override { OnHideUI(true); }
    void OnDisable() override { OnHideUI(false); }

    DESCRIBE(PopUpControlUI, (), ())
};

/// Marks an object that hides while a `PopUpControlUI` popup is open, and shows again when one closes.
class ShowHideControlled : public Engine::Component {
protected:
    void OnCreate() override;

    DESCRIBE(ShowHideControlled, (), ())
};
