#pragma once

#include "framework/popups/PopUp.h"

#include <string>
#include <string_view>

namespace Brackwell::Runtime {

/// The popup classes that data may name, as a button that opens "the popup of class X" does: each maps its
/// registered name to the registry's `PopUp::GetDefault<T>`, so both reach the one cached instance.
class PopUpKinds {
public:
    using Getter = IPopUp* (*)(bool defaultActiveWhenInitialized);

    template <PopUpClass T>
    static void Add(std::string name) {
        Add(std::move(name), [](bool active) -> IPopUp* { return PopUp::GetDefault<T>(active); });
    }
    static void Add(std::string name, Getter getter);
    /// The popup of the class registered as `name`; null for an unknown name or a popup that cannot be built.
    static IPopUp* Get(std::string_view name, bool defaultActiveWhenInitialized);
    static bool Has(std::string_view name);
};

}  // namespace Brackwell::Runtime
