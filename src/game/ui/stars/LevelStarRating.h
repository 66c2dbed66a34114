#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class LevelData;
class StarIcon;

/// A level's row of stars, one for each of its pickups. Stars count from 1.
class LevelStarRating final : public UIGroup {
public:
    static void Describe(Type<LevelStarRating>& type);

    /// Shows what a level's record holds; an empty one has no stars.
    void SetInitialLevel(Ref<LevelData> level);
    void SetInitialStarRating(int rating);
    void MakeStarAppear(int starNum, bool playAnimation, bool playSound, bool playScaleAnim = true);
    void MakeStarsAppearOneByOne(int rating);
    void MakeNewlyEarnedStarsAppearOneByOne(int previousStarRating, int newStarRating);

private:
    void OnCreate() override;

    void GenerateStar();
    int StarCount() const { return static_cast<int>(m_StarIcons.size()); }
    float SecondsPerStar() const { return m_AnimTimeForBringingInStarsOneByOne / static_cast<float>(StarCount()); }
    /// Makes the stars if need be, and warns if there are too few.
    void PrepareFor(int rating);
    Sequence CR_BringInStarsOneByOne(int rating);
    Sequence CR_BringInNewlyEarnedStarsOneByOne(int previousRating, int newRating);

    Ref<StarIcon> m_Template_StarIcon;
    std::vector<Ref<Node>> m_StarPositionAnchors;
    float m_AnimTimeForBringingInStarsOneByOne = 0.9f;  // seconds, for the whole row
    std::vector<Ref<StarIcon>> m_StarIcons;
};

}  // namespace torvane
