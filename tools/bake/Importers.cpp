#include "bake/Importers.h"

#include "bake/Composer.h"
#include "bake/Fonts.h"
#include "bake/Terms.h"
#include "bake/terrain/TerrainPass.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

/// For resources that the game reads just as they are written.
void BakeAsWritten(BakeJob& job) {
    job.Write(Split(job.Source(), '/').front(), job.ResourcePath(), job.ReadYaml(job.Source()));
}

Value ComposeNodes(BakeJob& job, MeshGenerator::Top top) {
    Composer composer([&](const Value& use) { return job.ReadYaml("templates/" + use.ToText() + ".yaml", use); });
    Value nodes = composer.Compose(job.ReadYaml(job.Source()));
    BuildTerrain(nodes, top, [&](const Value& node) { return composer.Compose(node); });
    return nodes;
}

void BakeTemplate(BakeJob& job) {
    // A name that starts with '_' marks a piece that only makes sense inside whatever uses it.
    if (!LastPathPiece(job.Source()).starts_with('_'))
        job.Write("templates", job.ResourcePath(), ComposeNodes(job, MeshGenerator::Top::Node));
}

void BakeScene(BakeJob& job) {
    job.Write("scenes", LastPathPiece(job.ResourcePath()), ComposeNodes(job, MeshGenerator::Top::Scene));
}

const std::vector<std::string_view> kTerrainCode{"src/game/meshgen/authoring", "src/game/meshgen/common",
                                                 "tools/bake/terrain"};

const std::vector<Importer> kImporters{
    {"animations", ".yaml", BakeAsWritten}, {"materials", ".yaml", BakeAsWritten},
    {"profiles", ".yaml", BakeAsWritten},   {"scenes", ".yaml", BakeScene, kTerrainCode},
    {"settings", ".yaml", BakeAsWritten},   {"templates", ".yaml", BakeTemplate, kTerrainCode},
    {"fonts", ".yaml", BakeFont},           {"terms", ".yaml", BakeTerms},
};

}  // namespace

const Importer* FindImporter(const std::filesystem::path& source) {
    const auto found = std::ranges::find_if(kImporters, [&](const Importer& importer) {
        return *source.begin() == importer.folder && source.extension() == importer.extension;
    });
    return found == kImporters.end() ? nullptr : &*found;
}

}  // namespace torvane
