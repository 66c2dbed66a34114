/*
 * Shows a coin number and replaces it with the new balance whenever credits are awarded.
 */
#include "game/menus/bars/UIUserCoins.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/progression/P_EconomyManager.h"

namespace torvane {
namespace {

constexpr size_t kDigitsThatFit = 3;
constexpr float kDigitWidth = 25;
constexpr float kWidthBesideDigits = 95;

}  // namespace

REGISTER_COMPONENT(UIUserCoins);

void UIUserCoins::Describe(Type<UIUserCoins>& type) {
    type.Field("m_coinText", &UIUserCoins::m_coinText);
    type.Required("m_bgImage", &UIUserCoins::m_bgImage);
}

void UIUserCoins::OnStart() {
    // Without game data at the start there is no subscription, and only direct calls of SetCoin
    // change the number.
    if (Global::GameData()) P_EconomyManager::OnCreditsAwarded.Subscribe(this, &UIUserCoins::HandleEventCreditsAwarded);
}

void UIUserCoins::SetCoin(int count) {
    const std::string digits = std::to_string(count);
    if (m_coinText) m_coinText->SetText(digits);
    // Up to three characters leave the width alone; four give 25 * 4 + 95 = 195, five give 220.
    if (digits.size() > kDigitsThatFit)
        m_bgImage->GetRect().SetWidth(kDigitWidth * static_cast<float>(digits.size()) + kWidthBesideDigits);
}

}  // namespace torvane
