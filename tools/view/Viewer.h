#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"

namespace torvane {

struct ViewOptions {
    /// Degrees round to the right of the front, one picture for each. With none, a subject's own cameras are used.
    std::vector<float> angles;
    float pitch = 12;
    Vec2i size{360, 360};
    float zoom = 1;
    std::optional<Vec2> center;
    float seconds = 0;
    Color background{0.56f, 0.66f, 0.8f};
    /// The game's components that may wake; all the others are taken off first.
    std::vector<std::string> wake{"RenderSettings"};
};

/// Takes pictures of baked content, away from the game.
class Viewer {
public:
    explicit Viewer(ViewOptions options);
    ~Viewer();

    /// The subjects that a name stands for, as "kind/path": those of just that name, or else all in that folder.
    static std::vector<std::string> FindSubjects(std::string_view name);
    /// Also prints the subject's measures.
    std::vector<Pixels> Photograph(const std::string& subject);

private:
    void Stage(std::string_view kind, const std::string& path);
    void RemoveBehaviour(Node& root) const;
    void Aim(Camera& camera, const Bounds& bounds, const Quat& rotation) const;

    ViewOptions m_Options;
    std::filesystem::path m_DataFolder;
    std::optional<Engine> m_Engine;
    std::unique_ptr<Scene> m_Scene;
};

}  // namespace torvane
