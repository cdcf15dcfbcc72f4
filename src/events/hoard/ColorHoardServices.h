#pragma once

#include "engine/signals/Signals.h"
#include "events/hoard/IColorHoardService.h"
#include "framework/services/MonoService.h"

#include <memory>
#include <vector>

namespace Tavimo::Runtime::Event::ColorHoard {

/// Progress held in memory: the claim moves the last pair up to the current one.
struct ColorHoardProgress {
    int lastStage = 0;
    int lastScore = 0;
    int currentStage = 0;
    int currentScore = 0;

    ColorHoardDataSignal Data() const;
};

/// The colour hoard without a server: an event that always runs and ends at the start of the local day, at stage 2
/// of a ladder walked from stage 0. Its progress lives for the process, so every start pays the first two stages
/// again; it is the offline game's sample, never in play while the services are configured.
class DummyColorHoardService : public IColorHoardService {
public:
    void CheckEventExist(std::function<void(Platform::DateTime)> onEventExist,
                         std::function<void()> onEventNotExist) override;
    void GetData(std::function<void(const ColorHoardDataSignal&)> onData) override;
    void UpdateData(int stage, int score) override;
    void Claim() override;

private:
    static ColorHoardProgress& Progress();
};

/// A sample event placed in a scene, with the values set on it.
class MonoDummyColorHoardService : public MonoService<IColorHoardService>, public IColorHoardService {
public:
    void CheckEventExist(std::function<void(Platform::DateTime)> onEventExist,
                         std::function<void()> onEventNotExist) override;
    void GetData(std::function<void(const ColorHoardDataSignal&)> onData) override;
    void UpdateData(int stage, int score) override;
    void Claim() override;

private:
    bool eventExist = true;
    int lastStage = 0;
    int lastScore = 0;
    int currentStage = 0;
    int currentScore = 0;

    DESCRIBE(MonoDummyColorHoardService, (), (eventExist, lastStage, lastScore, currentStage, currentScore))
};

/// The colour hoard over the game server, while its scene object lives and a server is configured. Each call sends
/// its own request; every wait pending when an answer comes takes that answer.
class ColorHoardService : public MonoService<IColorHoardService>, public IColorHoardService {
public:
    void CheckEventExist(std::function<void(Platform::DateTime)> onEventExist,
                         std::function<void()> onEventNotExist) override;
    void GetData(std::function<void(const ColorHoardDataSignal&)> onData) override;
    void UpdateData(int stage, int score) override;
    void Claim() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Routine CheckWhenLoggedIn(std::function<void(Platform::DateTime)> onEventExist,
                                      std::function<void()> onEventNotExist);

    Engine::SignalWaits waits;

    DESCRIBE(ColorHoardService, (), ())
};

}  // namespace Tavimo::Runtime::Event::ColorHoard
