#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tavimo::Providers {

class DesktopAnalyticsSdk;

/// The outside SDK that collects analytics, crash reports and push registrations. Any thread may call it.
class IAnalyticsSdk {
public:
    using DefaultService = DesktopAnalyticsSdk;

    /// The SDK's own answer to its dependency check; anything but Available means it cannot run.
    enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableMissing, UnavailableOther };

    virtual ~IAnalyticsSdk() = default;

    /// Checks, and where it can repairs, what the SDK needs on this device. `done` is called once, on a later frame,
    /// on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    /// Asks for the push registration token. `done` is called once, on a later frame, on a worker thread, with the
    /// token or with none and the reason.
    virtual void GetToken(std::function<void(std::optional<std::string> token, std::string error)> done) = 0;

    /// One parameter of an event: a text or a number.
    using Parameter = std::pair<std::string, std::variant<std::string, double>>;
    /// Logs an event of the SDK's own analytics with its parameters in the order given.
    virtual void LogEvent(const std::string& name, std::vector<Parameter> parameters) = 0;
};

/// The desktop stand-in: always available, keeps crash reports to itself (there is nowhere to send them), and registers
/// this run for pushes under a token of its own that stands for none of any real service.
class DesktopAnalyticsSdk : public IAnalyticsSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    void GetToken(std::function<void(std::optional<std::string> token, std::string error)> done) override;

    /// Nowhere to send them: the events stay here, the latest `KEPT_EVENTS` of them.
    void LogEvent(const std::string& name, std::vector<Parameter> parameters) override;

    bool CrashCollectionEnabled() const { return crashCollection.load(); }

    static constexpr size_t KEPT_EVENTS = 64;
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };
    std::vector<Event> Events() const;

private:
    std::atomic<bool> crashCollection = false;
    mutable std::mutex mutex;
    std::vector<Event> events;
};

}  // namespace Tavimo::Providers
