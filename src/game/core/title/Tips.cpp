/*
 * Runs the loading screen of a level: a picture with a tip, a row of dots and a set of animations,
 * each moved on by its own timer in OnUpdate. ShowTips resets all of that, and CloseTips stops it
 * through m_showTips. The level id arrives by event and decides which tips are drawn. When the
 * title screen may go, OnUpdate asks it to leave and closes this panel.
 */
#include "game/core/title/Tips.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/TipsConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/title/TitleScreen.h"
#include "game/core/util/Util.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr float kDotSeconds = 0.5f;
constexpr int kMostDots = 3;
constexpr float kAnimationSeconds = 0.5f;

/// Counts this frame, and starts again once the interval is up.
bool Tick(float& timer, float interval) {
    timer += Clock::DeltaTime();
    // The overshoot is dropped rather than carried over, so a long frame yields one tick and not
    // several.
    if (timer < interval) return false;
    timer = 0;
    return true;
}

}  // namespace

REGISTER_COMPONENT(Tips);

void Tips::Describe(Type<Tips>& type) {
    type.Extends<UIGroup>();
    type.Required("m_refreshTime", &Tips::m_refreshTime);
    type.Required("m_localize_context", &Tips::m_localize_context);
    type.Required("m_picture", &Tips::m_picture);
    type.Required("m_titleScreen", &Tips::m_titleScreen);
    type.Required("m_TextLoading", &Tips::m_TextLoading);
    type.Required("m_animations", &Tips::m_animations);
    type.State("levelid", &Tips::levelid);
    type.State("m_showTips", &Tips::m_showTips);
}

void Tips::OnStart() {
    GlobalEvents::OnLoadLevelRequest.Subscribe(this, &Tips::OnLoadLevelRequest);
    CloseTips();
}

void Tips::ShowTips() {
    // Tips left over may belong to another level; emptying the list makes Display fetch those of
    // the current levelid.
    list.clear();
    m_animationCount = 0;
    m_shownTime = m_timer = loadingTime = animaTime = 0;
    m_showTips = true;
    ShowLoadingDots(0);
    for (const Ref<Animator>& animation : m_animations) animation->GetNode().SetActive(false);
    Display();
    SetActiveState(true);
}

void Tips::CloseTips() {
    m_showTips = false;
    SetActiveState(false);
}

void Tips::OnUpdate() {
    if (!m_showTips) return;

    m_shownTime += Clock::DeltaTime();
    // Never before the level is there: it would miss the word that the screen has gone, and wait for ever.
    if (UIRoot::Instance->TipsTimeIsLong && (IsSkipped() || m_shownTime >= LiveOpsManager::TipsShowTime())) {
        m_titleScreen->Button_TappedToSkip();
        // Clearing m_showTips keeps the next frame from asking the title screen to leave a second
        // time.
        return CloseTips();
    }
    if (Tick(m_timer, m_refreshTime)) Display();
    // The count runs 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0.
    if (Tick(loadingTime, kDotSeconds)) ShowLoadingDots((m_loadingCount + 1) % (kMostDots + 1));
    if (Tick(animaTime, kAnimationSeconds)) PlayNextAnimation();
}

bool Tips::IsSkipped() const {
    return Input::IsHeld() && LevelManager::instance && LevelManager::instance->m_GameMode == GameMode::Normal;
}

void Tips::Display() {
    const TipsConfigItem* item = GetItemByRandom();
    if (!item) return;

    m_picture->SetPicture(Resources::Load<Texture>(path + item->picture));
    m_localize_context->SetTerm(item->key);
    // Only the pointer is erased from the list, so item->id stays valid during the call.
    RemoveItem(item->id);
}

const TipsConfigItem* Tips::GetItemByRandom() {
    // Refilled once every tip has been drawn, or after ShowTips. A level with no tips leaves the
    // list empty, and Display then keeps what is on screen.
    if (list.empty()) list = Global::TipsConfig().GetLevelTips(levelid);
    if (list.empty()) return nullptr;

    const int index = Util::Random(0, static_cast<int>(list.size()));
    Log::Info("<color=red>===========================================</color>{}", index);
    return list[index];
}

void Tips::RemoveItem(const std::string& id) {
    if (const auto item = std::ranges::find(list, id, &TipsConfigItem::id); item != list.end()) list.erase(item);
}

void Tips::ShowLoadingDots(int count) {
    m_loadingCount = count;
    m_TextLoading->SetText(Global::Translate("TitleScreen_Loading") + std::string(count, '.'));
}

void Tips::PlayNextAnimation() {
    if (m_animations.empty()) return;

    Animator& animation = *m_animations[m_animationCount];
    // ShowTips hid them all, so they appear one after another; from the second round on, each is
    // only played again.
    animation.GetNode().SetActive(true);
    animation.PlayDefault();
    m_animationCount = (m_animationCount + 1) % m_animations.size();
}

}  // namespace torvane
