/*
 * Builds a row of star icons, one at each anchor, and lights them up to a rating, either at once
 * or one after another. Every public operation first sees to it that the row has been made, so
 * none depends on OnCreate having run. The timed ones start a sequence that puts the whole row in
 * its opening state and then reveals star after star, with pauses that share out the time set for
 * the row.
 */
#include "game/ui/stars/LevelStarRating.h"

#include "engine/scene/Templates.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/LevelData.h"
#include "game/ui/stars/StarIcon.h"

namespace torvane {
namespace {

constexpr float kFirstNewStarDelaySeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(LevelStarRating);

void LevelStarRating::Describe(Type<LevelStarRating>& type) {
    type.Extends<UIGroup>();
    type.Required("m_Template_StarIcon", &LevelStarRating::m_Template_StarIcon);
    type.Field("m_StarPositionAnchors", &LevelStarRating::m_StarPositionAnchors);
    type.Field("m_AnimTimeForBringingInStarsOneByOne", &LevelStarRating::m_AnimTimeForBringingInStarsOneByOne);
}

void LevelStarRating::OnCreate() {
    UIGroup::OnCreate();
    GenerateStar();
}

void LevelStarRating::GenerateStar() {
    // A second call must not add a second row on the same anchors.
    if (!m_StarIcons.empty()) return;
    if (m_StarPositionAnchors.empty())
        return Log::Warning("Star positions have not been set, array is zero. Can't make any stars");

    for (const Ref<Node>& anchor : m_StarPositionAnchors)
        m_StarIcons.emplace_back(Instantiate(m_Template_StarIcon, anchor))->SetStarState(false);
}

void LevelStarRating::PrepareFor(int rating) {
    GenerateStar();
    if (rating > StarCount())
        Log::Warning("Trying to set a star rating of {} when the num of stars is only {}", rating, StarCount());
}

void LevelStarRating::SetInitialLevel(Ref<LevelData> level) {
    SetInitialStarRating(level ? level->GetNumPickupsCollected() : 0);
    const LevelConfigItem* config = level ? level->Config() : nullptr;
    for (const Ref<StarIcon>& star : m_StarIcons) star->SetStarIconType(config ? config->leveltype : LevelType::Normal);
}

void LevelStarRating::SetInitialStarRating(int rating) {
    PrepareFor(rating);
    // A rating of 2 in a row of three gives lit, lit, grey. One above the row's length lights the
    // whole row, and one of zero or less lights none.
    for (int i = 0; i < StarCount(); ++i) m_StarIcons[i]->SetStarState(i < rating);
}

void LevelStarRating::MakeStarAppear(int starNum, bool playAnimation, bool playSound, bool playScaleAnim) {
    GenerateStar();
    if (starNum < 1)
        return Log::Warning("starNum {} is invalid as it's less than 1. Num of stars is {}", starNum, StarCount());
    if (starNum > StarCount())
        return Log::Warning("Trying to make star {} appear but the num of stars is only {}", starNum, StarCount());
    m_StarIcons[starNum - 1]->MakeEarnedStarAppear(playAnimation, playSound, playScaleAnim, starNum);
}

void LevelStarRating::MakeStarsAppearOneByOne(int rating) {
    PrepareFor(rating);
    StartSequence(CR_BringInStarsOneByOne(rating));
}

void LevelStarRating::MakeNewlyEarnedStarsAppearOneByOne(int previousStarRating, int newStarRating) {
    PrepareFor(newStarRating);
    StartSequence(CR_BringInNewlyEarnedStarsOneByOne(previousStarRating, newStarRating));
}

Sequence LevelStarRating::CR_BringInStarsOneByOne(int rating) {
    SetInitialStarRating(0);
    for (int i = 0; i < StarCount(); ++i) {
        if (i < rating) {
            m_StarIcons[i]->MakeEarnedStarAppear(true, true);
        } else {
            // Grey stars take their turn too, so the row lasts as long whatever the rating: with
            // three stars, 0.9 / 3 = 0.3 seconds each.
            m_StarIcons[i]->MakeGreyStarAppear(true, true);
        }
        co_await Seconds(SecondsPerStar());
    }
}

Sequence LevelStarRating::CR_BringInNewlyEarnedStarsOneByOne(int previousRating, int newRating) {
    SetInitialStarRating(previousRating);
    co_await Seconds(kFirstNewStarDelaySeconds);
    // From 1 to 3 in a row of three, star 2 comes after 0.4 seconds and star 3 after 0.7. A
    // negative previous rating counts as 0, since stars begin at 1, and a new rating no higher
    // than the previous one reveals nothing.
    for (int starNum = std::max(previousRating, 0) + 1; starNum <= newRating; ++starNum) {
        MakeStarAppear(starNum, true, true);
        co_await Seconds(SecondsPerStar());
    }
}

}  // namespace torvane
