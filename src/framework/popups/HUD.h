#pragma once

namespace Engine {
class Object;
namespace UI {
class Canvas;
}
}  // namespace Engine

namespace Brackwell::Runtime {

class IPopUp;

/// The stack of popup canvases: each one put on top gets the sorting order `Gap` above the highest stacked one, so
/// the newest popup draws over the rest. With the defaults the first gets 13, the next 16, then 19; hiding the 16
/// leaves 13 and 19, so the next gets 22. A canvas put on top twice is stacked twice. Every scene unload empties
/// the stack. Missing canvases and objects are ignored. Main thread only.
class HUD {
public:
    static constexpr int DEFAULT_GAP = 3;
    static constexpr int DEFAULT_START_LAYER = 10;

    static int Gap();
    static void SetGap(int gap);
    /// The sorting order assumed under the first popup.
    static int StartLayer();
    static void SetStartLayer(int layer);

    /// `StartLayer` on an empty stack, else the highest sorting order stacked.
    static int TopLayer();

    static void Top(Engine::UI::Canvas* canvas);
    /// Takes the first occurrence off the stack; its sorting order stays.
    static void Remove(Engine::UI::Canvas* canvas);
    /// `to` takes the place and order of `from`; when `from` is not stacked, `to` goes on top, and when `to` is
    /// stacked already, `from` only leaves.
    static void Replace(Engine::UI::Canvas* from, Engine::UI::Canvas* to);
    /// The sorting order, or -1 when there is nothing.
    static int Layer(const Engine::UI::Canvas* canvas);
    static int Layer(const IPopUp* popUp);
    static int Layer(const Engine::Object* object);

    /// The same for the canvas on an object.
    static void Top(Engine::Object* object);
    static void Remove(Engine::Object* object);
    static void Replace(Engine::Object* from, Engine::Object* to);

    /// Makes every scene unload empty the stack; the start-up wave before the splash calls it.
    static void InstallSceneHook();
};

}  // namespace Brackwell::Runtime
