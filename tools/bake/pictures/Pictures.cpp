/*
 * Bakes textures from two kinds of source: SVG drawings, and YAML descriptions of pictures of
 * models. A drawing is checked, rasterised at its density and written with the settings in its
 * data- attributes. For a portrait, a mesh or a composed node tree is gathered into a Portrait and
 * drawn, then outlined, then laid over a drawing as its background. Both ways use DensityFor to
 * choose the pixels per unit and to limit the size. Input that fails a check throws a BakeError
 * with the place it came from.
 */
#include "bake/pictures/Pictures.h"

#include "bake/Authored.h"
#include "bake/Composer.h"
#include "bake/models/ModelBuilder.h"
#include "bake/pictures/Portrait.h"
#include "bake/pictures/Retouch.h"

namespace torvane {
namespace {

/// In units. A picture no larger than this gets two pixels to a unit.
constexpr float kLargestFinePicture = 400;
constexpr float kLargestPicture = 2048;
constexpr Vec2 kDefaultPortraitSize{160};
constexpr Vec2 kDefaultView{25, 12};

/// The rasteriser would pass over these without a word.
constexpr std::string_view kUndrawnElements[]{"<text", "<use", "<filter", "<clipPath", "<mask", "<pattern", "<image"};

// Sizes are in units: 160 by 160 gets density 2 and 320 pixels a side, while 401 by 100 gets
// density 1 and stays at 401 by 100.
float DensityFor(Vec2 size, Origin origin) {
    const float longest = std::max(size.x, size.y);
    if (std::min(size.x, size.y) < 1 || longest > kLargestPicture)
        throw BakeError(origin, fmt::format("a picture needs a width and a height of 1 to {}", kLargestPicture));
    return longest <= kLargestFinePicture ? 2 : 1;
}

/// The text of an SVG file, and the attributes of its root.
class Drawing {
public:
    Drawing(BakeJob& job, const std::string& path, const Value& askedBy = {})
        : m_Path("content/" + path), m_Text(job.ReadText(path, askedBy)), m_Root(m_Text.find("<svg")) {
        if (m_Root == m_Text.npos) throw BakeError(OriginOf(0), "expected an <svg> element");
        for (const std::string_view element : kUndrawnElements) {
            if (const size_t at = m_Text.find(element); at != m_Text.npos)
                throw BakeError(OriginOf(at), fmt::format("{}> cannot be drawn: use shapes and paths", element));
        }
    }

    Origin RootOrigin() const { return OriginOf(m_Root); }

    std::optional<std::string> Attribute(std::string_view name) const {
        // Line breaks become blanks so that an attribute at the start of a line is found too. The
        // blank before the name keeps width from matching stroke-width.
        const std::string root = ReplaceAll(m_Text.substr(m_Root, m_Text.find('>', m_Root) - m_Root), "\n", " ");
        const size_t at = root.find(fmt::format(" {}=", name));
        if (at == root.npos) return std::nullopt;
        const size_t quote = root.find('=', at) + 1;
        return root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1);
    }

    /// Four numbers, or one for them all.
    Vec4 Numbers(std::string_view name, float fallback = 0) const {
        const std::vector<std::string> pieces = Split(Attribute(name).value_or(""), ' ', EmptyPieces::Skip);
        Vec4 numbers(fallback);
        // The pieces are used in turn: 8 gives 8 8 8 8, and 4 6 gives 4 6 4 6. Without the
        // attribute the fallback stays in all four.
        for (int i = 0; i < 4 && !pieces.empty(); ++i) {
            const std::optional<float> number = ParseFloat(pieces[i % pieces.size()]);
            if (!number) throw BakeError(RootOrigin(), fmt::format("{} takes plain numbers", name));
            numbers[i] = *number;
        }
        return numbers;
    }

    // A missing width or height comes from the viewBox: 0 0 64 32 alone gives 64 by 32. With
    // neither, the size is 0, which DensityFor refuses.
    Vec2 Size() const {
        const Vec4 box = Numbers("viewBox");
        return {Numbers("width", box.z).x, Numbers("height", box.w).x};
    }

    Pixels Draw(Vec2i size) const {
        const std::optional<Pixels> drawn = Pixels::DrawSvg(m_Text, size);
        if (!drawn) throw BakeError(RootOrigin(), "this drawing cannot be read");
        // The rasteriser keeps the drawing's shape, and may round its size either way.
        Pixels pixels(size);
        pixels.Paste(*drawn, {0, 0});
        // The blur is given in the drawing's units: 2 on a drawing 64 wide that is drawn 128 wide
        // is a radius of 4 pixels.
        const float blur = Numbers("data-blur").x * size.x / Size().x;
        return blur > 0 ? Retouch::Blurred(pixels, blur) : pixels;
    }

private:
    Origin OriginOf(size_t offset) const {
        return Origin::At(m_Path, 1 + std::count(m_Text.begin(), m_Text.begin() + offset, '\n'));
    }

