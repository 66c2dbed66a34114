// Changes to a whole picture. Distances are in pixels.
#pragma once

#include "engine/render/Pixels.h"

namespace torvane::Retouch {

/// Spreads each pixel about this far, for soft shadows and glows.
Pixels Blurred(const Pixels& pixels, float radius);
/// Lays a border round whatever is not clear.
Pixels Outlined(const Pixels& pixels, float width, const Color& color);
/// Both are of one size.
Pixels Over(const Pixels& front, Pixels back);

}  // namespace torvane::Retouch
