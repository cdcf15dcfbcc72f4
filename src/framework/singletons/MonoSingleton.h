#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pennick {

/// A scene component whose latest created instance is `Instance`. Destroying any instance empties `Instance`, even
/// while another lives: callers that may meet that case test for empty.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    static inline Engine::Ref<T> Instance;

protected:
    void OnCreate() override { Instance = Engine::Ref<T>(static_cast<T*>(this)); }
    void OnDestroy() override { Instance = nullptr; }
};

}  // namespace Pennick
