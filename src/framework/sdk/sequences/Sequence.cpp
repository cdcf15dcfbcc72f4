#include "framework/sdk/sequences/Sequence.h"

#include "framework/sdk/host/VGameObj.h"

#include <atomic>

namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Core {

namespace {

std::atomic<uint64_t> nextGuid = 1;

}  // namespace

Sequence::Sequence() : guid(nextGuid++) {}

bool Sequence::Done() {
    return Failed() || Enumerators().empty();
}

void Sequence::Cancel() {
    if (!Done()) {
        OnException(std::make_exception_ptr(SequenceCancelException()));
    }
}

bool Sequence::TryContinue() {
    if (!exception) {
        return false;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const SequenceCancelException&) {
        exception = nullptr;
        return true;
    } catch (...) {
        return false;
    }
}

Engine::Routine Sequence::Wait() {
    auto self = shared_from_this();
    while (!self->Done()) {
        co_await Engine::NextFrame();
    }
}

Engine::Routine Sequence::Run() {
    auto self = shared_from_this();
    while (self->MoveNext()) {
        co_await Engine::NextFrame();
    }
}

bool Sequence::MoveNext() {
    if (Done()) {
        return false;
    }
    auto& stack = Enumerators();
    std::shared_ptr<IEnumerator> top = stack.top();
    if (!top) {
        stack.pop();
        return true;
    }
    try {
        if (top->MoveNext()) {
            CheckCurrent(top->Current());
            return true;
        }
        if (auto* nested = dynamic_cast<Sequence*>(top.get()); nested && nested->Exception()) {
            OnException(nested->Exception());
        }
        stack.pop();
    } catch (...) {
        // The routine stays; having thrown, it reports its end at the next step.
        OnException(std::current_exception());
    }
    return true;
}

void Sequence::Reset() {
    enumerators.reset();
}

void Sequence::OnException(std::exception_ptr) {
    RecordException(std::make_exception_ptr(SequenceCancelException()));
}

std::stack<std::shared_ptr<IEnumerator>>& Sequence::Enumerators() {
    if (!enumerators) {
        enumerators.emplace();
        enumerators->push(Enumerator());
    }
    return *enumerators;
}

void Sequence::CheckCurrent(const std::any& value) {
    auto& stack = Enumerators();
    if (stack.size() == 1) {
        current = value;
    }
    if (const auto* nested = std::any_cast<std::shared_ptr<IEnumerator>>(&value)) {
        stack.push(*nested);
    } else if (const auto* wait = std::any_cast<Engine::Wait>(&value)) {
        stack.push(std::make_shared<YieldInstructionSequence>(*wait));
    }
}

namespace {

Engine::Routine AwaitOnce(Engine::Wait wait, std::shared_ptr<bool> flag) {
    co_await wait;
    *flag = true;
}

Core::Enumerator YieldNothing(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_yield nullptr;
    }
}

Core::Enumerator WaitForFlag(Engine::Wait wait, std::shared_ptr<bool> flag) {
    Services::GameObjs::VGameObj::Instance().StartRoutine(AwaitOnce(std::move(wait), flag));
    while (!*flag) {
        co_yield nullptr;
    }
}

}  // namespace

std::shared_ptr<IEnumerator> YieldInstructionSequence::Enumerator() {
    return std::make_shared<Core::Enumerator>(WaitForFlag(yieldInstruction, flag));
}

std::shared_ptr<IEnumerator> WaitForFrame::Enumerator() {
    return std::make_shared<Core::Enumerator>(YieldNothing(frames));
}

}  // namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Core
