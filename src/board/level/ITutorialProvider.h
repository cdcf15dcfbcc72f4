#pragma once

#include <string>

namespace Tavimo::Runtime {

class DummyTutorialProvider;

/// Where features hand the key of a first-time explanation: a new tile kind, a booster that becomes available.
class ITutorialProvider {
public:
    using DefaultService = DummyTutorialProvider;

    virtual ~ITutorialProvider() = default;
    virtual void QueueShowTutorial(const std::string& tutorialKey) = 0;
};

/// Outside a level scene explanations are not kept.
class DummyTutorialProvider : public ITutorialProvider {
public:
    void QueueShowTutorial(const std::string&) override {}
};

}  // namespace Tavimo::Runtime
