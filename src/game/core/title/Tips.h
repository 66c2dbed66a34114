#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Animator;
class Image;
class Text;
class TitleScreen;
struct TipsConfigItem;

/// The hints on a level's loading screen. If the level loads before they have been read, they end that screen.
///
/// It must be active in the first scene, to hear which level is asked for.
class Tips final : public UIGroup {
public:
    static constexpr char path[] = "Textures/Tips/";

    static void Describe(Type<Tips>& type);

    void ShowTips();
    void CloseTips();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLoadLevelRequest(const std::string& id) { levelid = id; }

    bool IsSkipped() const;
    /// Every tip of the level has its turn before any comes again.
    void Display();
    const TipsConfigItem* GetItemByRandom();
    void RemoveItem(const std::string& id);
    void ShowLoadingDots(int count);
    void PlayNextAnimation();

    float m_refreshTime = 0;  // seconds between tips
    Ref<Text> m_localize_context;
    Ref<Image> m_picture;
    Ref<TitleScreen> m_titleScreen;
    Ref<Text> m_TextLoading;
    std::vector<Ref<Animator>> m_animations;

    std::string levelid = "100101";
    std::vector<const TipsConfigItem*> list;  // those still to be shown
    bool m_showTips = false;
    int m_loadingCount = 0;
    size_t m_animationCount = 0;

    // Seconds since the panel opened, and since the last tip, dot and animation.
    float m_shownTime = 0;
    float m_timer = 0;
    float loadingTime = 0;
    float animaTime = 0;
};

}  // namespace torvane
