#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// The full-screen curtain that covers every scene change after boot. It closes over the old screen, loads the new
/// scene while its bar fills, lets the caller run a callback or a routine in the new scene while the screen is still
/// covered, and opens again. Its root object survives scene loads, so a load routine started in one scene ends in
/// the next on the same object. The next-level and retry flows use `Close`, `FakeProgress` and `Open` on their own
/// to reload the board in the same scene.
///
/// A load asked for while another one runs is ignored (and logged): the first one decides where the player goes.
/// When the server replaces the record, the curtain brings Home up again, rebuilt from the new record (not during
/// boot, which goes on to Home by itself).
class Loading : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<Loading> {
public:
    static constexpr float CLOSED_PIECE_SCALE = 10;
    static constexpr float CLOSED_BACKDROP_ALPHA = 0.5f;
    static constexpr float LOAD_PROGRESS = 0.9f;
    static constexpr float LOAD_PROGRESS_SECONDS = 0.4f;
    static constexpr float FILL_END_SECONDS = 0.25f;
    static constexpr float HOLD_SECONDS = 0.45f;
    static constexpr float FAKE_LOAD_PAUSE_SECONDS = 0.15f;
    /// Half the extent, in canvas pixels, that the hexagons cover edge to edge at scale 1. A wider or taller canvas
    /// scales them up, so that the curtain also covers a landscape window.
    static constexpr Engine::Vector2 COVERED_HALF_EXTENT{900, 1450};
    static constexpr const char* BOOT_SCENE = "Init";
    static constexpr const char* HOME_SCENE = "Home";

    /// Raised at the start of every scene load and by every progress tween.
    static inline Engine::Notice<> OnStartLoadScene;

    /// The closing sequence, not yet awaited; the bar restarts from 0 at once.
    Engine::Sequence Close();
    Engine::Sequence Open();
    Engine::Tween FakeProgress(float target, float duration, Engine::Ease ease);
    /// The bar to full, a short pause, then `Open`.
    Engine::Sequence FakeLoad();

    /// Closes, loads `sceneName`, runs `action` (if any) while covered, and opens.
    void LoadScene(const std::string& sceneName, std::function<void()> action);
    /// The same with a routine that runs to its end before the curtain opens.
    void LoadScene(const std::string& sceneName, Engine::Routine routine);

    /// A load is running: from the request until the curtain starts to open.
    bool Busy() const { return busy; }
    /// Closed or closing: the screen under it takes no taps.
    bool Covering() const;
    /// The bar's shown progress, 0 to 1.
    float Progress() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Routine Load(std::string sceneName, std::function<void()> action, Engine::Routine routine);
    bool Begin(const std::string& sceneName);
    void SetProgress(float progress);
    void SetCanvasActive(bool active);
    /// The pieces' scale when closed: 1 unless the canvas is larger than what they cover.
    float CoverScale() const;
    /// Every curtain image tints to `color` over `duration`, joined to `sequence`.
    void JoinImageTints(Engine::Sequence& sequence, Engine::Color color, float duration);

    std::vector<Engine::Ref<Engine::Object>> canvas;
    std::vector<Engine::Ref<Engine::Transform>> transforms;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    Engine::Ref<Engine::UI::Image> rawImage;
    Engine::Ref<Engine::UI::Image> fillImage;
    float durationIn = 0.3f;
    float durationOut = 1;
    float scaleFactor = 5;

    bool busy = false;

    DESCRIBE(Loading, (), (canvas, transforms, images, rawImage, fillImage, durationIn, durationOut, scaleFactor))
};

/// On the boot scene: loads "Home" at once, without the curtain (the curtain's own first opening covers it).
class LoadHome : public Engine::Component {
protected:
    /// Its first frame: a load asked for while the boot scene itself is being built would be lost.
    void OnStart() override;

    DESCRIBE(LoadHome, (), ())
};

}  // namespace Tavimo::Runtime
