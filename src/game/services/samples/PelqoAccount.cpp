/*
 * Builds a column of buttons at start, each of which sends one request to the SDK, and logs what
 * comes back. The delegates are registered before the buttons exist, so no click can come ahead of
 * them. A successful log-in or account switch leaves its user in m_User, which the submit button
 * sends again.
 */
#include "game/services/samples/PelqoAccount.h"

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "game/services/achievements/PelqoGxAchievement.h"
#include "game/services/sdk/PelqoGxSDK.h"
#include "game/services/sdk/PelqoGxUtils.h"

namespace torvane {
namespace {

void GoBack() {
    Scenes::Load(PelqoDemo::kSceneName);
}

void LogAgreement(bool isUpdate, int limitAge, const std::string& termsUrl, const std::string& privacyUrl) {
    Log::Info(
        "[pelqo-games-sdk] QueryUserAgreementAndPrivacyInfo, isUpdate:{0}, limitAge:{1}, termsUrl:{2}, privacyUrl:{3}",
        BoolToText(isUpdate), limitAge, termsUrl, privacyUrl);
}

// Events other than success and failure are passed over without a log line.
void LogLogout(AccountEvent event) {
    if (event == AccountEvent::Success) Log::Info("[pelqo-games-sdk] Logout success");
    if (event == AccountEvent::Fail) Log::Info("[pelqo-games-sdk] Logout failed");
}

void LogRegistration(AccountEvent event) {
    if (event == AccountEvent::Success) Log::Info("[pelqo-games-sdk] Regsit success");
}

}  // namespace

REGISTER_COMPONENT(PelqoAccount);

void PelqoAccount::Describe(Type<PelqoAccount>& type) {
    type.Required("m_LoginExtra", &PelqoAccount::m_LoginExtra);
    type.Required("m_Buttons", &PelqoAccount::m_Buttons);
    type.Required("m_ButtonTemplate", &PelqoAccount::m_ButtonTemplate);
}

void PelqoAccount::OnStart() {
    RegisterHandlers();
    Log::Info("{}", PelqoGxUtils::IsChineseMainland() ? "[pelqo-games-sdk] 中国大陆用户"
                                                      : "[pelqo-games-sdk] 不是中国大陆用户");
    m_LoginExtra->SetText("0");
    AddButtons();
}

void PelqoAccount::OnUpdate() {
    if (Input::WasKeyReleased(Input::kBackKey)) GoBack();
}

void PelqoAccount::RegisterHandlers() {
    using namespace PelqoGxAccount;
    // The request's name is bound in front, so one method serves both answers and its log lines
    // tell them apart.
    SetLoginDelegate(WhileAlive(this, std::bind_front(&PelqoAccount::OnUser, this, "login")));
    SetSwitchAccountDelegate(WhileAlive(this, std::bind_front(&PelqoAccount::OnUser, this, "switchAccount")));
    SetLogoutDelegate(LogLogout);
    SetRegistDelegate(LogRegistration);
}

void PelqoAccount::OnUser(std::string_view request, AccountEvent event, const std::optional<PelqoGxUser>& user) {
    // Every event but Success is logged as a failure here, and m_User keeps its earlier value.
    if (event != AccountEvent::Success) return Log::Info("[pelqo-games-sdk] {} failed", request);
    // A success can come without a user. Reading it below would then be undefined, so this ends
    // with an alert.
    if (!user) return PelqoGxUtils::ShowAlert("Warning", "登录失败...", "Ok");
    Log::Info("[pelqo-games-sdk] {} success, {}", request, user->ToLogText());
    m_User = user;
    // The age is set to 0 in the kept copy, so both this submit and a later one from the button
    // send 0.
    m_User->age = 0;
    PelqoGxAccount::SubmitUser(m_User);
}

void PelqoAccount::AddButtons() {
    using namespace PelqoGxAccount;
    // The field is read at the click, not when the button is made, so the text typed last is what
    // counts.
    AddButton("渠道登录-loginExtr", [this] { Login(LoginType::Channel, m_LoginExtra->GetText()); });
    AddButton("设备登录-loginExtr", [this] { Login(LoginType::Device, m_LoginExtra->GetText()); });
    // Until a log-in or switch has succeeded, this passes an empty optional.
    AddButton("提交用户信息", [this] { SubmitUser(m_User); });
    AddButton("切换账号-loginExtr", [this] { SwitchAccount(LoginType::Channel, m_LoginExtra->GetText()); });
    AddButton("登出", Logout);
    AddButton("查询用户协议和隐私信息", [] { PelqoGxSDK::QueryUserAgreementAndPrivacyInfo(LogAgreement); });
    AddButton("打开排行榜", PelqoGxLeaderboard::leaderboardsOpen);
    AddButton("打开成就", PelqoGxAchievement::achievementsOpen);
    AddButton("返回", GoBack);
}

void PelqoAccount::AddButton(const std::string& label, std::function<void()> action) {
    // Each button is a new copy of the template placed under m_Buttons, so the order of the calls
    // in AddButtons is the order of creation.
    const Ref<Node> button = Instantiate(m_ButtonTemplate, m_Buttons);
    button->SetName(label);
    button->GetComponentInChildren<Text>()->SetText(label);
    button->GetComponent<Button>()->OnClick.Subscribe(this, std::move(action));
}

}  // namespace torvane
