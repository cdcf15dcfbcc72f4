#pragma once

#include "engine/records/Json.h"

#include <string>

namespace Brackwell::Runtime {

/// The moment at which a transition plays. A transition carries exactly one; its tag is the value's name, as in
/// "ShowPopUp", and tags compare as exact text. Nothing plays `None`, `Awake` or `Enable`.
enum class PlayOn : int32_t {
    None = 0,
    Awake = 1,
    Enable = 2,
    ShowPopUp = 4,
    HidePopUp = 8,
    In = 16,
    Out = 32,
};
DESCRIBE_ENUM(PlayOn, None, Awake, Enable, ShowPopUp, HidePopUp, In, Out)

/// The tag of `playOn`: its name.
std::string TagOf(PlayOn playOn);

}  // namespace Brackwell::Runtime
