/*
 * Stages one baked subject at a time in a live engine and returns pictures of it. Photograph
 * drives the work: it has Stage build, strip, wake and run a scene, measures what is drawn, then
 * either captures the screen or has Aim place a camera for each angle. Measuring relies on
 * engine-wide lists of live renderers and cameras, so the previous scene's roots must be gone
 * before the next subject is built.
 */
#include "view/Viewer.h"

#include <unistd.h>

#include "engine/render/CanvasLayer.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

namespace torvane {
namespace {

constexpr std::string_view kKinds[]{"scenes", "templates", "meshes", "pictures"};
constexpr float kFrameTime = 1.0f / 60;
constexpr float kFieldOfView = 20;
constexpr float kMargin = 1.12f;
constexpr float kDefaultAngles[]{0, 40, 90, 200};

/// Around every mesh, or without any around whatever else is drawn.
Bounds SubjectBounds() {
    Bounds meshes;
    Bounds all;
    for (const Renderer* renderer : Renderer::AllLive()) {
        all.Include(renderer->WorldBounds());
        // Other renderers are left out when a mesh exists, since a large one would push the camera
        // back and leave the mesh small.
        if (dynamic_cast<const MeshRenderer*>(renderer) || dynamic_cast<const JointedRenderer*>(renderer))
            meshes.Include(renderer->WorldBounds());
    }
    return meshes.IsEmpty() ? all : meshes;
}

/// A flat square that shows a picture in its own shape.
Value PictureNode(const std::string& path) {
    const Vec2 size = Resources::Load<Texture>(path)->Size();
    const Value material = Value::Map{{"shader", "Unlit"}, {"blend", "Alpha"}, {"texture", path}};
    // Zero depth flattens the cube, and the pixel size as scale keeps the proportions: 256 by 128
    // gives a shape twice as wide as high. Aim fits its distance to the size.
    return Value::Map{{"scale", Value::List{size.x, size.y, 0}},
                      {"MeshRenderer", Value::Map{{"mesh", Mesh::Cube()->ToValue()}, {"material", material}}}};
}

Value DescribeScene(std::string_view kind, const std::string& path) {
    if (kind == "scenes") return Resources::ReadValue(kind, path).value_or(Value());
    Value node = kind == "templates"  ? Resources::ReadValue(kind, path).value_or(Value())
                 : kind == "pictures" ? PictureNode(path)
                                      : Value::Map{{"MeshRenderer", Value::Map{{"mesh", path}}}};
    // A template stored as inactive would otherwise stay hidden.
    node.Set("active", true);
    return Value::Map{{"children", Value::Map{{std::string(LastPathPiece(path)), node}}}};
}

}  // namespace

Viewer::Viewer(ViewOptions options)
    : m_Options(std::move(options)),
      m_DataFolder(std::filesystem::temp_directory_path() / fmt::format("torvane-view-{}", getpid())) {
    // Reads m_Options because the parameter has already been moved from.
    m_Engine.emplace(EngineOptions{.dataFolder = m_DataFolder, .screenSize = m_Options.size});
}

Viewer::~Viewer() {
    // The Scene object outlives this body, so its nodes are destroyed here while the engine still
    // exists. The engine then goes before its data folder does.
    if (m_Scene) m_Scene->DestroyRoots();
    m_Engine.reset();
    std::error_code ignored;
    remove_all(m_DataFolder, ignored);
}

std::vector<std::string> Viewer::FindSubjects(std::string_view name) {
    std::vector<std::string> exact;
    std::vector<std::string> inFolder;
    for (const std::string_view kind : kKinds) {
        for (const std::string& path : Resources::List(kind)) {
            const std::string subject = fmt::format("{}/{}", kind, path);
            // The slash keeps "tree" from matching "trees/oak".
            const std::string folder = fmt::format("{}/", name);
            if (path == name || subject == name) exact.push_back(subject);
            if (path.starts_with(folder) || subject.starts_with(folder)) inFolder.push_back(subject);
        }
    }
    return exact.empty() ? inFolder : exact;
}

std::vector<Pixels> Viewer::Photograph(const std::string& subject) {
    const std::string kind = Split(subject, '/').front();
    // The subject must hold a slash: "meshes/props/tree" splits into "meshes" and "props/tree".
    Stage(kind, subject.substr(kind.size() + 1));
    const Bounds bounds = SubjectBounds();
    RenderSystem& render = *RenderSystem::Current();

    std::vector<Pixels> pictures;
    // Must be read before the viewer's own camera is added below, which would count as the
    // subject's.
    const bool showsItself = !Camera::AllLive().empty() || !CanvasLayer::AllLive().empty();
    if (bounds.IsEmpty() || (showsItself && m_Options.angles.empty())) {
        pictures.push_back(render.CaptureScreen());
    } else {
        Camera& camera = *Node::Create("Viewer", m_Scene->Holder())->AddComponent<Camera>();
        camera.SetBackgroundColor(m_Options.background);
        const bool isFlat = kind == "pictures";
        std::span<const float> angles = m_Options.angles;
        // A picture is taken once, from angle 0 and without pitch, even when other angles were
        // asked for.
        if (isFlat || angles.empty()) angles = std::span(kDefaultAngles).first(isFlat ? 1 : std::size(kDefaultAngles));
        for (const float angle : angles) {
            Aim(camera, bounds, Euler(isFlat ? 0 : m_Options.pitch, -angle, 0));
            pictures.push_back(render.CaptureCamera(camera));
        }
    }
    fmt::print("{}: {} triangles, {} draw calls, from [{:.2f}, {:.2f}, {:.2f}] to [{:.2f}, {:.2f}, {:.2f}]\n", subject,
               render.Stats().triangles, render.Stats().drawCalls, bounds.min.x, bounds.min.y, bounds.min.z,
               bounds.max.x, bounds.max.y, bounds.max.z);
    return pictures;
}

void Viewer::Stage(std::string_view kind, const std::string& path) {
    if (m_Scene) m_Scene->DestroyRoots();
    m_Scene = std::make_unique<Scene>(path);
    m_Scene->Build(DescribeScene(kind, path));
    // Runs between Build and Wake so that removed components never wake.
    RemoveBehaviour(m_Scene->Holder());
    m_Scene->Wake();
    // Counting down to zero inclusive runs at least one frame: 0 seconds gives 1 frame, 1 second
    // gives 61.
    for (int frame = RoundToInt(m_Options.seconds / kFrameTime); frame >= 0; --frame) Frame::Run(kFrameTime);
}

void Viewer::RemoveBehaviour(Node& root) const {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        const TypeInfo& type = component->GetType();
        // The engine's own components all wake at about one order. Of those, a body would only fall out of view.
        const bool isInert = std::abs(type.order - kEngineOrder) <= 1 && !type.name.starts_with("RigidBody");
        // Names in the wake list must match exactly, and listing one also keeps a rigid body.
        if (!isInert && std::ranges::count(m_Options.wake, type.name) == 0) DestroyNow(component);
    }
}

