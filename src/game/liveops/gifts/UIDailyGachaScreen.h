#pragma once

#include "engine/anim/Tween.h"
#include "engine/physics/Physics3D.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// A row of gift boxes: a tap on one slides it out, turns it to face the player, and swings its lid open.
/// It grants nothing; the boxes must be the only colliders that its taps can reach.
class UIDailyGachaScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIDailyGachaScreen>& type);

    static inline Ref<UIDailyGachaScreen> Instance;

    void SetActiveState(bool switchOn) override;
    void StartGachaAnim(Ref<Node> box);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override { GachaBoxHit(); }
    void GachaBoxHit();
    void ResetBoxes();

    std::vector<Ref<Node>> gachaBoxTrans;  // at most eight, each with its lid "gaizi"
    std::optional<RayHit3D> raycastHit;
    Ray ray;
    bool isGachaAnim = false;
    std::optional<Tween> m_currentSeq;  // the last opening, until the screen hides
};

}  // namespace torvane
