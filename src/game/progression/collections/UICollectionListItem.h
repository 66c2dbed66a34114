/*
 * Declares a slot that keeps an optional copy of its pickup's data and answers queries from it.
 * Until Setup has received a pickup, the queries give false or 0.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/progression/collections/MemberAnimatorStates.h"
#include "game/world/pickups/InGamePickupVO.h"

namespace torvane {

class Image;
class MemberAnimator;
class RectTransform;
class UIStyler;
class UITextField;

/// One slot in the row of a level's pickups: empty, or with whoever or whatever was brought back.
class UICollectionListItem final : public Component {
public:
    static void Describe(Type<UICollectionListItem>& type);

    void Setup(const InGamePickupVO* vo);
    // Sets the coin text again from isJustCollected, so a caller that wants it otherwise must call
    // SetCoinActive afterwards.
    void UpdateState();
    void Clean();
    void SetParent(Ref<Node> parent);
    void PlayAnim(MemberAnimatorStates state);

    bool IsCollected() const { return m_isCollected; }
    // Changes the flag and the two nodes but not the stored pickup, so the next UpdateState
    // decides afresh.
    void SetIsCollected(bool collected);
    bool IsJustCollected() const { return m_vo && m_vo->isJustCollected; }
    bool IsMemeber() const { return m_vo && InGamePickupVO::IsPickupAsMember(m_vo->id); }
    int Rewards() const { return m_vo ? m_vo->reward : 0; }

    void SetModelActive(bool on);
    void SetItemActive(bool on) { SetModelActive(on); }
    void SetCoinActive(bool on);
    void SetRewardsActive(bool on) { SetCoinActive(on); }

    Ref<RectTransform> m_CoinAnimStart;
    // Makes FlyCoins pass the slot over: no coins fly from it and its coin text stays as it is.
    bool m_disableFly = false;

private:
    void SetUpModel();
    void StyleForMember();

    Ref<Node> m_collectedNode;
    Ref<Node> m_unCollectedNode;
    Ref<UITextField> m_coinText;
    Ref<Node> m_itemContainer;
    Ref<Node> m_itemVIP;
    Ref<UIStyler> m_styler;
    Ref<Image> m_bg1;
    Ref<Image> m_bg2;
    Ref<Node> m_Text_New;

    std::optional<InGamePickupVO> m_vo;
    // Null until a collected pickup is first shown, and again after Clean.
    Ref<Node> m_itemObject;
    Ref<MemberAnimator> m_memberAnimator;
    bool m_isCollected = false;
};

}  // namespace torvane
