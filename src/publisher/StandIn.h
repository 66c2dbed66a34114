#pragma once

#include "engine/platform/Http.h"
#include "publisher/Catalogue.h"
#include "publisher/RecordFile.h"
#include "publisher/Request.h"
#include "publisher/Script.h"
#include "publisher/StandInConfig.h"
#include "publisher/overlays/Overlays.h"

namespace torvane {

/// Plays the part of the publisher's native SDK, on this machine alone. It speaks the SDK's calls and answers, and
/// knows nothing of the game. The engine must outlive it.
class StandIn final : public NativeHost {
public:
    StandIn();

    /// Never throws: a call that goes wrong is logged and gives null.
    Value Answer(const NativeCall& call) override;

    // For tests: what publisher.json can say, said while the game runs.

    StandInConfig& Config() { return m_Config; }
    /// See Script. A method that answers by message sends the answer; any other returns it.
    void SetAnswers(std::string_view method, Value answers) { m_Script.Set(method, std::move(answers)); }

private:
    struct Method;
    static const Method* FindMethod(const NativeCall& call);

    Value Serve(const Method& method, const NativeCall& call);
    std::optional<HttpResponse> ServeWeb(const std::string& url) const;

    // Facts
    Value DeviceId(const Request&);
    Value OnlineParameter(const Request& request);

    // The account
    Value LogIn(const Request& request);
    Value ChangeAccount(const Request& request);
    Value LogOut(const Request& request);
    Value IsLoggedIn(const Request&) { return m_LoggedIn; }
    Value SaveToCloud(const Request& request);
    Value LoadFromCloud(const Request& request);

    // The games service
    Value Unlock(const Request& request);
    Value ShowAchievements(const Request&);
    Value UpdateScore(const Request& request);
    Value ShowScores(const Request&);
    Value LoadScores(const Request& request);

    // Adverts
    Value IsAdvertReady(const Request&) { return m_Config.adverts != AdvertMode::None; }
    Value ShowVideo(const Request& request);
    Value ShowInterstitial(const Request& request);
    void ShowAdvert(const ReturnAddress& caller, int kind);

    // Dialogs, pages and reminders
    Value ShowAlert(const Request& request);
    Value AskToExit(const Request& request);
    Value OpenWebPage(const Request& request);
    Value OpenStorePage(const Request& request);
    Value Share(const Request& request);
    Value ScheduleReminder(const Request& request);
    Value CancelReminder(const Request& request);

    StandInConfig m_Config = StandInConfig::Load();
    Catalogue m_Catalogue = Catalogue::Load();
    Script m_Script;
    Overlays m_Overlays;
    HttpResponder m_Web{[this](const std::string& url) { return ServeWeb(url); }};

    RecordFile m_Cloud{"cloud"};
    RecordFile m_Achievements{"achievements"};
    RecordFile m_Scores{"scores"};
    RecordFile m_Reminders{"reminders"};
    RecordFile m_Outbox{"outbox"};  // the latest of what would have left the machine
    bool m_LoggedIn = false;
};

}  // namespace torvane