    std::string m_Path;
    std::string m_Text;
    // Found by searching m_Text while the members are built, so it has to be declared after it.
    size_t m_Root;
};

Material MaterialOf(BakeJob& job, const Value& renderer) {
    const Value& named = renderer["material"];
    const Value fields = named.IsText() ? job.ReadYaml("materials/" + named.AsText() + ".yaml", named) : named;
    // The renderer's own colour replaces the material's, and its tint multiplies whichever was
    // taken.
    return {.shader = ReadOr(fields["shader"], Shader::Lit),
            .blend = ReadOr(fields["blend"], Blend::Opaque),
            .color = ReadOr(renderer["color"], ReadOr(fields["color"], kWhite)) * ReadOr(renderer["tint"], kWhite),
            .emission = ReadOr(fields["emission"], kBlack)};
}

/// The joints are those of the nearest jointed renderer above the node.
void AddNode(BakeJob& job, const Value& node, const Mat4& parentToWorld, Portrait& portrait,
             const Value& jointsAbove = {}) {
    const Mat4 toWorld = parentToWorld * PoseOf(node);
    const Value& joints = node.Has("JointedRenderer") ? node["JointedRenderer"]["mesh"]["joints"] : jointsAbove;
    const Value& renderer = node["MeshRenderer"];
    if (renderer["mesh"].IsText() && renderer["enabled"].AsBool(true)) {
        const Material material = MaterialOf(job, renderer);
        // Portrait paints its triangles opaque, so an additive glow would hide what lies behind
        // it.
        if (material.blend != Blend::Additive)
            portrait.Add(ModelBuilder(job).BuildMesh(renderer["mesh"]).ToMesh(), toWorld, material);
    }
    for (const auto& [name, child] : node["children"].AsMap()) {
        if (!child["active"].AsBool(true)) continue;
        // The mesh of a joint is looked up by the child's name and placed by the child's pose. The
        // joints go down with the recursion, so deeper children find theirs as well.
        if (joints.Has(name))
            portrait.Add(ModelBuilder(job).BuildMesh(joints[name]).ToMesh(), toWorld * PoseOf(child), {});
        AddNode(job, child, toWorld, portrait, joints);
    }
}

Portrait SubjectOf(BakeJob& job, const Value& picture) {
    Portrait portrait;
    if (picture.Has("mesh"))
        portrait.Add(ModelBuilder(job).BuildMesh(picture["mesh"], picture["palette"]).ToMesh(), PoseOf(picture), {});
    if (picture.Has("node")) AddNode(job, job.Compose(picture["node"]), PoseOf(picture), portrait);
    if (portrait.IsEmpty()) throw BakeError(picture, "a picture needs a mesh, or a node with meshes");
    return portrait;
}

Texture DrawPortrait(BakeJob& job, const Value& picture) {
    RequireKnownKeys(picture, "mesh palette node rotation size view zoom focus outline outlineColor background");
    const Vec2 size = ReadOr(picture["size"], kDefaultPortraitSize);
    const float density = DensityFor(size, picture.GetOrigin());
    Pixels pixels = SubjectOf(job, picture)
                        .Draw({.size = size * density,
                               .view = ReadOr(picture["view"], kDefaultView),
                               .zoom = ReadOr(picture["zoom"], 1.0f),
                               .focus = ReadOr(picture["focus"], Vec2(0.5f))});
    // The outline follows the alpha of the subject, so it has to be drawn before a background
    // fills the clear pixels.
    if (const float width = ReadOr(picture["outline"], 0.0f); width > 0)
        pixels = Retouch::Outlined(pixels, width * density, ReadOr(picture["outlineColor"], kWhite));
    // Over pairs the pixels by index, which is why the background is drawn at exactly the size of
    // the picture.
    if (const Value& name = picture["background"]; !name.IsNull())
        pixels = Retouch::Over(pixels, Drawing(job, "pictures/" + name.ToText() + ".svg", name).Draw(pixels.size));
    return {std::move(pixels), {.density = density, .mipmaps = true}};
}

}  // namespace

void BakeDrawing(BakeJob& job) {
    const Drawing drawing(job, job.Source());
    // DensityFor runs even if data-density is given, so its size limits hold for every drawing
    // baked here.
    const float density = drawing.Numbers("data-density", DensityFor(drawing.Size(), drawing.RootOrigin())).x;
    const Texture texture(drawing.Draw(glm::round(drawing.Size() * density)),
                          {.border = drawing.Numbers("data-border"),
                           .density = density,
                           .repeat = drawing.Attribute("data-repeat") == "true",
                           .mipmaps = true});
    job.Write(Texture::kResourceKind, job.ResourcePath(), texture.ToValue());
}

void BakePortraits(BakeJob& job) {
    Value shared = job.ReadYaml(job.Source());
    if (!shared.Has("pictures"))
        return job.Write(Texture::kResourceKind, job.ResourcePath(), DrawPortrait(job, shared).ToValue());

    const Value pictures = shared["pictures"];
    // Left in, this key would be copied into each picture and refused by RequireKnownKeys.
    shared.EditMap().Remove("pictures");
    for (const auto& [name, own] : pictures.AsMap()) {
        Value picture = shared;
        // Errors about the picture as a whole then point at its own entry instead of the shared
        // keys.
        picture.SetOrigin(own.GetOrigin());
        for (const auto& [key, value] : own.AsMap()) MergeKey(picture, key, value);
        job.Write(Texture::kResourceKind, job.ResourcePath() + "/" + name, DrawPortrait(job, picture).ToValue());
    }
}

}  // namespace torvane
