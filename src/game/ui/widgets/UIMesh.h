#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Shows and hides the models among a screen's controls, which no fade reaches.
class UIMesh final : public Component {
public:
    static void Describe(Type<UIMesh>& type);

    void SetMeshListActive(bool active);

private:
    std::vector<Ref<Node>> mesh_List;
};

}  // namespace torvane
