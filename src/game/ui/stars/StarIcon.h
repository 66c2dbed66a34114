#pragma once

#include "engine/scene/Component.h"
#include "game/core/LevelType.h"

namespace torvane {

class Image;
class ParticleSystem;
class Texture;
class UIGroup;

/// One star of a rating: lit for a pickup that was collected, and otherwise grey.
class StarIcon final : public Component {
public:
    static void Describe(Type<StarIcon>& type);

    void SetStarState(bool earned);
    /// Normal levels have survivors to rescue, and the others a bonus.
    void SetStarIconType(LevelType levelType);
    void SetCustomIcon(const std::shared_ptr<const Texture>& picture);
    /// The third star of a row has a sound of its own.
    void MakeEarnedStarAppear(bool playParticleAnim, bool playSound, bool playScaleAnim = true, int starNum = 0);
    void MakeGreyStarAppear(bool playAnimation, bool playSound);

private:
    enum class Marker { Human, Bonus, Custom };

    void OnDisable() override;
    void ShowMarker(Marker marker);
    const char* EarnedSound(int starNum) const;

    Ref<UIGroup> m_UIGroupStarEarned;
    Ref<UIGroup> m_UIGroupStarGreyedOut;
    Ref<Image> m_ImageCustom;
    Ref<ParticleSystem> m_StarExplosionParticles;
    bool m_MiniStar = false;
    std::vector<Ref<Node>> m_Human;
    std::vector<Ref<Node>> m_Bonus;
    std::vector<Ref<Image>> m_Customs;
};

}  // namespace torvane
