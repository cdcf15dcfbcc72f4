#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

/// The 3D world: cameras, lights, mesh, sprite, line and trail renderers, particles, clips and ray casts.
namespace Engine::World {

class Camera;

/// Registers every world component with `Types`.
void RegisterWorld();
/// Adds the world's frame systems to the loop: trails take their points in the late phase, once things have moved.
void InstallWorld();

/// Starts the frame over the whole window with the first camera's clear colour, then draws each enabled camera in
/// ascending depth: its scene pass (meshes and their shadows, sprites, world particles), then a canvas pass in window
/// pixels with its lines and trails. The caller may add UI passes, then ends the frame.
void DrawWorld(Render::Renderer& renderer, Vector2Int windowSize);

/// The renderer that `RenderToImage` draws with, lent by whoever owns it; null takes it back.
void LendRenderer(Render::Renderer* renderer);
/// Draws the world once as `camera` sees it, into a picture of the camera's `targetSize`, at once and off screen.
/// Throws std::logic_error when no renderer is lent or the camera has no target size.
Render::Image RenderToImage(const Camera& camera);

/// Drops every mesh, texture and material made on the GPU for the world; call it before the context goes away.
void ReleaseWorldGpu();

}  // namespace Engine::World
