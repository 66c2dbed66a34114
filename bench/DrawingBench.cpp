/*
 * Times whole frames, the simulation step and its drawing together, under Google Benchmark. A case
 * loads its scene into a new engine with a temporary data folder, runs one frame untimed and then
 * repeats it for as long as the library asks. The first two cases differ in shadows alone, so the
 * gap between them is what shadows cost.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

namespace torvane {
namespace {

/// One frame as a player gets it, at the default size of the screen.
void DrawMountain(benchmark::State& state, const char* scene, bool shadows) {
    Resources::AddFolder(TORVANE_BUILD_DIR "/data");
    Resources::AddFolder(TORVANE_BUILD_DIR "/test-data");
    const TempFolder dataFolder;
    const Engine engine({.dataFolder = dataFolder.Path()});
    RenderSystem& render = *RenderSystem::Current();
    RenderQuality::Current().shadows = shadows;
    Scenes::LoadNow(scene);

    const auto drawFrame = [&] {
        Frame::Run(Clock::kDefaultPhysicsStep);
        render.DrawToWindow();
        // Waits until the drawing is done; otherwise the clock could stop with commands still
        // queued.
        glFinish();
    };
    drawFrame();  // builds the shaders
    for (auto _ : state) drawFrame();

    // These are the figures of the last frame, not sums over the run.
    state.counters["calls"] = render.Stats().drawCalls;
    state.counters["triangles"] = render.Stats().triangles;
    state.counters["shadowTriangles"] = render.Stats().shadowTriangles;
    // The folders are not tied to the engine's life, and the next case in this process adds them
    // again.
    Resources::RemoveAllFolders();
}

BENCHMARK_CAPTURE(DrawMountain, Day, "SampleFirst", true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMountain, NoShadows, "SampleFirst", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMountain, Aurora, "SampleFrozen", true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace torvane
