#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/serialization/Wrapper.h"

#include <functional>
#include <vector>

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime {

/// An offer icon of the home screen that can tell whether its offer is available.
class IButtonAvailable {
public:
    virtual ~IButtonAvailable() = default;
    virtual Engine::Transform& Transform() = 0;
    /// Answers through one of the two, now or later.
    virtual void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) = 0;
    virtual bool Available() const = 0;
};

/// The home screen's column of offer icons: only those whose offer is available show, up to a limit. The count is
/// tested before each question, so one icon more than `maxIconNum` can show.
class PackIconList : public Engine::Component {
public:
    void Initialize();

protected:
    void OnEnable() override { Initialize(); }

private:
    std::vector<InterfaceWrapper::Runtime::Wrapper<IButtonAvailable>> packList;
    int maxIconNum = 5;

    DESCRIBE(PackIconList, (), (packList, maxIconNum))
};

}  // namespace Tavimo::Runtime