void Viewer::Aim(Camera& camera, const Bounds& bounds, const Quat& rotation) const {
    // Measures the box as the camera will see it: a unit cube turned by 45 degrees is about 1.41
    // wide and deep.
    const Vec3 seen = bounds.Transformed(glm::mat4_cast(Inverse(rotation))).Size();
    const float height = std::max(seen.y, seen.x / camera.Aspect()) * kMargin / m_Options.zoom;
    camera.SetFieldOfView(kFieldOfView);
    // A quarter of the depth is added because the near side is closer than the centre. For that
    // cube in a square picture at zoom 1, height is 1.58; if the view is 0.35 high at distance 1,
    // the distance is about 4.53 + 0.35 = 4.88. The floor keeps the distance and near plane above
    // zero for a subject without size.
    const float distance = std::max(height / camera.ViewSizeAt(1).y + seen.z / 4, 0.01f);
    camera.SetClipRange(distance / 100, 2 * distance + seen.z);

    // A given center replaces x and y, while depth stays at the middle of the bounds.
    const Vec3 target = WithZ(m_Options.center.value_or(XY(bounds.Center())), bounds.Center().z);
    camera.GetNode().SetRotation(rotation);
    camera.GetNode().SetPosition(target - rotation * kForward * distance);
}

}  // namespace torvane
