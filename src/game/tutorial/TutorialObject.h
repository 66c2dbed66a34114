#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Marks a control that a tutorial can point at, by name.
// TODO: only the interface so far.
class TutorialObject final : public Component {
public:
    static void Describe(Type<TutorialObject>& type);

    void RegistObject() {}

    std::vector<std::string> m_TutorialIndexs;
};

}  // namespace torvane
