#include "engine/routines/Routine.h"

#include "engine/scene/Component.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"
#include "platform/Workers.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Engine {
namespace RoutineDetail {

// Frame times are sums of floats; a wait that is due within this much has come due.
constexpr double TIME_TOLERANCE = 1e-6;

/// One started routine, from `StartRoutine` to its end.
struct Entry : std::enable_shared_from_this<Entry> {
    Routine::Handle outermost;
    std::coroutine_handle<> innermost;  // where it waits
    const Component* owner = nullptr;
    std::weak_ptr<const void> ownerAlive;
    const Object* object = nullptr;
    uint64_t deactivations = 0;

    Wait wait{Wait::Kind::NextFrame};
    uint64_t waitFrame = 0;
    double waitStart = 0;
    uint64_t waitSerial = 0;

    // Written on the main thread only. While `onPool`, a worker owns everything above and `ended`.
    bool running = false;
    bool onPool = false;
    bool stopped = false;
    uint64_t poolFrame = 0;

    bool ended = false;

    /// Ended and back on the main thread.
    bool Finished() const { return !onPool && ended; }
    bool OwnerGone() const { return ownerAlive.expired() || object->Deactivations() != deactivations; }
    bool Live() const { return !ended && !stopped && !OwnerGone(); }
};

namespace {

// Aligned as a word: mold lays out a lone one-byte thread-local block so that the loader cannot protect the pages
// after it ("cannot apply additional memory protection after relocation").
alignas(8) thread_local bool onWorker = false;

struct Scheduler {
    std::vector<std::shared_ptr<Entry>> entries;
    std::mutex returnedMutex;
    std::vector<std::shared_ptr<Entry>> returned;  // back from a worker, not yet seen by the main thread
};

Scheduler& TheScheduler() {
    // Never destroyed: workers may hand routines back while the process exits.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void DestroyFrame(Entry& entry) {
    entry.ended = true;
    if (Routine::Handle frame = std::exchange(entry.outermost, {})) {
        frame.destroy();
    }
}

double Now(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? Time::UnscaledElapsed() : Time::Elapsed();
}

void Stamp(Entry& entry, uint64_t frame) {
    entry.waitFrame = frame;
    entry.waitStart = Now(entry.wait.kind);
    ++entry.waitSerial;
}

// Called on the main thread whenever a step of the routine returns there.
void Settle(Entry& entry) {
    if (entry.onPool) {
        return;
    }
    if (entry.ended || entry.stopped || entry.OwnerGone()) {
        DestroyFrame(entry);
        return;
    }
    Stamp(entry, Time::Frame());
}

void Step(Entry& entry) {
    entry.running = true;
    entry.innermost.resume();
    entry.running = false;
    Settle(entry);
}

bool Due(const Entry& entry) {
    if (Time::Frame() <= entry.waitFrame) {
        return false;
    }
    switch (entry.wait.kind) {
    case Wait::Kind::NextFrame:
        return true;
    case Wait::Kind::EndOfFrame:
        return false;
    case Wait::Kind::Seconds:
    case Wait::Kind::RealSeconds:
        return Now(entry.wait.kind) - entry.waitStart >= entry.wait.seconds - TIME_TOLERANCE;
    case Wait::Kind::Until:
        return entry.wait.ready();
    }
    return false;
}

void TakeBackFromPool(Scheduler& scheduler) {
    std::vector<std::shared_ptr<Entry>> back;
    {
        const std::scoped_lock lock(scheduler.returnedMutex);
        back.swap(scheduler.returned);
    }
    for (const auto& entry : back) {
        entry->onPool = false;
        if (!entry->Live()) {
            DestroyFrame(*entry);
        } else {
            // Counted from the frame it left in, so that coming back takes one frame at the least.
            Stamp(*entry, entry->poolFrame);
        }
    }
}

void Sweep(Scheduler& scheduler) {
    std::erase_if(scheduler.entries, [](const auto& entry) { return entry->Finished(); });
}

void RunWaits() {
    Scheduler& scheduler = TheScheduler();
    TakeBackFromPool(scheduler);
    // Indexed over those present now: a routine may start others, which wait for a later frame anyway.
    const size_t count = scheduler.entries.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Entry> entry = scheduler.entries[i];
        if (entry->onPool || entry->ended) {
            continue;
        }
        if (!entry->Live()) {
            DestroyFrame(*entry);
            continue;
        }
        bool due = false;
        if (!Platform::Log::Guarded([&] { due = Due(*entry); })) {
            DestroyFrame(*entry);
            continue;
        }
        if (due) {
            Step(*entry);
        }
    }
    Sweep(scheduler);
}

void RunEndOfFrameWaits() {
    Scheduler& scheduler = TheScheduler();
    // Those that begin waiting for the end of the frame while these run wait for the next one.
    std::vector<std::pair<std::shared_ptr<Entry>, uint64_t>> due;
    for (const auto& entry : scheduler.entries) {
        if (!entry->onPool && !entry->ended && entry->wait.kind == Wait::Kind::EndOfFrame) {
            due.emplace_back(entry, entry->waitSerial);
        }
    }
    for (const auto& [entry, serial] : due) {
        if (entry->onPool || entry->ended || entry->waitSerial != serial) {
            continue;
        }
        if (entry->Live()) {
            Step(*entry);
        } else {
            DestroyFrame(*entry);
        }
    }
    Sweep(scheduler);
}

void Suspend(Routine::Handle routine, Wait wait) {
    Entry& entry = *routine.promise().entry;
    entry.innermost = routine;
    entry.wait = std::move(wait);
}

RoutineHandle Start(const Component& owner, Routine routine) {
    Routine::Handle frame = routine.Release();
    if (!frame) {
        return {};
    }
    if (owner.Destroyed() || !owner.GetObject().ActiveInHierarchy()) {
        Platform::Log::Error("a routine cannot start on the inactive object '{}'", owner.Name());
        frame.destroy();
        return {};
    }
    auto entry = std::make_shared<Entry>();
    entry->outermost = frame;
    entry->innermost = frame;
    entry->owner = &owner;
    entry->ownerAlive = owner.Token();
    entry->object = &owner.GetObject();
    entry->deactivations = owner.GetObject().Deactivations();
    frame.promise().entry = entry.get();
    TheScheduler().entries.push_back(entry);
    Step(*entry);
    return RoutineHandle(entry);
}

}  // namespace
}  // namespace RoutineDetail

