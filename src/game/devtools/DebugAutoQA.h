#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class GameData;
class GameDataSaveable;
class InputField;
class Toggle;
class UIGroupSubMenu;
struct LevelConfigItem;

/// A developer's panel that plays the game by itself. It runs every normal level in table order: loads it, starts the
/// climb, collects all there is, shows the level end as a success and goes back to the map for the next. It also
/// prepares a saved game for testing one level, with every level before it done and every one after it new.
///
/// While a run is on, IsDebug asks the rest of the game to stand aside: no adverts and no loading tips.
class DebugAutoQA final : public UIGroup {
public:
    static constexpr std::string_view kResourcePath = "Debug/Canvas_DebugAutoQA";

    static void Describe(Type<DebugAutoQA>& type);

    static inline Ref<DebugAutoQA> Instance;
    /// The registered panel, or else a new one from its template. Empty if there is no template.
    static Ref<DebugAutoQA> Setup();

    void OnButtonClick(const std::string& btnName);
    void AutoRunningAllLevels();
    void UnlockAndJumptToLevel();
    void Close();
    void StopButton();
    void NextScene();
    void OnSubMenuShown(Ref<UIGroupSubMenu> subMenu);
    void OnStartedClimbingMountain() {}

    /// Every level before the target is completed but the one just before it, which keeps its state with the target;
    /// every later one is new. Zones follow. False, with nothing changed, for an id that is not a level.
    static bool SetJumpLevel(const std::string& levelID, GameData& data, bool isAll);
    static void SaveTestData(GameData& data);
    /// Every preference and every file of the game's data folder.
    static void DeleteUserData();
    /// A new game with a record for every row of the tables, and its stored form.
    static void VerifyAndSetupGameData(GameData& gameData, GameDataSaveable& saveable);

    std::function<void()> onClosed;
    bool IsDebug = false;
    /// The run waits for the level's start screen.
    bool LoadScene = false;
    std::vector<const LevelConfigItem*> levelList;
    int count = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Sequence CR_RunNextLevel();
    void ShowBody(bool visible);

    Ref<Node> m_bodyNode;
    Ref<Node> m_bg;
    Ref<Node> m_stop;
    Ref<InputField> m_levelInput;
    Ref<Toggle> m_IsAll;
};

}  // namespace torvane
