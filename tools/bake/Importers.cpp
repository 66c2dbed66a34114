/*
 * Maps a content file to the function that bakes it, by its top folder and its extension.
 * FindImporter picks a row of the table, whose function then runs on a job. Plain resources,
 * templates and scenes are handled here, and the other rows point to functions from the included
 * headers. Templates and scenes share one path: compose the nodes, then build their terrain.
 */
#include "bake/Importers.h"

#include "bake/Fonts.h"
#include "bake/Terms.h"
#include "bake/Words.h"
#include "bake/models/ModelBuilder.h"
#include "bake/pictures/Pictures.h"
#include "bake/sounds/Sounds.h"
#include "bake/terrain/TerrainPass.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

/// For resources that the game reads just as they are written.
/// A name that starts with '_' marks a piece that only makes sense inside whatever uses it.
bool IsPiece(const BakeJob& job) {
    return LastPathPiece(job.Source()).starts_with('_');
}

void BakeAsWritten(BakeJob& job) {
    if (IsPiece(job)) return;
    // The first folder of the source is also the kind of resource: materials/rock.yaml is written
    // under "materials".
    job.Write(Split(job.Source(), '/').front(), job.ResourcePath(), job.ReadYaml(job.Source()));
}

Value ComposeNodes(BakeJob& job, MeshGenerator::Top top) {
    Value nodes = job.Compose(job.ReadYaml(job.Source()));
    BuildTerrain(nodes, top, [&](const Value& node) { return job.Compose(node); });
    return nodes;
}

void BakeTemplate(BakeJob& job) {
    if (IsPiece(job)) return;
    job.Write("templates", job.ResourcePath(), ComposeNodes(job, MeshGenerator::Top::Node));
}

void BakeScene(BakeJob& job) {
    // Scenes go by their last path piece alone, so scenes/north/town.yaml becomes "town".
    // IsKnownName in the content check cuts the names of scenes in the same way.
    job.Write("scenes", LastPathPiece(job.ResourcePath()), ComposeNodes(job, MeshGenerator::Top::Scene));
}

const std::vector<std::string_view> kTerrainCode{"src/game/meshgen/authoring", "src/game/meshgen/common",
                                                 "tools/bake/terrain"};

const std::vector<std::string_view> kPictureCode{"tools/bake/models", "tools/bake/pictures"};

const std::vector<Importer> kImporters{
    {"animations", ".yaml", BakeAsWritten},
    {"fonts", ".yaml", BakeFont},
    {"materials", ".yaml", BakeAsWritten},
    {"models", ".yaml", BakeModel, {"tools/bake/models"}},
    {"pictures", ".svg", BakeDrawing, kPictureCode},
    {"pictures", ".yaml", BakePortraits, kPictureCode},
    {"profiles", ".yaml", BakeAsWritten},
    {"scenes", ".yaml", BakeScene, kTerrainCode},
    {"settings", ".yaml", BakeAsWritten},
    {"sounds", ".yaml", BakeSounds, {"tools/bake/sounds"}},
    {"templates", ".yaml", BakeTemplate, kTerrainCode},
    {"terms", ".yaml", BakeTerms},
    {"words", ".yaml", BakeWords},
};

}  // namespace

// The path must not be empty, as its first piece is read. The result points into the constant
// table and is not the caller's to free.
const Importer* FindImporter(const std::filesystem::path& source) {
    const auto found = std::ranges::find_if(kImporters, [&](const Importer& importer) {
        return *source.begin() == importer.folder && source.extension() == importer.extension;
    });
    return found == kImporters.end() ? nullptr : &*found;
}

}  // namespace torvane
