/*
 * Covers a scene change with a curtain and a progress bar. LoadScene passes Begin, which refuses a
 * second load while one runs, and starts Load: close the curtain, load, wait for the new scene,
 * run the caller's action or routine, and open. The bar is timed, not measured, so the wait for
 * the scene is separate. At start FakeLoad fills the bar and opens with no load of its own. The
 * instance outlives its scene, so its routine can go on in the next one.
 */
#include "session/loading/Loading.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/data/UserDataManager.h"
#include "platform/Log.h"

#include <algorithm>

namespace Tavimo::Runtime {
namespace {

constexpr Engine::Color OPENED{0, 0, 0, 0};

/// Scenes built so far in the run, so that a load can wait for the next one even when it reloads the same scene.
uint64_t LoadedScenes() {
    // The first call registers the listener and starts from 0, so the number serves to compare two
    // readings, not as a total.
    static uint64_t count = [] {
        Engine::Scene::OnLoaded([](const std::string&) { ++count; });
        return uint64_t{0};
    }();
    return count;
}

}  // namespace

void Loading::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
}

void Loading::OnStart() {
    // The curtain leaves its scene's tree, so that only it outlives the scene; moved on its first frame, since its
    // scene is still being activated when it is created.
    if (Instance() == this) {
        GetObject().SetParent(nullptr, true);
        Engine::Scene::KeepAcrossLoads(GetObject());
        Veltra::Mosswork::UserData::Data::UserDataManager::OnRestartGame.Subscribe(*this, [this] {
            if (Engine::Scene::Name() != BOOT_SCENE) {
                // The empty function is spelt out because a bare {} would fit both overloads of
                // LoadScene.
                LoadScene(HOME_SCENE, std::function<void()>{});
            }
        });
    }
    FakeLoad();
}

bool Loading::Covering() const {
    // Tied to the raycast flag, so it turns false as soon as Open starts, while the curtain is
    // still fading.
    return rawImage && rawImage->RaycastTarget() && rawImage->GetObject().ActiveInHierarchy();
}

float Loading::Progress() const {
    return fillImage ? fillImage->FillAmount() : 0;
}

void Loading::SetProgress(float progress) {
    if (fillImage) {
        fillImage->SetFillAmount(progress);
    }
}

Engine::Sequence Loading::Close() {
    SetProgress(0);
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] {
        SetCanvasActive(true);
        if (rawImage) {
            rawImage->SetRaycastTarget(true);
        }
        for (const auto& transform : transforms) {
            if (transform) {
                transform->SetLocalScale(Engine::Vector3(CLOSED_PIECE_SCALE * CoverScale()));
            }
        }
    });
    JoinImageTints(sequence, Engine::WHITE, durationIn);
    const float cover = CoverScale();
    for (const auto& transform : transforms) {
        if (transform) {
            sequence.Join(Engine::Tweens::Scale(*transform, cover, durationIn));
        }
    }
    if (rawImage) {
        sequence.Join(Engine::Tweens::Tint(rawImage->ColorProperty(), Engine::WHITE.WithAlpha(CLOSED_BACKDROP_ALPHA),
                                           durationIn));
    }
    return sequence;
}

Engine::Sequence Loading::Open() {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] {
        // FakeLoad opens without a Close, so the objects are switched on here as well.
        SetCanvasActive(true);
        // The new screen takes taps as soon as it starts to show.
        if (rawImage) {
            rawImage->SetRaycastTarget(false);
        }
    });
    JoinImageTints(sequence, OPENED, durationOut);
    const float cover = CoverScale();
    for (const auto& transform : transforms) {
        if (transform) {
            sequence.Join(
                Engine::Tweens::Scale(*transform, scaleFactor * cover, durationOut).From(Engine::Vector3(cover)));
        }
    }
    if (rawImage) {
        sequence.Join(Engine::Tweens::Tint(rawImage->ColorProperty(), OPENED, durationOut));
    }
    sequence.AppendCallback([this] { SetCanvasActive(false); });
    return sequence;
}

