/*
 * Converts between world, viewport and screen positions, and builds the matrix and the list of
 * renderers for drawing. ViewSizeAt is the basis of the way out from the screen: ViewportToWorld,
 * the rays and GetView all scale by it, and it alone tells orthographic from perspective size. The
 * way in goes through a ScreenProjection filled from the camera's present state. Viewport
 * positions run from 0 to 1, screen positions in pixels, and z is the distance ahead of the camera
 * in both.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererTree.h"

namespace torvane {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Order(kEngineOrder);
    type.Field("fieldOfView", &Camera::m_FieldOfView);
    type.Field("orthographic", &Camera::m_Orthographic);
    type.Field("orthographicSize", &Camera::m_OrthographicSize);
    type.Field("nearClip", &Camera::m_NearClip);
    type.Field("farClip", &Camera::m_FarClip);
    type.Field("depth", &Camera::m_Depth);
    type.Field("cullingMask", &Camera::m_CullingMask);
    type.Field("clear", &Camera::m_ClearMode);
    type.Field("background", &Camera::m_BackgroundColor);
    type.Field("graded", &Camera::m_Graded);
    type.Field("greyscale", &Camera::m_Greyscale);
    type.Field("allowHdr", &Camera::m_AllowHdr);
    type.Field("occlusionCulling", &Camera::m_OcclusionCulling);
}

Ref<Camera> Camera::MainOrFirst() {
    if (const Ref<Camera> main = Main()) return main;
    const std::vector<Camera*> cameras = InDrawingOrder();
    return cameras.empty() ? nullptr : cameras.front();
}

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find(AllLive(), kMainTag,
                                         [](Camera* camera) -> const std::string& { return camera->GetNode().Tag(); });
    return found == AllLive().end() ? nullptr : *found;
}

std::vector<Camera*> Camera::InDrawingOrder() {
    std::vector<Camera*> cameras = AllLive();
    // A stable sort on a copy: cameras of equal depth keep the order that AllLive has them in.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void Camera::SetClipRange(float nearClip, float farClip) {
    m_NearClip = nearClip;
    m_FarClip = farClip;
}

Vec2i Camera::PixelSize() const {
    return m_Target ? m_Target->PixelSize() : Screen::Size();
}

float Camera::Aspect() const {
    // Converted to floats first, since whole numbers would make 540 / 960 zero.
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // An orthographic view is equally large at any distance. In perspective, a field of view of 60
    // degrees has a slope of 0.577, so at distance 10 the view is 11.5 high.
    const float halfHeight = m_Orthographic ? m_OrthographicSize : distance * Slope();
    return Vec2(Aspect(), 1) * (2 * halfHeight);
}

float Camera::Slope() const {
    // Asked for at every point that is projected, and made again whenever the field of view is another.
    if (m_HalfSlope.fieldOfView != m_FieldOfView)
        m_HalfSlope = {.fieldOfView = m_FieldOfView, .slope = std::tan(ToRadians(m_FieldOfView) / 2)};
    return m_HalfSlope.slope;
}

ScreenProjection Camera::Projection() const {
    // A snapshot: moving or resizing the camera later does not change a projection already handed
    // out.
    ScreenProjection projection;
    projection.m_Eye = GetNode().Position();
    projection.m_ToEye = Inverse(GetNode().Rotation());
    projection.m_Orthographic = m_Orthographic;
    // In perspective this is the half height at distance 1, in an orthographic view the half
    // height everywhere.
    projection.m_HalfHeight = m_Orthographic ? m_OrthographicSize : Slope();
    projection.m_Aspect = Aspect();
    projection.m_PixelSize = PixelSize();
    return projection;
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    return Projection().WorldToViewport(world);
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const {
    // Taking off 0.5 puts the origin at the middle of the view, so (0.5, 0.5, 10) is the point 10
    // units straight ahead.
    const Vec3 local = WithZ((XY(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    return Projection().WorldToScreen(world);
}

Rect Camera::BoxToScreen(const Bounds& box) const {
    return Projection().BoxToScreen(box);
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    // Dividing z by 1 leaves the distance as it is while x and y go from pixels to fractions.
    return ViewportToWorld(screen / WithZ(PixelSize(), 1));
}

Ray Camera::ViewportToRay(const Vec2& viewport) const {
    // The slope is how far the ray moves sideways for each unit ahead. Orthographic rays have none
    // and run parallel, differing only in where they start.
    const Vec2 slope = m_Orthographic ? Vec2(0) : (viewport - 0.5f) * ViewSizeAt(1);
    // The ray starts on the near plane, not at the eye, so distances along it are counted from
    // there.
    return {ViewportToWorld(WithZ(viewport, m_NearClip)), GetNode().Rotation() * Normalized(WithZ(slope, 1))};
}

Ray Camera::ScreenToRay(const Vec2& screen) const {
    return ViewportToRay(screen / Vec2(PixelSize()));
}

std::optional<Rect> Camera::SlopesOfView() const {
    if (m_Orthographic) return std::nullopt;
    // The rays through the screen fill a pyramid, so their slopes lie between those of the rays through its corners.
    Rect slopes{.min = Vec2(kInfinity), .max = Vec2(-kInfinity)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 direction = ViewportToRay(corner).direction;
        // Slopes are taken against the world's z axis, so a corner ray that runs level with it or
        // backwards has no usable one. Written as a negation, the test turns away NaN as well.
        if (!(direction.z > 0)) return std::nullopt;
        const Vec2 slope = XY(direction) / direction.z;
        slopes.min = glm::min(slopes.min, slope);
        slopes.max = glm::max(slopes.max, slope);
    }
    // Rounding may put a ray through the very edge of the screen a little beyond a corner's.
    const Vec2 spare = 0.01f * slopes.Size();
    // For an unrotated square view of 90 degrees the corners lie at -1 and 1, and the spare 0.02
    // widens that to -1.02 and 1.02.
    return Rect{.min = slopes.min - spare, .max = slopes.max + spare};
}

CameraView Camera::GetView() const {
    // A frustum is given by its edges on the near plane. An orthographic box has the same edges at
    // any distance, so one size serves both projections.
    const Vec2 half = ViewSizeAt(m_NearClip) * 0.5f;
    // Both are left-handed, with z pointing ahead, and map depth to OpenGL's range of -1 to 1.
    const auto project = m_Orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    const Vec3 position = GetNode().Position();
    const Quat rotation = GetNode().Rotation();
    // The inverse of the node's rotation and position alone: its scale is left out, so a scaled
    // node does not distort the picture.
    const Mat4 worldToEye = ComposeMatrix(Inverse(rotation) * -position, Inverse(rotation), Vec3(1));
    return {position, rotation, m_Orthographic,
            project(-half.x, half.x, -half.y, half.y, m_NearClip, m_FarClip) * worldToEye};
}

std::vector<Renderer*> Camera::RenderersInView() const {
    return RendererTree::InViewOf(*this);
}

}  // namespace torvane
