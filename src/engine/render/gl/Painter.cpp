/*
 * Paints the screen or a single camera by gathering renderers and canvases into draw lists,
 * joining those in a batcher and drawing the batches in passes. Both ways in call Prepare first,
 * since the quality it sets decides the shadow map's size and how surfaces are made. For each
 * camera the shadows come first, then the scene, then the canvases that it draws. One batcher
 * serves every step, so its contents are drawn before it is filled again.
 */
#include "engine/render/gl/Painter.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Passes.h"

namespace torvane {
namespace {

constexpr int kCoarseShadowSize = 1024;
constexpr int kFineShadowSize = 2048;

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "SwiftShader");
}

DrawList ListOf(std::span<Renderer* const> renderers, const CameraView& view) {
    DrawList list(view);
    for (Renderer* renderer : renderers) list.AddRenderer(*renderer);
    return list;
}

// The pointers lead into the list, which must outlive them and gain no items meanwhile.
std::vector<const DrawList::Item*> ItemsOf(const DrawList& list) {
    std::vector<const DrawList::Item*> items;
    for (const DrawList::Item& item : list.Items()) items.push_back(&item);
    return items;
}

// Sorts by sorting order, then by depth with its sign turned. Depths 3 and 10 at order 0 and 50 at
// order 1 give the keys (0, -3), (0, -10) and (1, -50), drawn as 10, 3, 50. Equal keys keep their
// order.
void SortFarToNear(std::vector<Renderer*>& renderers, const CameraView& view) {
    std::vector<std::pair<std::pair<int, float>, Renderer*>> keyed;
    keyed.reserve(renderers.size());
    for (Renderer* renderer : renderers)
        keyed.push_back({{renderer->SortingOrder(), -view.DepthOf(renderer->WorldBounds().Center())}, renderer});
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(keyed, renderers.begin(), [](const auto& entry) { return entry.second; });
}

// The colour is graded as if opaque and only then multiplied by its alpha: with grading that
// changes nothing, red at alpha 0.5 becomes (0.5, 0, 0, 0.5).
std::optional<Color> BackgroundOf(const Camera& camera, const Pass& pass) {
    if (camera.GetClearMode() == ClearMode::Depth) return std::nullopt;
    const Color& plain = camera.BackgroundColor();
    const Vec4 graded = pass.uniforms.grading * ToVec4(plain.WithAlpha(1)) * plain.a;
    return Color{graded.r, graded.g, graded.b, graded.a};
}

}  // namespace

// Needs a current GL context, as the driver is asked for its name and its limit here.
Painter::Painter() : m_IsSoftware(IsSoftwareDriver()) {
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &m_LargestSize);
}

// The surface returned stays valid only until a later painting replaces it, as a change of size or
// quality does.
const Surface& Painter::PaintScreen(Vec2i size, Finish finish, bool fillsWindow) {
    Prepare(finish);
    const std::vector<Camera*> cameras = Camera::InDrawingOrder();
    // Cameras with a texture of their own go first, so that what is drawn on the screen can show
    // this frame's pictures.
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture()) PaintAlone(*camera, m_Passes.Cache().SurfaceOf(*camera->TargetTexture(), m_Fine));
    }

    const Surface& screen = fillsWindow && !m_Fine ? WindowSurface(size) : ScreenSurface(size);
    screen.BeginDrawing();
    m_Passes.Clear(kBlack);
    for (const Camera* camera : cameras) {
        if (!camera->TargetTexture()) PaintCamera(*camera, screen);
    }
    // Canvases without a camera go last, over what all the cameras drew.
    PaintCanvases(nullptr, screen);
    screen.EndDrawing();
    return screen;
}

const Surface& Painter::PaintOneCamera(const Camera& camera) {
    Prepare(Finish::Still);
    const std::shared_ptr<Texture>& target = camera.TargetTexture();
    const Surface& surface = target ? m_Passes.Cache().SurfaceOf(*target, m_Fine) : ScreenSurface(Screen::Size());
    PaintAlone(camera, surface);
    return surface;
}

// Sweeping comes before the bytes are counted, so copies just dropped are left out. Each call also
// ages every copy by one drawing, so calling it more often would drop them sooner.
RenderStats Painter::TakeStats() {
    m_Passes.Cache().Sweep();
    RenderStats stats = m_Passes.TakeStats();
    stats.pictureBytes = m_Passes.Cache().PictureBytes();
    return stats;
}

// Only a software driver painting something other than a still gets the coarse quality.
void Painter::Prepare(Finish finish) {
    m_Fine = finish == Finish::Still || !m_IsSoftware;
}

int Painter::ShadowSize() const {
    return m_Fine ? kFineShadowSize : kCoarseShadowSize;
}

const ShadowMap& Painter::Shadows() {
    // Made when something first casts a shadow, since the title and the map have nothing that does.
    if (!m_ShadowMap || m_ShadowMap->Size() != ShadowSize()) m_ShadowMap.emplace(ShadowSize());
    return *m_ShadowMap;
}

