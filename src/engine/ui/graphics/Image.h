#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace torvane {

/// Where the shown part of a partly filled image starts. The last two sweep from twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
ENUM_NAMES(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A picture, sliced if it has a border; or without one a panel of colour, which can be rounded, shaded and raised.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(true) {}

    const std::shared_ptr<const Texture>& Picture() const { return m_Picture; }
    /// A camera's target texture will do.
    void SetPicture(std::shared_ptr<const Texture> picture) { Restyle(m_Picture, picture); }

    /// How much of it shows, 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Restyle(m_FillAmount, Clamp01(amount)); }

    void SetRadius(float radius) { Restyle(m_Radius, radius); }
    const Stroke& Border() const { return m_Border; }

private:
    void Build(FlatMesh& mesh, float pixelsPerUnit) override;
    std::shared_ptr<const Texture> OwnTexture() const override { return m_Picture; }
    std::optional<Rect> SolidPart() const override;

    void AddPicture(FlatMesh& mesh, const Rect& rect) const;
    void AddPanel(FlatMesh& mesh, const Rect& rect, float pixelsPerUnit) const;
    /// The part of the rectangle that a straight fill leaves.
    Rect FilledPart(Rect rect) const;
    void CutToSweep(FlatMesh& mesh) const;

    std::shared_ptr<const Texture> m_Picture;
    bool m_KeepAspect = false;
    float m_FillAmount = 1;
    FillFrom m_FillFrom = FillFrom::Left;

    float m_Radius = 0;
    float m_Shine = 0;                   // how much lighter the top is, 0 to 1
    std::optional<Color> m_BottomColor;  // for a gradient of two colours
    float m_Lip = 0;                     // the height of a darker edge below the face
    Stroke m_Border;
    DropShadow m_Shadow;
};

}  // namespace torvane
