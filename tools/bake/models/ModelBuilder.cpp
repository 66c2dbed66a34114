/*
 * Builds meshes from model files by walking their parts recursively. A file is read with the file
 * it varies merged in. Each part then gets a body from a shape, another mesh or parts of its own,
 * and BuildPart reshapes, colours, places and copies it. Palette, colour and smoothing pass down
 * as a Style that each level may change for what lies below it. Chains of palette names, of files
 * and of meshes within meshes share one limit of depth, so that a cycle ends in an error.
 */
#include "bake/models/ModelBuilder.h"

#include "bake/Authored.h"
#include "bake/Composer.h"

namespace torvane {
namespace {

constexpr int kDeepestNesting = 16;
constexpr int kMostRepeats = 256;
constexpr float kCreaseDegrees = 65;
constexpr float kDefaultCapDegrees = 45;
// BuildBody joins these to the keys of the body, so a new key for all parts has to be added here
// or it is refused as unknown.
constexpr std::string_view kKeysOfAnyPart =
    "position rotation scale mirror repeat taper jitter seed smooth color topColor cap capAngle mottle palette";

std::string FileOf(std::string_view model) {
    return fmt::format("models/{}.yaml", model);
}

/// A colour or a name in the palette, either of which may be followed by "*0.8" to shade it.
Color ReadColor(const Value& value, const Value& palette, int depth = 0) {
    if (!value.IsText()) return ReadOr(value, kWhite);
    const std::vector<std::string> pieces = Split(value.AsText(), '*');
    const std::string_view name = Trim(pieces[0]);
    const std::optional<float> shade = pieces.size() == 1 ? 1 : ParseFloat(pieces[1]);
    // Names may lead to other names, and shades multiply: with dark set to "stone*0.5", "dark*0.5"
    // is a quarter of stone. A name in the palette hides a colour of the same name. In a cycle the
    // depth runs out, and the name is then parsed as a colour.
    const std::optional<Color> color = palette.Has(name) && depth < kDeepestNesting
                                           ? ReadColor(palette[name], palette, depth + 1)
                                           : Color::Parse(name);
    if (!color || !shade) throw BakeError(value, value.AsText() + " is neither a colour nor in the palette");
    return (*color * *shade).WithAlpha(color->a);
}

/// An entry may build on the old colour of its own name.
Value WithEntries(const Value& palette, const Value& entries) {
    Value result = palette;
    for (const auto& [name, entry] : entries.AsMap()) {
        // "stone*0.8" under stone is worked out now against the old palette, since stored as text
        // it would refer to itself. Other entries stay as text, so they follow a name that is
        // replaced further down.
        const bool usesOld = palette.Has(name) && Trim(Split(entry.AsText(), '*')[0]) == name;
        result.Set(name, usesOld ? Value(ReadColor(entry, palette).ToHex()) : entry);
    }
    return result;
}

/// From 0 at the bottom of a box to 1 at its top.
float HeightIn(const Bounds& bounds, const Vec3& point) {
    return InverseLerp(bounds.min.y, bounds.max.y, point.y);
}

void Reshape(Solid& solid, const Value& part) {
    if (part.Has("taper")) {
        const Vec2 top = ReadOr(part["taper"], Vec2(1));
        // The bounds are taken before the points start to move. With a taper of 0.5 both ways the
        // bottom keeps its width, the middle has 0.75 of it and the top has half.
        solid.Deform([&, bounds = solid.GetBounds()](const Vec3& point) {
            return point * Lerp(Vec3(1), Vec3(top.x, 1, top.y), HeightIn(bounds, point));
        });
    }
    if (part.Has("jitter")) {
        const Vec3 reach = ReadOr(part["jitter"], Vec3(0));
        // For one seed, Scatter depends on the place alone, so corners that share a place move
        // together and no gaps open.
        solid.Deform(
            [&, seed = ReadOr(part["seed"], 0)](const Vec3& point) { return point + Scatter(point, seed) * reach; });
    }
}

void Paint(Solid& solid, const Color& bottom, const Color& top) {
    const Bounds bounds = solid.GetBounds();
    for (Solid::Triangle& triangle : solid.Triangles()) {
        for (Solid::Corner& corner : triangle) corner.color = Lerp(bottom, top, HeightIn(bounds, corner.position));
    }
}

/// Covers the facets that look up, and makes each a little lighter or darker than the next.
void Weather(Solid& solid, const Value& part, const Value& palette) {
    const Color cap = ReadColor(part["cap"], palette);
    // No angle is below 0, so a part without a cap is only mottled.
    const float capDegrees = part.Has("cap") ? ReadOr(part["capAngle"], kDefaultCapDegrees) : 0;
    const float mottle = ReadOr(part["mottle"], 0.0f);
    const int seed = ReadOr(part["seed"], 0);
    for (Solid::Triangle& triangle : solid.Triangles()) {
        const bool capped = Angle(Solid::NormalOf(triangle), kUp) < capDegrees;
        // All three corners share one shade: a mottle of 0.1 gives 0.9 to 1.1.
        const float shade =
            1 + mottle * Scatter(triangle[0].position + triangle[1].position + triangle[2].position, seed).x;
        for (Solid::Corner& corner : triangle)
            corner.color = (capped ? cap : corner.color) * Color{shade, shade, shade, 1};
    }
}

/// Each copy is a further step along, a further turn about the origin and a further change of scale.
Solid Repeated(const Solid& solid, const Value& repeat) {
    RequireKnownKeys(repeat, "count position rotation scale");
    const int count = ReadOr(repeat["count"], 0);
    if (count < 1 || count > kMostRepeats) throw BakeError(repeat, fmt::format("count is 1 to {}", kMostRepeats));

    const Mat4 step = PoseOf(repeat);
    Solid all;
    Solid copy = solid;
    // The first copy is the part where it stands, so count 3 with a step of 2 along x gives 0, 2
    // and 4.
    for (int i = 0; i < count; ++i, copy.Transform(step)) all.Add(copy);
    return all;
}

void AddMirrorImages(Solid& solid, const Value& axes) {
    for (const char axis : axes.ToText()) {
        if (axis < 'x' || axis > 'z') throw BakeError(axes, "mirror takes axes, such as x or xz");
        Mat4 mirror(1);
        mirror[axis - 'x'] *= -1;
        // Each axis doubles all that is there so far, so xz gives four.
        Solid image = solid;
        image.Transform(mirror);
        solid.Add(image);
    }
}

}  // namespace

OrderedMap<Mesh> ModelBuilder::BuildFile(const std::string& path) {
    const Value model = ReadModel(path, {});
    const Style style{.palette = model["palette"], .smooth = ReadOr(model["smooth"], false)};
    OrderedMap<Mesh> meshes;
    if (model.Has("parts")) meshes.Append(path, BuildParts(model["parts"], style).ToMesh());
    for (const auto& [name, parts] : model["meshes"].AsMap()) {
        // A mesh with a leading '_' is not baked by itself, but BuildMesh can still use it as a
        // part.
        if (!name.starts_with('_')) meshes.Append(fmt::format("{}/{}", path, name), BuildParts(parts, style).ToMesh());
    }
    return meshes;
}

Solid ModelBuilder::BuildMesh(const Value& path, const Value& palette) {
    const std::filesystem::path name = path.ToText();
    // "props/lamp/shade" is the file models/props/lamp/shade.yaml if there is one, and otherwise
    // the mesh shade in models/props/lamp.yaml.
    const bool isWholeFile = m_Job.Exists(FileOf(name.string())) || !name.has_parent_path();
    const Value model = ReadModel(isWholeFile ? name : name.parent_path(), path);
    const Value& parts = isWholeFile ? model["parts"] : model["meshes"][name.filename().string()];
    if (parts.IsNull()) throw BakeError(path, "there is no mesh " + name.string());
    if (++m_Nesting > kDeepestNesting) throw BakeError(path, name.string() + " is a part of itself");

    Solid solid = BuildParts(
        parts, {.palette = WithEntries(model["palette"], palette), .smooth = ReadOr(model["smooth"], false)});
    --m_Nesting;
    return solid;
}

Value ModelBuilder::ReadModel(const std::string& path, const Value& askedBy, int depth) {
    if (depth > kDeepestNesting) throw BakeError(askedBy, path + " uses itself");
    Value own = m_Job.ReadYaml(FileOf(path), askedBy);
    RequireKnownKeys(own, "use palette smooth parts meshes");
    if (!own.Has("use")) return own;

    Value model = ReadModel(own["use"].ToText(), own["use"], depth + 1);
    for (const auto& [key, value] : own.AsMap()) MergeKey(model, key, value);
    return model;
}

Solid ModelBuilder::BuildParts(const Value& parts, const Style& style) {
    if (!parts.IsList() && !parts.IsMap()) throw BakeError(parts, "expected a list of parts, or a map of named parts");
    Solid solid;
    for (const Value& part : parts.AsList()) solid.Add(BuildPart(part, style));
    for (const auto& [name, part] : parts.AsMap()) solid.Add(BuildPart(part, style));
    return solid;
}

Solid ModelBuilder::BuildPart(const Value& part, Style style) {
    // The style is a copy, so these changes reach the parts inside this one and not its
    // neighbours. The palette comes first because the colour may use a new name from it.
    style.palette = WithEntries(style.palette, part["palette"]);
    if (part.Has("color")) style.color = ReadColor(part["color"], style.palette);
    style.smooth = ReadOr(part["smooth"], style.smooth);

    Solid solid = BuildBody(part, style);
    Reshape(solid, part);
    // A group or mesh has had its parts smoothed already, and needs it again only when it was
    // reshaped here.
    if (style.smooth && (FindShape(part) || part.Has("taper") || part.Has("jitter"))) solid.Smooth(kCreaseDegrees);
    if (part.Has("topColor")) Paint(solid, style.color, ReadColor(part["topColor"], style.palette));
    solid.Transform(PoseOf(part));
    if (part.Has("repeat")) solid = Repeated(solid, part["repeat"]);
    AddMirrorImages(solid, part["mirror"]);
    // Done after posing and copying, so that the cap goes by the way the facets now face and each
    // copy is mottled by its own place.
    if (part.Has("cap") || part.Has("mottle")) Weather(solid, part, style.palette);
    return solid;
}

Solid ModelBuilder::BuildBody(const Value& part, const Style& style) {
    if (const Shape* shape = FindShape(part)) {
        RequireKnownKeys(part, fmt::format("{} {} {}", shape->name, shape->options, kKeysOfAnyPart));
        Solid solid(shape->build(part));
        Paint(solid, style.color, style.color);
        return solid;
    }
    if (part.Has("mesh")) {
        RequireKnownKeys(part, fmt::format("mesh {}", kKeysOfAnyPart));
        Solid solid = BuildMesh(part["mesh"], style.palette);
        // The mesh keeps its own colours unless this very part sets one. An inherited colour does
        // not count.
        if (part.Has("color")) Paint(solid, style.color, style.color);
        return solid;
    }
    if (!part.Has("parts")) throw BakeError(part, "a part needs a shape, a mesh or parts of its own");
    RequireKnownKeys(part, fmt::format("parts {}", kKeysOfAnyPart));
    return BuildParts(part["parts"], style);
}

void BakeModel(BakeJob& job) {
    if (LastPathPiece(job.Source()).starts_with('_')) return;
    for (const auto& [path, mesh] : ModelBuilder(job).BuildFile(job.ResourcePath()))
        job.Write(Mesh::kResourceKind, path, mesh.ToValue());
}

}  // namespace torvane
