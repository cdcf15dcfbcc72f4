/*
 * Builds small trees of rects on a canvas, works out by hand where their edges should fall, and
 * compares the two through `CanvasBox` and `ExpectRect`. Expected numbers are in canvas units,
 * with the origin at the canvas's lower left corner and y up. `MakeRect` puts both anchors at one
 * point, so a test that wants a stretched rect widens the anchors afterwards, and the size delta
 * then counts from the anchored span. Boxes are read right after a change, with no loop step
 * between, so a rect has to follow its parents without waiting for a frame.
 */
#include "UIFixture.h"

namespace Engine::UI {
namespace {

using RectTransformTest = UIFixture;

// Corners 0 and 2 are opposite ones, the lower left and the upper right, so they are enough for
// the min and max of a rect that is not rotated. Going through the canvas's inverse matrix takes
// out its own placement and scale.
Rect CanvasBox(const RectTransform& rect, const Canvas& canvas) {
    const auto corners = rect.WorldCorners();
    const Matrix toCanvas = canvas.Rect().WorldToLocal();
    return {Vector2(toCanvas * Vector4(corners[0], 1)), Vector2(toCanvas * Vector4(corners[2], 1))};
}

TEST_F(RectTransformTest, CanvasGrowsAlongOneSideAndAnchorsFollowAcrossAspects) {
    struct Case {
        Vector2Int window;
        // The canvas expected for the window: 900 x 1200 is 3:4, so the height stays 1920 and the
        // width becomes 1920 * 3 / 4 = 1440; 720 x 1680 is 9:21, so the width stays 1080 and the
        // height becomes 1080 * 21 / 9 = 2520.
        Vector2 canvas;
    };
    // The reference always fits inside: 3:4 is wider than it, 9:21 taller.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}}, {{540, 960}, {1080, 1920}},   {{1440, 1920}, {1440, 1920}},
        {{900, 1200}, {1440, 1920}},  {{1080, 2520}, {1080, 2520}}, {{720, 1680}, {1080, 2520}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        SetWindowSize(c.window);
        Canvas& canvas = MakeCanvas();
        EXPECT_NEAR(canvas.Rect().Size().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(canvas.Rect().Size().y, c.canvas.y, 0.01f);
        // The factor turns canvas units into window pixels: for 540 x 960 it is 0.5, and 0.5 *
        // 1080 gives the 540 back.
        EXPECT_NEAR(canvas.ScaleFactor(c.window) * c.canvas.x, static_cast<float>(c.window.x), 0.01f);

        // A bar along the top, 200 high with 20 of margin at each side.
        RectTransform& bar = MakeRect("Bar", canvas.GetObject(), {0, 0}, {-40, 200});
        bar.SetAnchors({0, 1}, {1, 1});
        bar.SetPivot({0.5f, 1});
        ExpectRect(CanvasBox(bar, canvas), {{20, c.canvas.y - 200}, {c.canvas.x - 20, c.canvas.y}});

        // A popup in the middle, moved up by 100, and a close button pinned inside its top right corner.
        RectTransform& popup = MakeRect("Popup", canvas.GetObject(), {0, 100}, {900, 700}, {0.5f, 0.5f});
        const Vector2 centre = c.canvas * 0.5f + Vector2(0, 100);
        ExpectRect(CanvasBox(popup, canvas), {centre - Vector2(450, 350), centre + Vector2(450, 350)});
        RectTransform& close = MakeRect("Close", popup.GetObject(), {-10, -10}, {120, 120}, {1, 1});
        close.SetPivot({1, 1});
        const Vector2 corner = centre + Vector2(450, 350) - Vector2(10);
        ExpectRect(CanvasBox(close, canvas), {corner - Vector2(120), corner});
        // The fixture clears the scene just once, after the test, so without this the canvases of
        // earlier cases would pile up beside the next one.
        Scene::Clear();
    }
}

TEST_F(RectTransformTest, ARectFollowsTheRectsAboveItWhenTheyChange) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.GetObject(), {0, 0}, {400, 200}, {0.5f, 0.5f});
    RectTransform& fill = MakeRect("Fill", panel.GetObject(), {0, 0}, {-20, -20});
    fill.SetAnchors({0, 0}, {1, 1});
    const Vector2 centre = Vector2(WINDOW) * 0.5f;
    // The fill is the panel's size less 20 on both axes: 400 - 20 = 380 and 200 - 20 = 180, so it
    // reaches 190 and 90 from the centre.
    ExpectRect(CanvasBox(fill, canvas), {centre - Vector2(190, 90), centre + Vector2(190, 90)});

