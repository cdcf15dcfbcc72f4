#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"

#include <functional>
#include <memory>
#include <vector>

/// Chains of optional screens that run before a level-end transition: each step says whether it applies and calls
/// back when it is done; after the last one the caller's own end action runs. Chains are scene data.
namespace Tavimo::Runtime {

/// Something to run, which calls `onCompleted` (when given) once it is done.
class IAction : public virtual Engine::Record {
public:
    virtual void Invoke(std::function<void()> onCompleted) = 0;

    DESCRIBE(IAction, (), ())
};

/// An optional step of a chain; asked just before it would run.
class ISubAction : public IAction {
public:
    virtual bool Available() = 0;

    DESCRIBE(ISubAction, (), ())
};

class IActionSequence : public virtual Engine::Record {
public:
    virtual void RegistryEndAction(std::shared_ptr<IAction> endAction) = 0;
    virtual void InvokeSequence() = 0;

    DESCRIBE(IActionSequence, (), ())
};

/// What the level-end buttons hand their transition to. Callers rely on `onCompleted` being run once the chain ends.
class IActionInvoker : public virtual Engine::Record {
public:
    virtual void Invoke(std::function<void()> onCompleted) = 0;

    DESCRIBE(IActionInvoker, (), ())
};

/// A callback as an action.
class SimpleAction : public IAction {
public:
    SimpleAction() = default;
    explicit SimpleAction(std::function<void()> action) : Action(std::move(action)) {}
    void Invoke(std::function<void()> onCompleted) override;

    std::function<void()> Action;
};

/// The steps that are available, one after another, then the end action. One chain runs at a time: a second
/// `InvokeSequence` while a step waits starts over and the first chain's step, when it calls back, continues the
/// new one. A step that never calls back ends the chain there.
class ActionSequence : public IActionSequence {
public:
    void RegistryEndAction(std::shared_ptr<IAction> endAction) override;
    void InvokeSequence() override;

    std::vector<std::shared_ptr<ISubAction>> subActions;

private:
    void Next();

    std::shared_ptr<IAction> endAction;
    int id = -1;

    DESCRIBE(ActionSequence, (), (subActions))
};

/// Wraps `action` and makes it the sequence's end action.
void RegistryEndAction(IActionSequence& sequence, std::function<void()> action);

/// Runs its sequence with the caller's continuation as end action.
class ActionSequenceInvoker : public IActionInvoker {
public:
    ActionSequenceInvoker() : actionSequence(std::make_shared<ActionSequence>()) {}
    void Invoke(std::function<void()> onCompleted) override;

    std::shared_ptr<IActionSequence> actionSequence;

    DESCRIBE(ActionSequenceInvoker, (), (actionSequence))
};

/// Completes at once, whatever its sequence holds.
class SimpleActionInvoker : public IActionInvoker {
public:
    SimpleActionInvoker() : actionSequence(std::make_shared<ActionSequence>()) {}
    void Invoke(std::function<void()> onCompleted) override;

    std::shared_ptr<IActionSequence> actionSequence;

    DESCRIBE(SimpleActionInvoker, (), (actionSequence))
};

/// The popup chain run at a level-end transition, as scenes and popups name it: it hands the continuation to the
/// invoker it holds (by default an empty `ActionSequenceInvoker`). An empty holder still runs the continuation, so a
/// transition never stalls on missing data.
class OutGameSceneSequence : public IActionInvoker {
public:
    OutGameSceneSequence() : invoker(std::make_shared<ActionSequenceInvoker>()) {}
    void Invoke(std::function<void()> onCompleted) override;

    std::shared_ptr<IActionInvoker> invoker;

    DESCRIBE(OutGameSceneSequence, (), (invoker))
};

/// Registers the chain records by name.
void RegisterActionSequences();

}  // namespace Tavimo::Runtime
