#pragma once

#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

#include <optional>
#include <string_view>

namespace Engine::Render {
class Renderer;
}

/// The UI: canvases of rects, graphics, layouts and widgets, fed by pointer and text input, drawn by the app.
///
/// The app registers the components with `RegisterUI`, adds the frame systems with `InstallUI` (canvases fit the
/// window and layouts rebuild in the late phase), reports the window's size, forwards input to `Pointer`, `Text`
/// and `Key`, and calls `Draw` inside its frame.
namespace Engine::UI {

class Canvas;

/// Keys that edit text: Enter is the done key, Cancel gives up the edit.
enum class EditKey { Backspace, Enter, Cancel };

void RegisterUI();
void InstallUI();

/// The window that overlay canvases cover, in pixels. Until it is set, the reference resolution.
void SetWindowSize(Vector2Int size);
Vector2Int WindowSize();

void Pointer(const PointerEvent& event);
/// Typed text, for the focused input field.
void Text(std::string_view utf8);
/// An input method's composition in progress, for the focused input field; empty when it ends.
void Compose(std::string_view utf8);
void Key(EditKey key);
/// Whether an input field takes the keys, so that Escape cancels its edit rather than going back.
bool Editing();

/// The object that a tap at `windowPoint` would reach: the nearest click handler at or above the topmost hit, else
/// the hit itself. Null when nothing is hit, input is off or the hit lies in a non-interactable group.
Object* HitTest(Vector2 windowPoint);

/// Where a window point falls on a world canvas's plane, in its rect's space, seen through `viewProjection`;
/// nothing when the line of sight runs along the plane or the plane lies behind the camera.
std::optional<Vector2> WindowToCanvas(const Canvas& canvas, Vector2 windowPoint, Vector2Int windowSize,
                                      const Matrix& viewProjection);

/// Draws every overlay canvas on the renderer's frame, lowest sorting order first. Graphics in a row that share a
/// brush share a draw call.
void Draw(Render::Renderer& renderer, Vector2Int windowSize);

/// Drops every texture the UI holds; call it before the context goes. They come back on the next draw.
void ReleaseGraphics();

}  // namespace Engine::UI
