/*
 * Holds what drawn elements share: colour, tint, the choice of texture and a cached mesh.
 * GetDrawing calls Build when the texture it last used is no longer the current one, which covers
 * a turned atlas page, and then bakes in the tint and measures the extent.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Atlas.h"

namespace torvane {

void DropShadow::Describe(Type<DropShadow>& type) {
    type.Required("color", &DropShadow::color);
    type.Field("offset", &DropShadow::offset);
    type.Field("blur", &DropShadow::blur);
}

void Stroke::Describe(Type<Stroke>& type) {
    type.Field("color", &Stroke::color);
    type.Required("width", &Stroke::width);
}

Color Graphic::Tint::Apply(Color color) const {
    if (grey) {
        constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
        constexpr Color kSlate{0.84f, 0.91f, 1.1f};
        // Pure red has luminance 0.3 and becomes (0.252, 0.273, 0.33). The alpha is put back, and
        // the multiplier still applies to the grey.
        color = (kSlate * Dot(Vec3(color.r, color.g, color.b), kLuminance)).WithAlpha(color.a);
    }
    return color * multiplier;
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Extends<Widget>();
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
    type.Field("alpha", &Graphic::m_Alpha);
    type.Field("raycast", &Graphic::m_RaycastTarget);
    type.Field("material", &Graphic::m_Material);
}

void Graphic::SetColor(Color color) {
    // Alpha is kept apart, and the colour itself is stored opaque.
    m_Alpha = color.a;
    Restyle(m_Color, color.WithAlpha(1));
}

std::shared_ptr<const Texture> Graphic::CurrentTexture() const {
    const std::shared_ptr<const Texture> own = OwnTexture();
    return own ? own : Atlas::Shared().Page();
}

std::optional<Rect> Graphic::SolidRect() const {
    const bool plainMaterial = !m_Material || m_Material == Material::Flat();
    if (GetColor().a < 1 || m_Tint.multiplier.a < 1 || !plainMaterial) return std::nullopt;
    return SolidPart();
}

Rect Graphic::DrawnOnScreen(Node& root) {
    Rect drawn{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Ref<Graphic>& graphic : *root.GetKeptComponentsInChildren<Graphic>()) {
        if (!graphic->IsEnabled() || graphic->GetColor().a <= 0) continue;
        const Rect local = graphic->DrawnRect();
        // An empty rectangle would still stretch the union to where it lies.
        if (local.Width() <= 0 || local.Height() <= 0) continue;
        const Rect area = graphic->GetRect().ScreenRect(local);
        drawn = {glm::min(drawn.min, area.min), glm::max(drawn.max, area.max)};
    }
    // If nothing was joined, the width is still negative and the result is an empty rectangle.
    return drawn.Width() > 0 ? drawn : Rect{};
}

const Graphic::Drawing& Graphic::GetDrawing() {
    const float pixelsPerUnit = Canvas::ScaleFactor();
    if (std::exchange(m_DrawnPixelsPerUnit, pixelsPerUnit) != pixelsPerUnit) Redraw();

    // Building can fill the atlas and turn its page, and then has to be done once more.
    for (int attempt = 0; attempt < 2 && m_Drawing.texture != CurrentTexture(); ++attempt) {
        // Noted before Build, so that a page turned during it differs from this one and the loop
        // runs again. Noted afterwards, uvs of the old page would pass as current.
        m_Drawing.texture = CurrentTexture();
        m_Drawing.mesh.vertices.clear();
        Build(m_Drawing.mesh, pixelsPerUnit);
        for (FlatMesh::Vertex& vertex : m_Drawing.mesh.vertices) vertex.color = m_Tint.Apply(vertex.color);
        m_Drawing.extent = m_Drawing.mesh.Extent();
    }
    return m_Drawing;
}

}  // namespace torvane
