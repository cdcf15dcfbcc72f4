/*
 * Builds two root canvases and a nested one from JSON, then checks the flat list that CanvasLayers
 * makes of them. A layer holds its graphics and, in a second list with the same indices, what each
 * graphic inherits from the objects above it: group state, effect and mask. The test compares the
 * order of the layers first, then the inherited values, which have to agree with a direct walk up
 * the scene.
 */
#include "UIFixture.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace Engine::UI {
namespace {

// A faded, greyed holder above the root canvas; a masked window inside it holding a canvas that sorts by itself,
// with a tinted, faded row inside that; a second root canvas earlier in the scene, and a plain object between.
constexpr std::string_view HOLDER = R"(
    {"name": "Holder", "rect": {}, "components": [{"$type": "CanvasGroup", "alpha": 0.5}, {"$type": "Grey"}],
     "children": [{"name": "Screen", "rect": {}, "components": [{"$type": "Canvas"}],
        "children": [
            {"name": "Plain", "rect": {}, "components": [{"$type": "Image"}]},
            {"name": "Window", "rect": {"sizeDelta": {"x": 700, "y": 120}},
             "components": [{"$type": "Mask"}, {"$type": "Image"}],
             "children": [{"name": "Popup", "rect": {},
                "components": [{"$type": "Canvas", "overrideSorting": true, "sortingOrder": 3}],
                "children": [{"name": "Row", "rect": {},
                    "components": [{"$type": "Tint"}, {"$type": "CanvasGroup", "alpha": 0.5,
                                                       "interactable": false}],
                    "children": [{"name": "Inside", "rect": {}, "components": [{"$type": "Image"}]}]}]}]}]}]})";

// Has the same sorting order as the Popup canvas, so only their order in the scene can decide
// between the two.
constexpr std::string_view FIRST = R"(
    {"name": "First", "rect": {}, "components": [{"$type": "Canvas", "sortingOrder": 3}],
     "children": [{"name": "Badge", "rect": {}, "components": [{"$type": "Image"}]}]})";

class CanvasLayersTest : public UIFixture {};

TEST_F(CanvasLayersTest, EachGraphicTakesTheGroupsEffectAndMasksAboveIt) {
    Templates::Instantiate(Json::Parse(FIRST), nullptr, "first.json");
    Scene::Create("Board");
    Templates::Instantiate(Json::Parse(HOLDER), nullptr, "holder.json");

    const auto& layers = CanvasLayers();
    ASSERT_EQ(layers.size(), 3u);
    // By sorting order, equal ones in scene order.
    EXPECT_EQ(layers[0]->canvas->GetObject().Name(), "Screen");
    // First and Popup both have order 3, and First comes earlier because it was instantiated
    // before the holder.
    EXPECT_EQ(layers[1]->canvas->GetObject().Name(), "First");
    EXPECT_EQ(layers[2]->canvas->GetObject().Name(), "Popup");
    // A nested canvas sorts as a layer of its own but still knows the root canvas it belongs to.
    EXPECT_EQ(layers[2]->root, layers[0]->canvas);

    for (const CanvasLayer* layer : layers) {
        ASSERT_EQ(layer->inherited.size(), layer->graphics.size());
        for (size_t i = 0; i < layer->graphics.size(); ++i) {
            // CanvasGroup::Of works out the state for one object, which makes it the reference for
            // the state kept in the layer.
            const CanvasGroup::State walked = CanvasGroup::Of(layer->graphics[i]->GetObject());
            const CanvasGroup::State& kept = layer->inherited[i].group;
            EXPECT_FLOAT_EQ(kept.alpha, walked.alpha) << layer->graphics[i]->GetObject().Name();
            EXPECT_EQ(kept.interactable, walked.interactable) << layer->graphics[i]->GetObject().Name();
        }
    }

    const CanvasLayer& screen = *layers[0];
    ASSERT_EQ(screen.graphics.size(), 2u);
    // The two graphics are Plain and the Window's own image. The Grey on Holder sits above the
    // root canvas and does not reach them, and the Window's mask applies only to what is inside
    // it.
    for (const CanvasLayer::Inherited& plain : screen.inherited) {
        EXPECT_EQ(plain.effect, nullptr) << "effects count from the root canvas down";
        EXPECT_EQ(plain.mask, -1) << "a mask does not clip its own object";
    }

    const CanvasLayer& popup = *layers[2];
    ASSERT_EQ(popup.graphics.size(), 1u);
    const CanvasLayer::Inherited& inside = popup.inherited[0];
    // Two groups multiply: 0.5 from Holder, above the root canvas, times 0.5 from Row. Unlike
    // effects, groups therefore count from above the root canvas and through the nested one.
    EXPECT_FLOAT_EQ(inside.group.alpha, 0.25f);
    EXPECT_FALSE(inside.group.interactable);
    ASSERT_NE(inside.effect, nullptr);
    EXPECT_EQ(inside.effect->GetObject().Name(), "Row");
    // An index of -1 means no mask. The test must stop here in that case, since the cast below
    // would turn -1 into a huge index.
    ASSERT_GE(inside.mask, 0) << "the window's mask clips the canvas inside it";
    const CanvasLayer::MaskLink& window = popup.masks[static_cast<size_t>(inside.mask)];
    EXPECT_EQ(&window.rect->GetObject(), Scene::FindObject("Window"));
    // No other mask lies around the window, so the chain of masks ends here.
    EXPECT_EQ(window.outer, -1);
}

}  // namespace
}  // namespace Engine::UI
