#pragma once

#include "game/world/base/ITriggerable.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

/// A relay: it sets off everything on its own node that can be set off.
class Triggerable final : public SceneObject {
public:
    static void Describe(Type<Triggerable>& type);

    void AttemptToTrigger();
    void Reset() override;

    bool m_TriggeredThisLife = false;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<ITriggerable>> m_TriggerableObjects;
    bool m_TriggerableOnlyOncePerLife = true;
    bool m_TriggerOnStartup = false;
};

}  // namespace torvane
