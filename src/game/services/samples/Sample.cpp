/*
 * Drives the play-time service from a few buttons and shows the outcome in the shared dialog or
 * the guest text. Creation fills the inputs and registers the handlers. Certification leads to
 * Online when the game may resume, and a disconnection leads there too.
 */
#include "game/services/samples/Sample.h"

#include "engine/platform/Device.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "game/services/playtime/PelqoGxAntiAddiction.h"
#include "game/services/samples/Dialog.h"

namespace torvane::Pelqo::AntiAddiction {
namespace {

using Words = const std::string&;

// The message comes first so that bind_front can fix it, leaving the two parameters that the
// service supplies. A failure shows nothing.
void ShowOnSuccess(const char* message, bool result, Words /*content*/) {
    if (result) Dialog::Instance().ShowMsgDialog("Warm prompt(温馨提示)", message, false, {});
}

}  // namespace

REGISTER_COMPONENT(Sample);

void Sample::Describe(Type<Sample>& type) {
    type.Required("m_AmountInputs", &Sample::m_AmountInputs);
    type.Required("m_AccountInput", &Sample::m_AccountInput);
    type.Required("m_StartButton", &Sample::m_StartButton);
    type.Required("m_GuestText", &Sample::m_GuestText);
    type.State("m_IsReady", &Sample::m_IsReady);
    type.Operation("OnInitClick", &Sample::OnInitClick);
    type.Operation("OnCertificationClick", &Sample::OnCertificationClick);
    type.Operation("Online", &Sample::Online);
    type.Operation("Offline", &Sample::Offline);
}

void Sample::OnCreate() {
    for (const Ref<InputField>& input : m_AmountInputs) input->SetText("10");
    m_AccountInput->SetText(Device::Facts().uniqueIdentifier);
    // The device's identifier serves as the account until another is typed in.
    m_StartButton->SetActive(!PelqoGxAntiAddiction::StartsByItself());

    PelqoGxAntiAddiction::SetInitCallBack(WhileAlive(this, [this](bool result, Words content) {
        // A failed start does not clear the flag, so it stays true once any start has succeeded.
        if (result) m_IsReady = true;
        LogStart(result, content);
    }));
    PelqoGxAntiAddiction::SetTimeLimitNotifyCallBack(LogTimeLimit);
    PelqoGxAntiAddiction::SetPlayerDisconnectionCallBack(WhileAlive(this, [this](Words title, Words content) {
        LogDisconnection(title, content);
        // Going online again straight after the log line makes the sample reconnect without a
        // click.
        Online();
    }));
}

void Sample::OnInitClick() {
    // OnCreate already hides the start button in this case, but the operation can be reached by
    // name too, so the check is repeated.
    if (!PelqoGxAntiAddiction::StartsByItself()) PelqoGxAntiAddiction::Init();
}

void Sample::OnCertificationClick() {
    PelqoGxAntiAddiction::VerifyCertificationInfo(m_AccountInput->GetText(),
                                                  WhileAlive(this, std::bind_front(&Sample::OnCertified, this)));
}

void Sample::OnCertified(PelqoGxEventAction action) {
    const bool resumes = action == PelqoGxEventAction::ResumeGame;
    // IsGuestUser is asked only when the game resumes. Any other action gives the text for false.
    m_GuestText->SetText(GuestStatusText(resumes && PelqoGxAntiAddiction::IsGuestUser()));
    if (resumes) Online();
}

void Sample::Online() {
    PelqoGxAntiAddiction::Online(WhileAlive(this, std::bind_front(ShowOnSuccess, "Player is online(玩家已上线)")));
}

void Sample::Offline() {
    PelqoGxAntiAddiction::Offline(WhileAlive(this, std::bind_front(ShowOnSuccess, "Player is offline(玩家已下线)")));
}

}  // namespace torvane::Pelqo::AntiAddiction
