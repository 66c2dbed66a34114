#pragma once

#include "engine/scene/Component.h"
#include "game/liveops/bonus/DailyLoginVO.h"

namespace torvane {

class DailyLoginMountainHumanItem;
class Image;
class RectTransform;
class Text;
class UIAnchorLayoutTool;

/// One peak on the mountain of the daily bonus: its title, and a row for each of its groups of survivors.
class DailyLoginMountainZoneItem final : public Component {
public:
    static void Describe(Type<DailyLoginMountainZoneItem>& type);

    void Init(const std::vector<DailyLoginGroupVO>& groups, const std::string& zoneId,
              std::shared_ptr<const Texture> titleImage, const std::string& nameTerm,
              Ref<UIAnchorLayoutTool> layoutTool);
    void UpdateZone(bool on);
    void SkipZoneSkipAnim();
    /// Counts the rows' coins one row after another, or stops.
    void UpdateZoneGroupAnim(bool show);
    void ButtonZoneInfo();

    const std::string& ZoneId() const { return m_ZoneId; }
    const std::vector<Ref<DailyLoginMountainHumanItem>>& Rows() const { return m_items; }

private:
    Sequence CR_Rows();

    Ref<DailyLoginMountainHumanItem> m_RowTemplate;
    Ref<Node> m_Group;
    Ref<RectTransform> m_Content;
    Ref<Image> m_TitleImage;
    Ref<Text> m_TitleTxt;
    std::vector<Ref<DailyLoginMountainHumanItem>> m_items;
    std::string m_ZoneId;
    bool stopGroupAnim = false;
};

}  // namespace torvane
