// The importers of content/pictures.
#pragma once

#include "bake/BakeJob.h"

namespace torvane {

/// An SVG file.
void BakeDrawing(BakeJob& job);
/// A YAML file that describes pictures of meshes and templates.
void BakePortraits(BakeJob& job);

}  // namespace torvane
