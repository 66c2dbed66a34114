/*
 * Shows one pickup as a collected or an uncollected slot, with its reward text, a label for a
 * fresh pickup and a model. Setup copies the pickup's data and calls UpdateState, which first
 * resets the slot to uncollected and fills it in only if the pickup's state is Collected.
 * SetUpModel then creates or reuses the model and, for a member, StyleForMember finds its animator
 * and colours the backdrop.
 */
#include "game/progression/collections/UICollectionListItem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/util/NodeUtil.h"
#include "game/progression/collections/MemberAnimator.h"
#include "game/ui/style/UIStyler.h"
#include "game/ui/widgets/UITextField.h"

namespace torvane {
namespace {

// Local positions inside m_itemContainer: members stand 60 units lower than collection items, and
// both are moved 20 along negative z.
constexpr Vec3 kMemberPlace{0, -60, -20};
constexpr Vec3 kItemPlace{0, 0, -20};
constexpr float kModelScale = 50;

struct Backdrop {
    Color32 first;
    Color32 second;
};
constexpr Backdrop kVipBackdrop{{255, 243, 110}, {171, 48, 129}};
constexpr Backdrop kMemberBackdrop{{252, 50, 107}, {50, 86, 153}};

}  // namespace

REGISTER_COMPONENT(UICollectionListItem);

void UICollectionListItem::Describe(Type<UICollectionListItem>& type) {
    type.Required("m_collectedNode", &UICollectionListItem::m_collectedNode);
    type.Required("m_unCollectedNode", &UICollectionListItem::m_unCollectedNode);
    type.Required("m_coinText", &UICollectionListItem::m_coinText);
    type.Required("m_itemContainer", &UICollectionListItem::m_itemContainer);
    type.Required("m_itemVIP", &UICollectionListItem::m_itemVIP);
    type.Required("m_styler", &UICollectionListItem::m_styler);
    type.Required("m_CoinAnimStart", &UICollectionListItem::m_CoinAnimStart);
    type.Required("m_bg1", &UICollectionListItem::m_bg1);
    type.Required("m_bg2", &UICollectionListItem::m_bg2);
    type.Required("m_Text_New", &UICollectionListItem::m_Text_New);
    type.Field("m_disableFly", &UICollectionListItem::m_disableFly);
    type.State("m_isCollected", &UICollectionListItem::m_isCollected);
}

void UICollectionListItem::Setup(const InGamePickupVO* vo) {
    if (!vo) {
        Log::Info("<color=red>---> Setup with Null VO :{0} </color>", GetNode().Name());
        return Clean();
    }
    // The slot needs its own copy, because UICollectionListView passes a pointer into its pending
    // list and discards that list once the slots are filled.
    m_vo = *vo;
    // A reward of 50 reads "+50"; zero or less leaves the text empty.
    m_coinText->SetText(vo->reward > 0 ? fmt::format("+{}", vo->reward) : "");
    GetNode().SetName("Collection_" + vo->id);
    UpdateState();
}

void UICollectionListItem::UpdateState() {
    // Starting from uncollected with the coins hidden means that both early returns below leave
    // the right one of the two nodes showing.
    SetCoinActive(false);
    SetIsCollected(false);
    if (!m_vo)
        return Log::Info("<color=red>PickupVO[{0}] is NUll -> IsCollected: {1}</color>", GetNode().Name(),
                         BoolToText(m_isCollected));
    if (m_vo->pickupState != PickupState::Collected) return;

    SetCoinActive(m_vo->isJustCollected);
    m_Text_New->SetActive(m_vo->isJustCollected);
    SetIsCollected(true);
    SetUpModel();
}

void UICollectionListItem::SetUpModel() {
    if (!m_itemObject && !m_vo->modelTemplate)
        return Log::Warning("<color=yellow>Pickup {} has no model</color>", m_vo->id);
    // UpdateState runs again whenever the view shows the slot, so an existing model is reused;
    // otherwise a second one would be stacked in the container.
    if (!m_itemObject) m_itemObject = Instantiate(m_vo->modelTemplate, m_itemContainer);

    m_itemObject->SetName("Model");
    // Every type other than Collection takes the member position.
    m_itemObject->SetLocalPosition(m_vo->type == PickupType::Collection ? kItemPlace : kMemberPlace);
    m_itemObject->SetLocalRotation(kNoRotation);
    m_itemObject->SetLocalScale(Vec3(kModelScale));
    Util::SetChildrenLayer(m_itemObject, "UI");
    if (m_vo->IsMember()) StyleForMember();
}

void UICollectionListItem::StyleForMember() {
    m_memberAnimator = m_itemObject->GetComponent<MemberAnimator>();
    // Unscaled time goes on while the game's time scale is zero, and this row also appears on the
    // pause screen.
    m_memberAnimator->SetUnscaledTimeUpdate();

    const bool isVip = m_vo->IsVIPMember();
    if (isVip) m_styler->SetStyleType(StyleType::PanelListItemVIP);
    m_itemVIP->SetActive(isVip);
    const Backdrop& backdrop = isVip ? kVipBackdrop : kMemberBackdrop;
    m_bg1->SetColor(backdrop.first.ToColor());
    m_bg2->SetColor(backdrop.second.ToColor());
}

void UICollectionListItem::Clean() {
    // The exchange empties m_itemObject as it hands the model over, so the next SetUpModel builds
    // a new one instead of touching a destroyed node.
    Destroy(std::exchange(m_itemObject, {}));
    SetCoinActive(false);
    SetIsCollected(false);
    m_Text_New->SetActive(false);
}

void UICollectionListItem::SetIsCollected(bool collected) {
    m_isCollected = collected;
    m_collectedNode->SetActive(collected);
    m_unCollectedNode->SetActive(!collected);
}

void UICollectionListItem::SetModelActive(bool on) {
    if (m_itemObject) m_itemObject->SetActive(on);
}

void UICollectionListItem::SetCoinActive(bool on) {
    m_coinText->SetActive(on);
}

void UICollectionListItem::SetParent(Ref<Node> parent) {
    Node& node = GetNode();
    // The local pose kept here is overwritten at once, so the slot ends at the parent's origin,
    // unrotated and at scale 1, whatever pose its template had.
    node.SetParent(parent, Keep::LocalPose);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(kNoRotation);
    node.SetLocalScale(Vec3(1));
}

void UICollectionListItem::PlayAnim(MemberAnimatorStates state) {
    // The animator is set only by StyleForMember, so a slot that has never shown a member ignores
    // the call.
    if (m_memberAnimator) m_memberAnimator->Play(state);
}

}  // namespace torvane