// Size and antialiasing are given when a surface is made, so a change in either replaces it.
const Surface& Painter::ScreenSurface(Vec2i size) {
    if (!m_Screen || m_Screen->Size() != size || m_Screen->IsAntiAliased() != m_Fine) m_Screen.emplace(size, m_Fine);
    return *m_Screen;
}

const Surface& Painter::WindowSurface(Vec2i size) {
    // A surface of its own is not kept for when the window is drawn into straight.
    m_Screen.reset();
    if (!m_Window || m_Window->Size() != size) m_Window.emplace(size, Surface::TheWindow());
    return *m_Window;
}

void Painter::PaintAlone(const Camera& camera, const Surface& surface) {
    surface.BeginDrawing();
    m_Passes.Clear(kClear);
    PaintCamera(camera, surface);
    surface.EndDrawing();
}

void Painter::PaintCamera(const Camera& camera, const Surface& surface) {
    PaintScene(camera, surface);
    PaintCanvases(&camera, surface);
}

// The shadows are painted while the pass is being built. That draws into another target and fills
// the batcher, so the surface is begun again and the batcher filled only afterwards.
void Painter::PaintScene(const Camera& camera, const Surface& surface) {
    const CameraView view = camera.GetView();
    std::vector<Renderer*> inView = camera.RenderersInView();
    SortFarToNear(inView, view);
    const Pass pass = Passes::ForScene(camera, surface.Size(), PaintShadows(camera, inView));

    const DrawList list = ListOf(inView, view);
    std::vector<const DrawList::Item*> items = ItemsOf(list);
    // The partition returns its second group, the blended items, still far to near. Of 5 items
    // with 2 blended, the first 3 are opaque.
    const std::span<const DrawList::Item*> blended =
        std::ranges::stable_partition(items, [](const auto* item) { return item->material->blend == Blend::Opaque; });
    const std::span opaque = std::span(items).first(items.size() - blended.size());
    // Near things first, so that what they hide is never shaded.
    std::ranges::reverse(opaque);

    surface.BeginDrawing();
    m_Passes.Begin(pass);
    m_Passes.Clear(BackgroundOf(camera, pass));
    // Opaque items may be grouped by look, since their order does not change what is seen.
    m_Batcher.JoinByLook(list, opaque);
    m_Passes.Draw(m_Batcher);
    const std::shared_ptr<const Material>& skybox = Lighting::Current().skybox;
    // The sky comes before the blended items, which mix with whatever is already behind them.
    if (skybox && camera.GetClearMode() == ClearMode::Sky) m_Passes.DrawSky(skybox->sky, view.position);
    m_Batcher.JoinInOrder(list, blended);
    m_Passes.Draw(m_Batcher);
}

// Returns nothing when the sun or the quality setting has shadows off, or when no fit is found; no
// shadow map is made or drawn then.
std::optional<ShadowFit> Painter::PaintShadows(const Camera& camera, std::span<Renderer* const> inView) {
    const Sunlight sun = Light::Current();
    if (sun.shadows == ShadowKind::None || !RenderQuality::Current().shadows) return std::nullopt;
    std::optional<ShadowFit> fit = ShadowFit::Find(camera, inView, sun, ShadowSize());
    if (!fit) return std::nullopt;

    // The casters are listed as the sun's fit sees them, not as the camera does.
    const DrawList list = ListOf(fit->casters, fit->view);
    m_Batcher.JoinAll(list, ItemsOf(list));
    const ShadowMap& map = Shadows();
    map.BeginDrawing();
    m_Passes.Begin(Passes::ForShadows(*fit));
    m_Passes.DrawShadows(m_Batcher);
    map.EndDrawing();
    return fit;
}

// Paints the canvases that belong to this camera, or with null those that belong to none. Each has
// its own list and pass and is drawn before the next is gathered, so a higher sorting order lands
// on top.
void Painter::PaintCanvases(const Camera* camera, const Surface& surface) {
    std::vector<CanvasLayer*> canvases = CanvasLayer::AllLive();
    std::erase_if(canvases, [&](const CanvasLayer* canvas) { return canvas->DrawingCamera() != camera; });
    std::ranges::stable_sort(canvases, {}, &CanvasLayer::SortingOrder);

    const Vec2i screenSize = camera ? camera->PixelSize() : Screen::Size();
    const CameraView view = camera ? camera->GetView() : CameraView::OfScreen(screenSize);
    for (CanvasLayer* canvas : canvases) {
        DrawList list(view);
        RunGuarded(canvas, "Submit", [&] { canvas->Submit(list); });
        m_Batcher.JoinInOrder(list, ItemsOf(list));
        Pass pass = Passes::ForCanvas(canvas->GetNode(), view, surface.Size(), screenSize);
        // One drawn into a camera's own picture can be shown at any size.
        if (!camera || !camera->TargetTexture()) pass.pixelsPerUnit = canvas->ScreenPixelsPerUnit() * pass.clipScale.x;
        m_Passes.Begin(pass);
        m_Passes.Draw(m_Batcher);
    }
}

}  // namespace torvane
