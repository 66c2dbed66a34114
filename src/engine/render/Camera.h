#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/ListedComponent.h"

namespace torvane {

class Renderer;
class Texture;

/// What a camera paints before it draws.
enum class ClearMode {
    /// The scene's sky, or without one the background colour.
    Sky,
    Color,
    /// Nothing: it draws over the cameras before it.
    Depth,
};
ENUM_NAMES(ClearMode, Sky, Color, Depth)

/// Looks along its node's +Z. Live cameras draw by rising depth.
///
/// Screen points are pixels from the bottom left and viewport points run from 0 to 1. The z of either is the distance
/// in front of the camera, in world units.
class Camera final : public ListedComponent<Camera> {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Type<Camera>& type);
    /// The first live camera on a node tagged "MainCamera".
    static Ref<Camera> Main();
    /// The main one, or while that is off the first that draws.
    static Ref<Camera> MainOrFirst();
    static std::vector<Camera*> InDrawingOrder();

    /// Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height that it sees.
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float NearClip() const { return m_NearClip; }
    float FarClip() const { return m_FarClip; }
    void SetClipRange(float nearClip, float farClip);

    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
    ClearMode GetClearMode() const { return m_ClearMode; }
    void SetClearMode(ClearMode mode) { m_ClearMode = mode; }
    const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }
    /// Whether the colour-grading volumes apply to its scene.
    bool IsGraded() const { return m_Graded; }
    /// Drains the colour from its scene, whatever the volumes say.
    bool IsGreyscale() const { return m_Greyscale; }
    void SetGreyscale(bool greyscale) { m_Greyscale = greyscale; }
    /// Recorded for the developer's switches. The painter draws in eight bits a channel, and culls by the view alone.
    bool AllowsHdr() const { return m_AllowHdr; }
    void SetAllowHdr(bool allow) { m_AllowHdr = allow; }
    bool UsesOcclusionCulling() const { return m_OcclusionCulling; }
    void SetOcclusionCulling(bool use) { m_OcclusionCulling = use; }
    /// With a texture from Texture::CreateTarget it draws there instead of on the screen.
    const std::shared_ptr<Texture>& TargetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { m_Target = std::move(target); }

    /// Of the target texture, or else of the screen.
    Vec2i PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// The width and height that it sees at a distance.
    Vec2 ViewSizeAt(float distance) const;

    /// How it maps the world onto the screen now, for projecting many points.
    ScreenProjection Projection() const;
    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    Vec3 WorldToScreen(const Vec3& world) const;
    /// The rectangle of the screen that a box of the world covers, in pixels.
    Rect BoxToScreen(const Bounds& box) const;
    Vec3 ScreenToWorld(const Vec3& screen) const;
    /// These start on the near plane.
    Ray ViewportToRay(const Vec2& viewport) const;
    Ray ScreenToRay(const Vec2& screen) const;
    /// The slopes across and up, against the depth along the world's z, of the rays from its eye through its screen,
    /// with a little to spare; none while it is orthographic or some of them do not go ahead along z.
    std::optional<Rect> SlopesOfView() const;

    CameraView GetView() const;
    /// Whether it draws what is on that layer.
    bool Shows(int layer) const { return layer != kEditorOnlyLayer && m_CullingMask.Contains(layer); }
    /// Those that it draws itself, which leaves out whatever is on a canvas.
    std::vector<Renderer*> RenderersInView() const;

private:
    static constexpr int kEditorOnlyLayer = 31;

    /// From the middle of the view to its top, at a distance of one, while it is not orthographic.
    float Slope() const;

    float m_FieldOfView = 60;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5;
    float m_NearClip = 0.3f;
    float m_FarClip = 1000;
    float m_Depth = 0;
    LayerMask m_CullingMask = LayerMask::All();
    ClearMode m_ClearMode = ClearMode::Sky;
    Color m_BackgroundColor{0.11f, 0.16f, 0.28f};
    bool m_Graded = true;
    bool m_Greyscale = false;
    bool m_AllowHdr = false;
    bool m_OcclusionCulling = true;
    std::shared_ptr<Texture> m_Target;
    /// The slope from the middle of the view to its top, for the field of view that it was worked out for.
    struct HalfSlope {
        float fieldOfView = std::numeric_limits<float>::quiet_NaN();
        float slope = 0;
    };
    mutable HalfSlope m_HalfSlope;
};

}  // namespace torvane
