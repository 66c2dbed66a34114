#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class ParticleSystem;

/// What an item's model does when it is collected. Normal just vanishes.
enum class ItemAniType { Normal, Flyout, Sprout, Flower, Bird, WaterPipe };
ENUM_NAMES(ItemAniType, Normal, Flyout, Sprout, Flower, Bird, WaterPipe)

/// Sits on a pickup's model, and says how its collection looks and sounds.
class ModelObject final : public Component {
public:
    static void Describe(Type<ModelObject>& type);

    Ref<Node> m_modelObject;
    ItemAniType m_anitype = ItemAniType::Normal;
    Ref<ParticleSystem> m_customParticle;  // a template, in place of the usual burst
    std::string m_soundFx;
    bool m_overrideFx = false;  // the sound replaces the usual one instead of joining it
};

}  // namespace torvane