float Loading::CoverScale() const {
    const auto* root = GetObject().GetComponent<Engine::UI::Canvas>();
    if (!root) {
        return 1;
    }
    const Engine::Vector2 half = root->Rect().Size() / 2.0f;
    // The larger ratio covers both axes, and the result is at least 1: a half canvas 1.2 times the
    // covered width and 1.5 times the covered height gives 1.5.
    return std::max({1.0f, half.x / COVERED_HALF_EXTENT.x, half.y / COVERED_HALF_EXTENT.y});
}

void Loading::SetCanvasActive(bool active) {
    for (const auto& object : canvas) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void Loading::JoinImageTints(Engine::Sequence& sequence, Engine::Color color, float duration) {
    for (const auto& image : images) {
        if (image) {
            sequence.Join(Engine::Tweens::Tint(image->ColorProperty(), color, duration));
        }
    }
}

Engine::Tween Loading::FakeProgress(float target, float duration, Engine::Ease ease) {
    OnStartLoadScene();
    // Starts from the bar's present fill; without a fill image the tween still takes its time.
    return Engine::Tweens::To([this] { return Progress(); }, [this](float value) { SetProgress(value); }, target,
                              duration)
        .SetEase(ease)
        .SetLink(*this);
}

Engine::Sequence Loading::FakeLoad() {
    SetProgress(0);
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.Append(FakeProgress(1, LOAD_PROGRESS_SECONDS, Engine::Ease::InQuad));
    sequence.AppendInterval(FAKE_LOAD_PAUSE_SECONDS);
    sequence.Append(Open());
    return sequence;
}

bool Loading::Begin(const std::string& sceneName) {
    // A refused load drops its action or routine. Busy lasts until these have finished, so a
    // LoadScene called from within them is refused too.
    if (busy) {
        Platform::Log::Warning("ignored a load of \"{}\" during another load", sceneName);
        return false;
    }
    busy = true;
    OnStartLoadScene();
    return true;
}

void Loading::LoadScene(const std::string& sceneName, std::function<void()> action) {
    if (Begin(sceneName)) {
        StartRoutine(Load(sceneName, std::move(action), {}));
    }
}

void Loading::LoadScene(const std::string& sceneName, Engine::Routine routine) {
    if (Begin(sceneName)) {
        StartRoutine(Load(sceneName, {}, std::move(routine)));
    }
}

// Takes its arguments by value, since it runs on after LoadScene has returned.
Engine::Routine Loading::Load(std::string sceneName, std::function<void()> action, Engine::Routine routine) {
    co_await Close();
    // Read before the load starts, which also registers the listener the first time; read later,
    // it could already include the new scene and the wait below would not end.
    const uint64_t before = LoadedScenes();
    Engine::Scene::Load(sceneName);
    co_await FakeProgress(LOAD_PROGRESS, LOAD_PROGRESS_SECONDS, Engine::Ease::InQuad);
    co_await Engine::Until([before] { return LoadedScenes() > before; });
    // Not awaited: the bar fills up during the hold below.
    Engine::Tweens::To([this] { return Progress(); }, [this](float value) { SetProgress(value); }, 1.0f,
                       FILL_END_SECONDS)
        .SetLink(*this);
    co_await Engine::Seconds(HOLD_SECONDS);
    // The action and the routine run under the closed curtain, so the new scene can be set up
    // unseen.
    if (action) {
        action();
    }
    if (routine) {
        co_await std::move(routine);
    } else if (!action) {
        // With nothing to run, the new scene still gets a frame before it is uncovered.
        co_await Engine::NextFrame();
    }
    // Cleared before the curtain has opened, so a new load can begin during the fade.
    busy = false;
    Open();
}

// Goes to the home scene directly, without the curtain or the busy check.
void LoadHome::OnStart() {
    Engine::Scene::Load(Loading::HOME_SCENE);
}

}  // namespace Tavimo::Runtime
