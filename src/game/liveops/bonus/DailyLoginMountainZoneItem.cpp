/*
 * Builds one zone's block on the survivor mountain and drives the animation of its rows. Init
 * instantiates a row for each group, stacks the rows downwards and enlarges the content and the
 * item by the height they took; the later calls go to the rows kept in m_items.
 * UpdateZoneGroupAnim starts CR_Rows, which lights the rows one after another, or stops it and
 * turns their shining off. Init has to come first, since the other calls reach no row while
 * m_items is empty.
 */
#include "game/liveops/bonus/DailyLoginMountainZoneItem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/liveops/bonus/DailyLoginMountainHumanItem.h"
#include "game/liveops/bonus/UIDailyLoginScreen.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

class UIMapScreenSharePanel;

namespace {

constexpr float kGroupDrop = 55.25f;
constexpr float kFirstRowDrop = 10;
constexpr float kRowGap = 16.75f;
constexpr float kContentTrim = 54.25f;

}  // namespace

REGISTER_COMPONENT(DailyLoginMountainZoneItem);

void DailyLoginMountainZoneItem::Describe(Type<DailyLoginMountainZoneItem>& type) {
    using Self = DailyLoginMountainZoneItem;
    type.Required("m_RowTemplate", &Self::m_RowTemplate);
    type.Required("m_Group", &Self::m_Group);
    type.Required("m_Content", &Self::m_Content);
    type.Required("m_TitleImage", &Self::m_TitleImage);
    type.Required("m_TitleTxt", &Self::m_TitleTxt);
    type.State("m_ZoneId", &Self::m_ZoneId);
    type.State("stopGroupAnim", &Self::stopGroupAnim);
    type.Operation("ButtonZoneInfo", &Self::ButtonZoneInfo);
}

void DailyLoginMountainZoneItem::Init(const std::vector<DailyLoginGroupVO>& groups, const std::string& zoneId,
                                      std::shared_ptr<const Texture> titleImage, const std::string& nameTerm,
                                      Ref<UIAnchorLayoutTool> layoutTool) {
    RectTransform& own = RectTransform::Of(GetNode());
    const Vec2 ownSize = own.Size();
    const Vec2 contentSize = m_Content->Size();
    // The offset is relative and the rows are appended to m_items, so Init is meant for one call
    // per instance: a second would lower the group by another 55.25 and add the rows again.
    m_Group->SetLocalPosition(m_Group->LocalPosition() - Vec3(0, kGroupDrop, 0));

    float grown = 0;
    float drop = kFirstRowDrop;
    for (int index = 0; const DailyLoginGroupVO& group : groups) {
        const Ref<DailyLoginMountainHumanItem> row = Instantiate(m_RowTemplate, m_Group);
        row->GetNode().SetLocalScale(Vec3(1));
        row->GetNode().SetLocalPosition({0, -drop, 0});
        row->Init(zoneId, group.m_members, group.m_collectionState, layoutTool);
        m_items.push_back(row);
        const float height = RectTransform::Of(row->GetNode()).Height();
        grown += height;
        drop += height;
        // The gap goes between rows and not after the last. Two rows 100 and 120 high stand at y
        // -10 and -126.75 and make grown 236.75, so the content gets 182.5 higher and the item
        // 236.75.
        if (++index < std::ssize(groups)) {
            grown += kRowGap;
            drop += kRowGap;
        }
    }
    m_Content->SetSize({contentSize.x, contentSize.y + grown - kContentTrim});
    own.SetSize({ownSize.x, ownSize.y + grown});

    m_TitleImage->SetPicture(std::move(titleImage));
    m_TitleTxt->SetTerm(nameTerm);
    m_ZoneId = zoneId;
}

void DailyLoginMountainZoneItem::UpdateZone(bool on) {
    for (const Ref<DailyLoginMountainHumanItem>& row : m_items) row->UpdateRoles(on);
}

void DailyLoginMountainZoneItem::SkipZoneSkipAnim() {
    for (const Ref<DailyLoginMountainHumanItem>& row : m_items) row->SkipCollectAnim();
}

void DailyLoginMountainZoneItem::UpdateZoneGroupAnim(bool show) {
    // An earlier CR_Rows is ended first, so that two runs do not light the same rows side by side.
    StopAllSequences();
    if (show) {
        stopGroupAnim = false;
        StartSequence(CR_Rows());
        return;
    }
    stopGroupAnim = true;
    for (const Ref<DailyLoginMountainHumanItem>& row : m_items) row->DoShining(false);
}

Sequence DailyLoginMountainZoneItem::CR_Rows() {
    for (const Ref<DailyLoginMountainHumanItem>& row : m_items) {
        if (stopGroupAnim) co_return;
        row->ShiningBgAction();
        // A row with three coin tags holds the next one back for four times animSpeed; the extra
        // one gives a row without tags a pause as well.
        co_await Seconds(UIDailyLoginScreen::animSpeed * static_cast<float>(row->CoinTagCount() + 1));
    }
}

void DailyLoginMountainZoneItem::ButtonZoneInfo() {
    P_AnalyticsManager::CustomEvent("ButtonDailyInfo");
    P_AnalyticsManager::ButtonClick("behavior.contribution.i");
    UIRoot::ShowSubMenu<UIMapScreenSharePanel>(m_ZoneId);
}

}  // namespace torvane
