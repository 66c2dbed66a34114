#include "engine/ui/graphics/Image.h"

#include "engine/ui/graphics/RoundedRect.h"

namespace torvane {
namespace {

constexpr Rect kWholePicture{Vec2(0), Vec2(1)};
constexpr float kLipOverlap = 2;  // canvas units of the lip that lie under the face, so that no seam shows

/// Darkening the weaker channels most keeps the colour rich, where plain black would muddy it.
Color LipColor(Color face) {
    const auto shade = [](float channel) { return channel * Lerp(0.52f, 0.8f, channel); };
    return {shade(face.r), shade(face.g), shade(face.b), face.a};
}

/// More light on the same paint, which blending towards white would wash out.
Color ShineColor(Color face, float shine) {
    constexpr float kGain = 1.2f;
    constexpr float kWhitening = 0.15f;
    const auto light = [&](float channel) {
        return Lerp(Clamp01(channel * (1 + kGain * shine)), 1, kWhitening * shine);
    };
    return {light(face.r), light(face.g), light(face.b), face.a};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>();
    StyleField(type, "picture", &Image::m_Picture);
    StyleField(type, "keepAspect", &Image::m_KeepAspect);
    type.Property("fill", &Image::FillAmount, &Image::SetFillAmount);
    StyleField(type, "fillFrom", &Image::m_FillFrom);
    StyleField(type, "radius", &Image::m_Radius);
    StyleField(type, "shine", &Image::m_Shine);
    StyleField(type, "bottomColor", &Image::m_BottomColor);
    StyleField(type, "lip", &Image::m_Lip);
    StyleField(type, "border", &Image::m_Border);
    StyleField(type, "shadow", &Image::m_Shadow);
}

void Image::Build(FlatMesh& mesh, float pixelsPerUnit) {
    if (m_FillAmount <= 0) return;
    const Rect rect = GetRect().LocalRect();
    const bool sweeps = m_FillFrom == FillFrom::Clockwise || m_FillFrom == FillFrom::Anticlockwise;

    // A panel shrinks rather than being cut, so that a bar keeps its round end.
    m_Picture ? AddPicture(mesh, rect) : AddPanel(mesh, FilledPart(rect), pixelsPerUnit);
    if (m_FillAmount >= 1) return;
    if (sweeps) {
        CutToSweep(mesh);
    } else if (m_Picture) {
        ClipRegion shown;
        shown.Intersect(FilledPart(mesh.Extent()));
        mesh.Clip(shown);
    }
}

std::optional<Rect> Image::SolidPart() const {
    // A square panel of colour, or a picture without a clear pixel stretched over all of it; a lip or a fill leaves
    // part uncovered.
    const bool solidBottom = !m_BottomColor || m_BottomColor->a >= 1;
    const bool solidPicture = !m_Picture || (m_Picture->IsOpaque() && !m_KeepAspect && m_Picture->Border() == Vec4(0));
    if (!solidPicture || m_Radius > 0 || m_Lip > 0 || m_FillAmount < 1 || !solidBottom) return std::nullopt;
    return GetRect().LocalRect();
}

void Image::AddPicture(FlatMesh& mesh, const Rect& rect) const {
    const Vec2 native = m_Picture->Size();
    if (const Vec4 border = m_Picture->Border(); border != Vec4(0)) {
        const Insets corners{border[0], border[1], border[2], border[3]};
        const Rect innerUv{corners.Low() / native, 1.0f - corners.High() / native};
        return mesh.AddSlices(rect, corners, kWholePicture, innerUv, OpaqueColor());
    }
    const Vec2 scale = rect.Size() / native;
    const Vec2 half = (m_KeepAspect ? native * std::min(scale.x, scale.y) : rect.Size()) * 0.5f;
    mesh.AddRect({rect.Center() - half, rect.Center() + half}, kWholePicture, OpaqueColor());
}

void Image::AddPanel(FlatMesh& mesh, const Rect& rect, float pixelsPerUnit) const {
    // When a button dips, its face sinks into the lip while the foot stays where it was.
    const Rect body = Insets{.bottom = std::min(GetRect().Dip(), m_Lip)}.Shrink(rect);
    const Rect face = Insets{.bottom = m_Lip}.Shrink(rect);
    const Color bottom = m_BottomColor.value_or(OpaqueColor());

    RoundedRect{{body.min + m_Shadow.offset, body.max + m_Shadow.offset}, m_Radius, 0, m_Shadow.blur}.AddTo(
        mesh, pixelsPerUnit, m_Shadow.color);
    if (m_Lip > 0) {
        // A rim is enough to show below the face, and less of it shows through a panel that is fading.
        const Rect foot = Insets{.top = m_Lip / 2}.Shrink(body);
        RoundedRect{foot, m_Radius, m_Lip + kLipOverlap}.AddTo(mesh, pixelsPerUnit, LipColor(bottom));
    }
    RoundedRect{face, m_Radius}.AddTo(mesh, pixelsPerUnit, ShineColor(OpaqueColor(), m_Shine), bottom);
    if (m_Border.width > 0) RoundedRect{face, m_Radius, m_Border.width}.AddTo(mesh, pixelsPerUnit, m_Border.color);
}

Rect Image::FilledPart(Rect rect) const {
    const Vec2 hidden = rect.Size() * (1 - m_FillAmount);
    switch (m_FillFrom) {
        case FillFrom::Left: return Insets{.right = hidden.x}.Shrink(rect);
        case FillFrom::Right: return Insets{.left = hidden.x}.Shrink(rect);
        case FillFrom::Bottom: return Insets{.top = hidden.y}.Shrink(rect);
        case FillFrom::Top: return Insets{.bottom = hidden.y}.Shrink(rect);
        default: return rect;
    }
}

void Image::CutToSweep(FlatMesh& mesh) const {
    const Vec2 center = GetRect().LocalRect().Center();
    const float turn = m_FillFrom == FillFrom::Clockwise ? -1 : 1;
    const auto ahead = [&](float degrees) { return Rotated({0, 1}, turn * (degrees + 90)); };
    const float sweep = 360 * m_FillAmount;

    // Half a turn at a time, since a wider wedge is not convex.
    const FlatMesh whole = std::exchange(mesh, {});
    for (float start = 0; start < sweep; start += 180) {
        FlatMesh wedge = whole;
        wedge.Clip({{{center, ahead(start)}, {center, -ahead(std::min(start + 180, sweep))}}});
        mesh.Append(wedge);
    }
}

}  // namespace torvane
