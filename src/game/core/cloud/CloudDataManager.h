#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GameData;
class P_GameManager;

/// Decides when the saved game goes up to the cloud, and whether the copy there replaces it.
class CloudDataManager final : public Component {
public:
    using Answer = std::function<void(bool success)>;

    /// Made on first use.
    static CloudDataManager& Instance();
    /// Only iOS and the editor keep a cloud copy.
    static bool Enabled();

    // The account

    /// The callback hears at once whether the player is logged in, and again after every later log-in.
    static void SetupOnGameStart(P_GameManager& manager, Answer callback);
    static void OnAccountLogin(bool success);
    static bool IsWaitingForLogin() { return s_IsWaitingForLogin; }
    static bool IsLogin();
    static void Login(Answer callback);
    static void Logout(Answer callback);

    /// True if the downloaded record was further on, and has replaced the game.
    static bool ValidateCloudData(Ref<GameData> curGameData);

    /// Uploads the game if it is further on than the cloud's.
    void SaveCurrentData();
    static void Save();

private:
    void OnCreate() override;
    void OnAppQuit() override;
    void OnMainMenuReady() { m_onEnterMainMenu = true; }
    void OnGameDataSaved();
    Sequence SubmitCloudData(Ref<GameData> curGameData);

    static inline Ref<CloudDataManager> s_Instance;
    static inline Answer onStartupHandler;
    static inline bool s_IsWaitingForLogin = false;

    Ref<P_GameManager> m_gameManager;
    bool m_onEnterMainMenu = false;
    SequenceHandle m_LatestCheck;
};

}  // namespace torvane
