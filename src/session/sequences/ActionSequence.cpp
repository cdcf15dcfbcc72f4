/*
 * Runs a chain of optional steps one at a time and then an end action, with control passing from
 * step to step through a callback. `ActionSequenceInvoker` registers the caller's continuation as
 * the end action and starts the chain, and `Next` moves the shared index on. Where there is no
 * sequence or invoker to run, the continuation is called directly.
 */
#include "session/sequences/ActionSequence.h"

namespace Tavimo::Runtime {

void SimpleAction::Invoke(std::function<void()> onCompleted) {
    if (Action) {
        Action();
    }
    if (onCompleted) {
        onCompleted();
    }
}

void ActionSequence::RegistryEndAction(std::shared_ptr<IAction> action) {
    endAction = std::move(action);
}

void ActionSequence::InvokeSequence() {
    id = -1;
    Next();
}

void ActionSequence::Next() {
    const int count = static_cast<int>(subActions.size());
    // Moves on before it tests, hence the start at -1. With three steps, the second unavailable,
    // successive calls stop at 0, 2 and 3, and 3 runs the end action.
    do {
        ++id;
    } while (id < count && !(subActions[id] && subActions[id]->Available()));
    if (id < count) {
        // The callback holds a bare `this`, so the sequence has to outlive a waiting step.
        subActions[id]->Invoke([this] { Next(); });
        return;
    }
    if (endAction) {
        endAction->Invoke({});
    }
}

void RegistryEndAction(IActionSequence& sequence, std::function<void()> action) {
    sequence.RegistryEndAction(std::make_shared<SimpleAction>(std::move(action)));
}

void ActionSequenceInvoker::Invoke(std::function<void()> onCompleted) {
    if (!actionSequence) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    // Must come first: with no available step, the end action runs inside `InvokeSequence`.
    RegistryEndAction(*actionSequence, std::move(onCompleted));
    actionSequence->InvokeSequence();
}

void SimpleActionInvoker::Invoke(std::function<void()> onCompleted) {
    if (onCompleted) {
        onCompleted();
    }
}

void OutGameSceneSequence::Invoke(std::function<void()> onCompleted) {
    if (invoker) {
        invoker->Invoke(std::move(onCompleted));
    } else if (onCompleted) {
        onCompleted();
    }
}

void RegisterActionSequences() {
    using Engine::Types;
    Types::Record<ActionSequence>("Tavimo.Runtime.ActionSequence");
    Types::Record<ActionSequenceInvoker>("Tavimo.Runtime.ActionSequenceInvoker");
    Types::Record<SimpleActionInvoker>("Tavimo.Runtime.SimpleActionInvoker");
    Types::Record<OutGameSceneSequence>("Tavimo.Runtime.OutGameSceneSequence");
}

}  // namespace Tavimo::Runtime