using RoutineDetail::Entry;

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle routine) noexcept {
    promise_type& promise = routine.promise();
    if (promise.continuation) {
        return promise.continuation;
    }
    promise.entry->ended = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (continuation) {
        exception = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& thrown) {
        Platform::Log::Exception(thrown);
    } catch (...) {
        Platform::Log::Error("a routine threw something that is not an exception");
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle outer) {
    inner.promise().entry = outer.promise().entry;
    inner.promise().continuation = outer;
    return inner;
}

void Routine::Awaiter::await_resume() const {
    if (inner && inner.promise().exception) {
        std::rethrow_exception(inner.promise().exception);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void RoutineHandle::Stop() {
    const std::shared_ptr<Entry> alive = entry.lock();
    if (!alive || alive->Finished()) {
        return;
    }
    alive->stopped = true;
    if (!alive->running && !alive->onPool) {
        RoutineDetail::DestroyFrame(*alive);
    }
}

bool RoutineHandle::Running() const {
    const std::shared_ptr<Entry> alive = entry.lock();
    if (!alive || alive->stopped || alive->ownerAlive.expired()) {
        return false;
    }
    if (alive->onPool) {
        return true;
    }
    return !alive->ended && alive->object->Deactivations() == alive->deactivations;
}

bool Wait::await_ready() const {
    return kind == Kind::Until && ready();
}

void Wait::await_suspend(Routine::Handle routine) {
    RoutineDetail::Suspend(routine, std::move(*this));
}

bool ToPool::await_ready() const {
    return RoutineDetail::onWorker;
}

void ToPool::await_suspend(Routine::Handle routine) const {
    Entry& entry = *routine.promise().entry;
    entry.onPool = true;
    entry.poolFrame = Time::Frame();
    std::shared_ptr<Entry> shared = entry.shared_from_this();
    // The worker may resume the routine before this returns, so nothing here touches it after the hand-over.
    Platform::Workers::Run([shared = std::move(shared), routine] {
        RoutineDetail::onWorker = true;
        routine.resume();
        RoutineDetail::onWorker = false;
        RoutineDetail::Scheduler& scheduler = RoutineDetail::TheScheduler();
        const std::scoped_lock lock(scheduler.returnedMutex);
        scheduler.returned.push_back(shared);
    });
}

bool ToMain::await_ready() const {
    return !RoutineDetail::onWorker;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineDetail::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    // Copied: a frame destroyed here may start or stop routines in its destructors.
    const auto entries = RoutineDetail::TheScheduler().entries;
    for (const auto& entry : entries) {
        if (entry->owner == this && !entry->Finished()) {
            RoutineHandle(entry).Stop();
        }
    }
}

void InstallRoutines() {
    Loop::Add(Loop::Phase::Routines, RoutineDetail::RunWaits);
    Loop::Add(Loop::Phase::EndOfFrame, RoutineDetail::RunEndOfFrameWaits);
}

}  // namespace Engine
