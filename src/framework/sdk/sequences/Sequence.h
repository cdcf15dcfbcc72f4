#pragma once

#include "engine/routines/Routine.h"
#include "framework/sdk/VSdkException.h"
#include "framework/sdk/sequences/Enumerator.h"

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <typeinfo>

namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Core {

class SequenceException : public Exceptions::VSdkException {
public:
    using VSdkException::VSdkException;
};

class SequenceCancelException : public SequenceException {
public:
    static constexpr const char* DEFAULT_MESSAGE = "Sequence stopped on request";

    SequenceCancelException() : SequenceException(DEFAULT_MESSAGE) {}
    using SequenceException::SequenceException;
};

/// A stepped routine that runs the routines it yields depth first (a nested one runs to its end before the one that
/// yielded it goes on), turns an engine wait into a nested step, and keeps track of failure and cancellation. Each
/// step moves one routine by one step or removes one that has ended. Main thread only; hold it in a `shared_ptr`.
///
/// An error in any nested step goes to `OnException`. The base records a cancellation for it, so `TryContinue` can
/// resume; a wrapper hands the error to its own handler instead.
class Sequence : public IEnumerator, public std::enable_shared_from_this<Sequence> {
public:
    Sequence();

    std::exception_ptr Exception() const { return exception; }
    bool Failed() const { return exception != nullptr; }
    /// Failed, or nothing left to run.
    bool Done();
    /// Stops a sequence that is not done.
    void Cancel();
    /// Clears a recorded cancellation so that the sequence goes on from where it stood; false for anything else.
    bool TryContinue();
    /// A routine that ends once the sequence is done.
    Engine::Routine Wait();
    /// Runs the sequence one step a frame, as a routine of the engine.
    Engine::Routine Run();

    bool MoveNext() override;
    /// The last value that the outermost routine yielded.
    const std::any& Current() const override { return current; }
    /// Starts again from a fresh `Enumerator()`.
    void Reset();

    bool operator==(const Sequence& other) const { return typeid(*this) == typeid(other) && guid == other.guid; }
    uint64_t Guid() const { return guid; }

protected:
    virtual std::shared_ptr<IEnumerator> Enumerator() = 0;
    virtual void OnException(std::exception_ptr error);
    /// Makes the sequence failed with `error`.
    void RecordException(std::exception_ptr error) { exception = std::move(error); }

private:
    std::stack<std::shared_ptr<IEnumerator>>& Enumerators();
    void CheckCurrent(const std::any& value);

    std::optional<std::stack<std::shared_ptr<IEnumerator>>> enumerators;
    std::any current;
    std::exception_ptr exception;
    uint64_t guid;
};

/// A sequence whose values are read as T.
template <class T>
class TypedSequence : public Sequence {
public:
    /// Throws the recorded failure; an empty value reads as a default T, and one of another type throws
    /// std::bad_any_cast.
    T TypedCurrent() const {
        if (Exception()) {
            std::rethrow_exception(Exception());
        }
        const std::any& value = Current();
        if constexpr (std::is_same_v<T, std::any>) {
            return value;
        }
        if (!value.has_value()) {
            return T{};
        }
        if constexpr (std::is_arithmetic_v<T>) {
            if (const auto* number = std::any_cast<int>(&value)) {
                return static_cast<T>(*number);
            }
            if (const auto* number = std::any_cast<int64_t>(&value)) {
                return static_cast<T>(*number);
            }
            if (const auto* number = std::any_cast<double>(&value)) {
                return static_cast<T>(*number);
            }
        }
        return std::any_cast<T>(value);
    }
    void Dispose() { Reset(); }
};

/// Runs a routine written elsewhere. With `ifDropOut`, an error goes to it and nothing is recorded, so the sequence
/// stays running; without, the base rule applies. After `Reset` the same routine goes on where it stood.
template <class T>
class SeqWrap : public TypedSequence<T> {
public:
    SeqWrap(Core::Enumerator enumerator, std::function<void(std::exception_ptr)> ifDropOut)
        : enumerator(std::make_shared<Core::Enumerator>(std::move(enumerator))), ifDropOut(std::move(ifDropOut)) {}

protected:
    std::shared_ptr<IEnumerator> Enumerator() override { return enumerator; }
    void OnException(std::exception_ptr error) override {
        if (ifDropOut) {
            ifDropOut(error);
        } else {
            Sequence::OnException(error);
        }
    }

private:
    std::shared_ptr<Core::Enumerator> enumerator;
    std::function<void(std::exception_ptr)> ifDropOut;
};

class SequenceWrap : public SeqWrap<std::any> {
public:
    using SeqWrap::SeqWrap;
};

/// Waits for an engine wait: a routine on the SDK host awaits it, and the sequence notices its end a step later at
/// the most.
class YieldInstructionSequence : public Sequence {
public:
    explicit YieldInstructionSequence(Engine::Wait yieldInstruction) : yieldInstruction(std::move(yieldInstruction)) {}

protected:
    std::shared_ptr<IEnumerator> Enumerator() override;

private:
    Engine::Wait yieldInstruction;
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

/// Yields nothing so many times, then ends.
class WaitForFrame : public Sequence {
public:
    explicit WaitForFrame(int frames) : frames(frames) {}

protected:
    std::shared_ptr<IEnumerator> Enumerator() override;

private:
    int frames;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Core
