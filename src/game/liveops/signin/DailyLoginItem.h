#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace torvane {

class Image;
class Text;
struct ChestRewardConfig;
struct DailyLoginConfigItem;

/// One day of the seven-day sign-in: its rewards, whether they are taken, and whether today is the day.
class DailyLoginItem final : public Component {
public:
    static void Describe(Type<DailyLoginItem>& type);

    /// Gives an icon the picture of one reward. False if the reward's kind or row is unknown, and then it stays blank.
    static bool ShowRewardIcon(Image& icon, const ChestRewardConfig& reward);
    /// The icon of reward i of a layout: the first child of its child i.
    static Ref<Image> RewardIcon(Node& layout, int index);

    void ShowItem(const DailyLoginConfigItem& row, bool claimed, bool current);
    void ShowItemIma(const std::vector<ChestRewardConfig>& rewards, const std::string& rowId);
    void SetTexiao(bool on);
    void SetCharaName(const std::string& nameTerm, const std::string& descTerm);
    /// The special days, each only where it is not authored already.
    void AddKey();

private:
    void OnCreate() override { AddKey(); }

    Ref<Node> m_seledgo;
    Ref<Node> Contanins;
    Ref<Text> m_numtext;
    Ref<Text> CharaText;
    Ref<Text> CharaDes;
    Ref<Node> CurrentBgIma;
    Ref<Node> TexaoGo;
    std::map<std::string, std::string> diclan;  // row id -> "name term&description term"
};

}  // namespace torvane
