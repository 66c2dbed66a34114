#pragma once

#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "play/ServicesTest.h"

namespace torvane {

/// The whole game, for the screens that open over the map.
class MenuScreenTest : public ServicesTest {
public:
    static GameData& Saved() { return *Global::GameData(); }
    static bool IsShown(std::string_view path) { return bool(Scenes::FindNode(path)); }
    static bool IsAnyScreenOpen() { return UIRoot::CurrentSceneMenu()->HasAnyMenu(); }

    /// Waits for whatever the press opens to come to rest.
    void Touch(std::string_view path) {
        Game().ClickWhenReady(path);
        Game().RunSeconds(0.4f);
    }

    template <class Screen>
    void Open(const std::any& param = {}) {
        UIRoot::ShowSubMenu<Screen>(param);
        Game().RunSeconds(0.4f);
    }

    /// Checks that every text fits in both languages, and leaves the pictures in build/shots.
    void Look(std::string_view name) {
        for (const char* language : {"zh-CN", "en"}) {
            P_GameManager::instance->SetLanguage(language);
            Game().RunFrames(2);
            for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
            Game().Shot(ShotFile(fmt::format("{}-{}", name, language)));
        }
    }
};

}  // namespace torvane
