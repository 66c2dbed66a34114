/*
 * Draws one day's cell of the sign-in: the reward icons, the amount, the name and description of a
 * special day, and the marks for taken and current. ShowItem is the way in; it hides every layout
 * and lets ShowItemIma fill and show the one made for that number of rewards. The special days'
 * terms are put in the map on creation, so a cell filled before that would miss them. The two
 * static icon helpers keep no state, and the sign-in screen uses them for its own larger layouts.
 */
#include "game/liveops/signin/DailyLoginItem.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/config/DailyLoginConfig.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/progression/helicopters/HelicopterConfig.h"

namespace torvane {
namespace {

constexpr auto kCoinIcon = "Textures/Coin/UI_Icon_Coin";
constexpr auto kHelicopterIcons = "Textures/Helicopters/";
constexpr auto kSkinIcons = "Textures/Character/";
constexpr auto kSignSuffix = "_sign";

constexpr std::pair<const char*, const char*> kSpecialDays[] = {
    {"2", "TwoDayReward_Name_1&TwoDayReward_Dec_1"},
    {"7", "SevenDayReward_Name_1&SevenDayReward_Dec_1"},
    {"9", "TwoDayReward_Name_2&TwoDayReward_Dec_2"},
    {"14", "SevenDayReward_Name_2&SevenDayReward_Dec_2"},
};

}  // namespace

REGISTER_COMPONENT(DailyLoginItem);

// The members registered with Field are the ones tested for null before use; the Required ones are
// used unchecked.
void DailyLoginItem::Describe(Type<DailyLoginItem>& type) {
    type.Required("m_seledgo", &DailyLoginItem::m_seledgo);
    type.Required("Contanins", &DailyLoginItem::Contanins);
    type.Required("m_numtext", &DailyLoginItem::m_numtext);
    type.Field("CharaText", &DailyLoginItem::CharaText);
    type.Field("CharaDes", &DailyLoginItem::CharaDes);
    type.Required("CurrentBgIma", &DailyLoginItem::CurrentBgIma);
    type.Field("TexaoGo", &DailyLoginItem::TexaoGo);
}

bool DailyLoginItem::ShowRewardIcon(Image& icon, const ChestRewardConfig& reward) {
    // Used by helicopters and skins only: id "12" gives "12_sign", which is looked for in the
    // folder of its kind. A coin has one fixed picture, and a gadget's comes from its config row.
    const std::string signPicture = reward.m_id + kSignSuffix;
    switch (reward.m_type) {
        case ItemType::Coin: icon.SetPicture(Resources::Load<Texture>(kCoinIcon)); return true;
        case ItemType::Gadget:
            if (const GadgetConfigItem* gadget = Global::GadgetConfig().FindGadgetById(reward.m_id)) {
                icon.SetPicture(gadget->Icon());
                return true;
            }
            return false;
        case ItemType::Helicopter:
            // The row is looked up only to prove that the id is known, so that no picture is
            // loaded for an unknown one.
            if (!Global::HelicopterConfig().FindHelicopterConfig(reward.m_id)) return false;
            icon.SetPicture(Resources::Load<Texture>(kHelicopterIcons + signPicture));
            return true;
        case ItemType::Skin:
            if (!Global::PlayerSkinConfig().GetSKinConfig(reward.m_id)) return false;
            icon.SetPicture(Resources::Load<Texture>(kSkinIcons + signPicture));
            return true;
        default: Log::Error("{} DailyLogin Gadget Type  Un   !!!!", EnumName(reward.m_type)); return false;
    }
}

Ref<Image> DailyLoginItem::RewardIcon(Node& layout, int index) {
    const Ref<Node> reward = layout.Child(index);
    // A reward node without children gives a null icon, which callers must test for.
    const Ref<Node> icon = reward && reward->ChildCount() > 0 ? reward->Child(0) : nullptr;
    return icon ? icon->GetComponent<Image>() : nullptr;
}

void DailyLoginItem::ShowItem(const DailyLoginConfigItem& row, bool claimed, bool current) {
    // Cells are filled again after a claim, so the layout shown before must go first. If none fits
    // the new number of rewards, all of them stay hidden.
    for (Node& layout : Contanins->EachChild()) layout.SetActive(false);
    ShowItemIma(row.rewardItems, row.id);
    m_seledgo->SetActive(claimed);
    if (claimed) SetTexiao(false);
    CurrentBgIma->SetActive(current);
}

void DailyLoginItem::ShowItemIma(const std::vector<ChestRewardConfig>& rewards, const std::string& rowId) {
    const Ref<Node> layout = Contanins->FindDescendant(fmt::format("contain{}", rewards.size()));
    if (!layout) return Log::Error("The sign-in day {} has no layout for {} rewards", rowId, rewards.size());
    for (int index = 0; const ChestRewardConfig& reward : rewards) {
        Log::Info("dd {}", EnumName(reward.m_type));
        // The index moves on even when an icon is missing, so later rewards keep their own places.
        if (const Ref<Image> icon = RewardIcon(*layout, index++)) ShowRewardIcon(*icon, reward);
    }
    // Row "7" gives the terms "SevenDayReward_Name_1" and "SevenDayReward_Dec_1". An entry without
    // '&' gives an empty description term, and a row without an entry leaves both labels as they
    // are.
    if (const auto special = diclan.find(rowId); special != diclan.end()) {
        const std::vector<std::string> terms = Split(special->second, '&');
        SetCharaName(terms.front(), terms.size() > 1 ? terms[1] : "");
    }
    layout->SetActive(true);
    // One label serves the whole cell, so with several rewards it tells the amount of the first.
    if (!rewards.empty()) m_numtext->SetText(fmt::format("X{}", rewards.front().m_amount));
}

void DailyLoginItem::SetTexiao(bool on) {
    if (TexaoGo) TexaoGo->SetActive(on);
}

void DailyLoginItem::SetCharaName(const std::string& nameTerm, const std::string& descTerm) {
    if (CharaText) CharaText->SetTerm(nameTerm);
    if (CharaDes) CharaDes->SetTerm(descTerm);
}

void DailyLoginItem::AddKey() {
    for (const auto& [rowId, terms] : kSpecialDays) diclan.try_emplace(rowId, terms);
}

}  // namespace torvane
