#pragma once

#include "engine/render/Texture.h"

namespace torvane {

/// The repeating noise that the sky is painted from: the density of cloud in red, the same a little higher up in
/// green, and the streaks of an aurora in blue.
std::shared_ptr<Texture> MakeSkyNoise();

}  // namespace torvane