    panel.SetSizeDelta({600, 300});
    ExpectRect(CanvasBox(fill, canvas), {centre - Vector2(290, 140), centre + Vector2(290, 140)});
    panel.SetAnchoredPosition({100, 0});
    ExpectRect(CanvasBox(fill, canvas), {centre - Vector2(190, 140), centre + Vector2(390, 140)});

    // A larger window makes the canvas wider, and the panel, pinned to its right edge, moves with it.
    panel.SetAnchors({1, 0.5f}, {1, 0.5f});
    panel.SetAnchoredPosition({-300, 0});
    // The panel's centre is at 1080 - 300 = 780 and the fill reaches 290 to either side, so it
    // runs from 490 to 1070.
    ExpectRect(CanvasBox(fill, canvas), {{1080 - 590, 960 - 140}, {1080 - 10, 960 + 140}});
    FitCanvases({1440, 1920});
    ExpectRect(CanvasBox(fill, canvas), {{1440 - 590, 960 - 140}, {1440 - 10, 960 + 140}});
    EXPECT_NEAR(fill.Size().x, 580, 0.01f);
}

TEST_F(RectTransformTest, OffsetsAndInsetsMoveTheEdgesTheyName) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.GetObject(), {0, 0}, {0, 0});
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetPivot({0.25f, 0.75f});
    panel.SetOffsetMin({30, 40});
    panel.SetOffsetMax({-50, -60});
    // With the anchors on the parent's corners the offsets are the edges themselves: 1080 - 50 =
    // 1030 and 1920 - 60 = 1860. The off-centre pivot must not shift them, nor may setting the
    // second offset disturb the first.
    ExpectRect(CanvasBox(panel, canvas), {{30, 40}, {1030, 1860}});
    EXPECT_EQ(panel.OffsetMin(), Vector2(30, 40));
    EXPECT_EQ(panel.OffsetMax(), Vector2(-50, -60));

    // Insets count from the left and from the top, whatever the pivot.
    RectTransform& cell = MakeRect("Cell", panel.GetObject(), {0, 0}, {10, 10}, {0.5f, 0.5f});
    // Axis 0 is horizontal and 1 vertical. The panel's left edge is at 30, so the cell runs from
    // 130 to 430; its top is at 1860, so the cell's top is 1840 and its bottom 1840 - 80 = 1760.
    cell.SetInsetAndSize(0, 100, 300);
    cell.SetInsetAndSize(1, 20, 80);
    ExpectRect(CanvasBox(cell, canvas), {{130, 1860 - 100}, {430, 1840}});
}

TEST_F(RectTransformTest, TemplatesUseAnchorPresetsAndNameBadOnes) {
    Canvas& canvas = MakeCanvas();
    Object& object = Templates::Instantiate(Json::Parse(R"({"name": "Top", "rect": {"anchors": "stretch-top",
        "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 0, "y": 150}}})"),
                                            &canvas.GetObject(), "bar.json");
    auto& rect = dynamic_cast<RectTransform&>(object.GetTransform());
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 1));
    ExpectRect(CanvasBox(rect, canvas), {{0, 1770}, {1080, 1920}});
    try {
        Templates::Instantiate(Json::Parse(R"({"rect": {"anchors": "middle-ish"}})"), nullptr, "bad.json");
        // `FAIL` records the failure and returns from the test; it does not throw by default, so
        // the handler below cannot swallow it.
        FAIL() << "an unknown preset was taken";
    } catch (const Json::Error& error) {
        EXPECT_STREQ(error.what(), R"(bad.json, field RectTransform.anchors: "middle-ish" is not an anchor preset)");
    }
}

}  // namespace
}  // namespace Engine::UI
