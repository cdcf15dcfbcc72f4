#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace Engine::UI {

inline void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
}

/// Counts the calls that buttons and widgets make through their actions.
class Recorder : public Component {
public:
    int calls = 0;
    void Call() { ++calls; }

    DESCRIBE(Recorder, (), (Call))
};

/// A white panel of 64 x 32 with corners rounded by 12 and a darker lip along its bottom 6 rows.
inline Render::Image RoundedPanel() {
    constexpr Vector2Int SIZE{64, 32};
    constexpr float RADIUS = 12;
    Render::Image image(SIZE);
    for (int y = 0; y < SIZE.y; ++y) {
        for (int x = 0; x < SIZE.x; ++x) {
            const Vector2 centre{x + 0.5f, y + 0.5f};
            const Vector2 inner = glm::clamp(centre, Vector2(RADIUS), Vector2(SIZE) - Vector2(RADIUS));
            const float coverage = Clamp01(RADIUS + 0.5f - glm::length(centre - inner));
            const float shade = y >= SIZE.y - 6 ? 0.75f : 1.0f;
            image.SetPixel(x, y, Color{shade, shade, shade, coverage});
        }
    }
    return image;
}

/// A scene with the UI registered, a 1080 x 1920 window (one window pixel a canvas pixel) and a few sprites made
/// on the spot: "white" (8 x 8), "panel" (64 x 32, rounded, see `RoundedPanel`).
class UIFixture : public testing::Test {
public:
    static constexpr Vector2Int WINDOW{1080, 1920};

    static void SetUpTestSuite() {
        static bool registered = false;
        if (!registered) {
            RegisterUI();
            Types::Component<Recorder>("Recorder");
            registered = true;
        }
        // One folder per process: CTest runs the tests side by side.
        const auto folder = std::filesystem::temp_directory_path() / fmt::format("tavimo-ui-sprites-{}", getpid());
        std::filesystem::create_directories(folder);
        Render::Image(Vector2Int{8, 8}, WHITE).SavePng(folder / "white.png");
        RoundedPanel().SavePng(folder / "panel.png");
        Assets::Index({folder});
    }

    /// A root overlay canvas, fitted to the window.
    static Canvas& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
        Object& object = Scene::Create<RectTransform>(std::move(name));
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        FitCanvases(WindowSize());
        return canvas;
    }

    /// A rect under `parent`, at `position` (its centre, from the parent's lower left when anchored there) and `size`.
    static RectTransform& MakeRect(std::string name, Object& parent, Vector2 position, Vector2 size,
                                   Vector2 anchor = {0, 0}) {
        Object& object = Scene::Create<RectTransform>(std::move(name), &parent);
        auto& rect = dynamic_cast<RectTransform&>(object.GetTransform());
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    /// Window pixels (y down) of a canvas point (y up) while one is one.
    static Vector2 Window(Vector2 canvasPoint) { return {canvasPoint.x, static_cast<float>(WINDOW.y) - canvasPoint.y}; }

    static void Tap(Vector2 canvasPoint, int id = 0) {
        Pointer({PointerEvent::Type::Down, id, Window(canvasPoint)});
        Pointer({PointerEvent::Type::Up, id, Window(canvasPoint)});
    }
    static void Drag(Vector2 from, Vector2 to, int steps = 4, int id = 0) {
        Pointer({PointerEvent::Type::Down, id, Window(from)});
        for (int step = 1; step <= steps; ++step) {
            Pointer({PointerEvent::Type::Move, id, Window(from + (to - from) * (static_cast<float>(step) / steps))});
        }
        Pointer({PointerEvent::Type::Up, id, Window(to)});
    }

protected:
    void SetUp() override { SetWindowSize(WINDOW); }
    void TearDown() override {
        EventSystem::SetEnabled(true);
        Scene::Clear();
    }
};

}  // namespace Engine::UI
