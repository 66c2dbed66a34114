// The player's account with the publisher, and what is kept under it.
#pragma once

#include <functional>

#include "game/services/sdk/PelqoGxUser.h"

namespace torvane {

enum class LoginType { Channel, Device, Google, Pelqo, Wechat, Sina, QQ };
enum class AccountEvent { Fail, Success, Cancel, Fail_Plugin, Fail_NetWork, NeedRealName };

/// Decodes the SDK's answers about the account.
struct PelqoGxAccountDelegate {
    using UserHandler = std::function<void(AccountEvent, const std::optional<PelqoGxUser>&)>;
    using Handler = std::function<void(AccountEvent)>;

    static constexpr int PelqoGxSDK_ResulType_Login = 3001;
    static constexpr int PelqoGxSDK_ResulType_Logout = 3002;
    static constexpr int PelqoGxSDK_ResulType_ChangeAccount = 3003;
    static constexpr int PelqoGxSDK_ResulType_Regist = 3004;

    /// Ignores the result types that are not its own, and says whether this was one.
    static bool Callback(int resultType, int code, const Value& answer);

    static inline UserHandler s_OnLogin;
    static inline UserHandler s_OnSwitchAccount;
    static inline Handler s_OnLogout;
    static inline Handler s_OnRegist;
};

namespace PelqoGxAccount {

inline constexpr int ERROR_LOGIN_GENERAL = 0;
inline constexpr int ERROR_LOGIN_NETWORK = 102;
inline constexpr int ERROR_LOGIN_ACCOUNT = 103;
inline constexpr int ERROR_LOGIN_PLUGIN = 104;

void Login(LoginType type, const std::string& extra);
void SwitchAccount(LoginType type, const std::string& extra);
void Logout();
bool IsLogin();
void SubmitUser(const std::optional<PelqoGxUser>& user);

void SetLoginDelegate(PelqoGxAccountDelegate::UserHandler handler);
void SetSwitchAccountDelegate(PelqoGxAccountDelegate::UserHandler handler);
void SetLogoutDelegate(PelqoGxAccountDelegate::Handler handler);
void SetRegistDelegate(PelqoGxAccountDelegate::Handler handler);

}  // namespace PelqoGxAccount

namespace PelqoGxiCloud {

void saveToCloud(const std::string& key, const std::string& value);
/// The value comes to PelqoGxSDK's cloud handler.
void loadToCloud(const std::string& key);

}  // namespace PelqoGxiCloud

namespace PelqoGxAccountForAndroid {

void leaderboardsOpen();
void updateScore(const std::string& leaderboardId, int64_t score);
bool IsCaptureSupported();
void ShowRecordVideo();

}  // namespace PelqoGxAccountForAndroid
}  // namespace torvane
