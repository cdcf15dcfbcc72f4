#pragma once

#include "framework/sdk/sequences/Enumerator.h"

namespace Veltra::VeltraCore::Scripts::Inits {

/// One step of the SDK's start-up. The start-up runs each step's routine to its end, one advance a frame, before the
/// next step begins. Steps are listed with `VGenerics::Add<IVInit, Step>()` in the order they run.
class IVInit {
public:
    virtual ~IVInit() = default;
    virtual Utils::Sequences::Core::Enumerator Init() = 0;
};

}  // namespace Veltra::VeltraCore::Scripts::Inits
