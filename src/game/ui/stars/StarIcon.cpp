/*
 * Shows a star as one of two groups, earned or grey, and beside it one of three kinds of marker.
 * SetStarState turns one group on and the other off. The two methods that make a star appear add
 * sound and animation to that same change, so the star ends in the right state even with every
 * effect turned off.
 */
#include "game/ui/stars/StarIcon.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {
namespace {

constexpr int kLastStar = 3;

}  // namespace

REGISTER_COMPONENT(StarIcon);

void StarIcon::Describe(Type<StarIcon>& type) {
    type.Required("m_UIGroupStarEarned", &StarIcon::m_UIGroupStarEarned);
    type.Required("m_UIGroupStarGreyedOut", &StarIcon::m_UIGroupStarGreyedOut);
    type.Field("m_ImageCustom", &StarIcon::m_ImageCustom);
    type.Field("m_StarExplosionParticles", &StarIcon::m_StarExplosionParticles);
    type.Field("m_MiniStar", &StarIcon::m_MiniStar);
    type.Field("m_Human", &StarIcon::m_Human);
    type.Field("m_Bonus", &StarIcon::m_Bonus);
    type.Field("m_Customs", &StarIcon::m_Customs);
}

void StarIcon::OnDisable() {
    // The class has no field for its state, so the earned group's flag is read back and both
    // groups are set from it again.
    SetStarState(m_UIGroupStarEarned->m_GroupActive);
}

void StarIcon::SetStarState(bool earned) {
    m_UIGroupStarEarned->SetActiveState(earned);
    m_UIGroupStarGreyedOut->SetActiveState(!earned);
}

void StarIcon::SetStarIconType(LevelType levelType) {
    ShowMarker(levelType == LevelType::Normal ? Marker::Human : Marker::Bonus);
}

void StarIcon::SetCustomIcon(const std::shared_ptr<const Texture>& picture) {
    ShowMarker(Marker::Custom);
    for (const Ref<Image>& image : m_Customs) image->SetPicture(picture);
}

void StarIcon::ShowMarker(Marker marker) {
    // All three lists are set on every call, so that the marker shown before goes off.
    for (const Ref<Node>& node : m_Human) node->SetActive(marker == Marker::Human);
    for (const Ref<Node>& node : m_Bonus) node->SetActive(marker == Marker::Bonus);
    for (const Ref<Image>& image : m_Customs) image->GetNode().SetActive(marker == Marker::Custom);
}

void StarIcon::MakeEarnedStarAppear(bool playParticleAnim, bool playSound, bool playScaleAnim, int starNum) {
    if (playSound) SoundManager::Instance().PlayOneShotSound(EarnedSound(starNum), GetNode());
    if (playParticleAnim && m_StarExplosionParticles) m_StarExplosionParticles->Play();
    SetStarState(true);
    // The grey group is already off by now; the scaling concerns the earned group alone.
    if (playScaleAnim) m_UIGroupStarEarned->SetActiveStateWithScale(true);
}

const char* StarIcon::EarnedSound(int starNum) const {
    // A mini star has one sound whatever its number. Otherwise 3 gives the sound for a full row,
    // and any other number, such as the default 0, the ordinary one.
    if (m_MiniStar) return "event:/FX/UI/PopInStar";
    return starNum == kLastStar ? "event:/FX/UI/AwardStarGotAllThree" : "event:/FX/UI/AwardStarBonus";
}

void StarIcon::MakeGreyStarAppear(bool playAnimation, bool playSound) {
    if (playSound && m_MiniStar) SoundManager::Instance().PlayOneShotSound("event:/FX/UI/PopInStarGrey", GetNode());
    SetStarState(false);
    if (playAnimation) m_UIGroupStarGreyedOut->SetActiveStateWithScale(true);
}

}  // namespace torvane
