// How the scene's lights, air and grading become the settings of a pass.
#pragma once

#include "engine/render/ShadowFit.h"
#include "engine/render/gl/PassPainter.h"

namespace torvane::Passes {

Pass ForShadows(const ShadowFit& fit);
Pass ForScene(const Camera& camera, Vec2i surfaceSize, const std::optional<ShadowFit>& shadows);
/// The screen size is the one that clip rectangles are measured in.
Pass ForCanvas(const Node& canvas, const CameraView& view, Vec2i surfaceSize, Vec2i screenSize);

/// Every program that these passes may ask a painter for, so that they can be built ahead of time.
std::vector<PassPainter::ProgramChoice> EveryProgram();

}  // namespace torvane::Passes
