#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Widget.h"
#include "engine/ui/graphics/FlatMesh.h"

namespace torvane {

/// Something drawn in a rectangle of a canvas. Its triangles are kept until it changes.
class Graphic : public Widget {
public:
    /// What the state of a control does to its graphic, on top of the graphic's own colour.
    struct Tint {
        Color multiplier = kWhite;
        bool grey = false;

        Color Apply(Color color) const;
        bool operator==(const Tint&) const = default;
    };

    /// In the node's own space, before the graphic's alpha.
    struct Drawing {
        FlatMesh mesh;
        Rect extent;
        std::shared_ptr<const Texture> texture;
    };

    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return m_Color.WithAlpha(m_Alpha); }
    void SetColor(Color color);
    /// The colour's alpha. It fades borders, outlines and shadows too.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    void SetTint(const Tint& tint) { Restyle(m_Tint, tint); }

    /// Whether the pointer stops at its rectangle, seen or not.
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    /// Never null. Later edits of a material that was set show at once.
    const std::shared_ptr<const Material>& GetMaterial() const { return m_Material ? m_Material : Material::Flat(); }
    void SetMaterial(std::shared_ptr<const Material> material) { m_Material = std::move(material); }

    const Drawing& GetDrawing();
    void OnResized() override { Redraw(); }

    /// The part of its own space that it fills with solid colour, hiding whatever was drawn there before it. Nothing
    /// where it lets anything show through.
    std::optional<Rect> SolidRect() const;
    /// The part of its rectangle that it draws in, in its own units.
    virtual Rect DrawnRect() { return GetRect().LocalRect(); }

    /// What the graphics of a node and everything below it draw, on the screen. Empty where they draw nothing.
    static Rect DrawnOnScreen(Node& root);

protected:
    explicit Graphic(bool raycastTarget) : m_RaycastTarget(raycastTarget) {}

    virtual void Build(FlatMesh& mesh, float pixelsPerUnit) = 0;
    /// As SolidRect, for a graphic whose colour, tint and material are solid.
    virtual std::optional<Rect> SolidPart() const { return std::nullopt; }
    /// Null for the atlas.
    virtual std::shared_ptr<const Texture> OwnTexture() const { return nullptr; }

    Color OpaqueColor() const { return m_Color; }
    void Redraw() { m_Drawing.texture = nullptr; }

    template <class T>
    void Restyle(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        Redraw();
    }

    /// Declares a field whose change needs the triangles built again.
    template <class Owner, class T>
    static FieldInfo& StyleField(Type<Owner>& type, const char* name, T Owner::* member) {
        return type.Property(
            name, [member](const Owner& self) { return self.*member; },
            [member](Owner& self, const T& value) { self.Restyle(self.*member, value); });
    }

private:
    std::shared_ptr<const Texture> CurrentTexture() const;

    Color m_Color = kWhite;
    float m_Alpha = 1;
    Tint m_Tint;
    bool m_RaycastTarget;
    std::shared_ptr<const Material> m_Material;

    Drawing m_Drawing;
    float m_DrawnPixelsPerUnit = 0;
};

/// A soft or hard copy of a graphic, drawn behind it.
struct DropShadow {
    static void Describe(Type<DropShadow>& type);
    bool operator==(const DropShadow&) const = default;

    Color color = kClear;
    Vec2 offset{0, -4};
    float blur = 0;  // for images only
};

/// A line along a graphic's edge.
struct Stroke {
    static void Describe(Type<Stroke>& type);
    bool operator==(const Stroke&) const = default;

    Color color = kWhite;
    float width = 0;
};

}  // namespace torvane
