#pragma once

#include <cstddef>
#include <functional>

namespace Engine::UI::Warmup {

/// The main thread's time a frame may give to warming up, at most one job beyond it.
constexpr double FRAME_BUDGET_SECONDS = 0.002;

/// Work that a screen's first frame would otherwise do itself (sending a picture to the GPU, rasterising the glyphs
/// of its labels), done at the start of later frames, a little each frame, in the order it came: no drawing is in
/// flight then, so a change to a texture waits for none. A job runs on the main thread with the context current; one
/// that throws is logged and the rest go on.
void Later(std::function<void()> job);
/// Jobs not run yet.
size_t Pending();
/// Runs the jobs that fit this frame's budget; the loop calls it once a frame.
void RunSome();

}  // namespace Engine::UI::Warmup
