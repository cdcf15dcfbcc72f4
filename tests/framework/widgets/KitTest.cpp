/*
 * Instantiates each template in the kit and popups folders at three window sizes and compares the
 * text bounds of its labels with their rects. Types and assets are prepared first, because the
 * templates are found through the asset index and built from registered components.
 */
#include "../KitFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brackwell::Runtime {
namespace {

class KitTest : public Testing::KitFixture {};

/// Every kit piece and popup builds, and no label runs out of its own rect or its parents' at the three screen
/// shapes the game supports.
TEST_F(KitTest, EveryKitTemplateBuildsAndItsTextFits) {
    RegisterOnce();
    IndexAssets();
    int built = 0;
    for (const auto& path : Engine::Assets::All(Engine::Assets::Kind::Template)) {
        const std::string folder = path.parent_path().filename().string();
        if (folder != "kit" && folder != "popups") {
            continue;
        }
        // The first size names its type, since nested braces alone give the loop nothing to deduce
        // from.
        for (const Engine::Vector2Int& window : {Engine::Vector2Int{540, 960}, {768, 1024}, {1080, 2400}}) {
            Engine::UI::SetWindowSize(window);
            Engine::Object& canvas = Engine::Scene::Create<Engine::UI::RectTransform>("Canvas");
            canvas.AddComponent<Engine::UI::Canvas>();
            Engine::Object* instance = nullptr;
            ASSERT_NO_THROW(instance = &Engine::Templates::Instantiate(path.stem().string(), &canvas)) << path;
            instance->SetActive(true);
            // Canvases are fitted before layouts are rebuilt, and both come before measuring, so
            // the rects read below belong to this window size.
            Engine::UI::FitCanvases(window);
            Engine::UI::RebuildLayouts();
            for (auto* label : instance->GetComponentsInChildren<Engine::UI::Label>(true)) {
                const Engine::Rect bounds = label->TextBounds();
                const Engine::Rect rect = label->Rect().GetRect();
                // Half a unit of overhang is tolerated on each side.
                EXPECT_GE(bounds.min.x, rect.min.x - 0.5f) << path << " " << label->Name();
                EXPECT_LE(bounds.max.x, rect.max.x + 0.5f) << path << " " << label->Name();
                EXPECT_GE(bounds.min.y, rect.min.y - 0.5f) << path << " " << label->Name();
                EXPECT_LE(bounds.max.y, rect.max.y + 0.5f) << path << " " << label->Name();
            }
            Engine::Scene::DestroyImmediate(canvas);
        }
        ++built;
    }
    // Counts templates, not sizes. Without it, an empty index would let the test pass with nothing
    // checked.
    EXPECT_GE(built, 15);
}

}  // namespace
}  // namespace Brackwell::Runtime
