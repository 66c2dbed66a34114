/*
 * Checks the small services around the game: network time, the publisher's SDK with its sample
 * scenes, the leaderboard, notifications, the tracker and the recorder. Most tests work at the
 * native bridge: they note the calls that go out, in order and with their arguments, and send
 * answers in as JSON messages to the bridge's node. Others press the buttons of a sample scene and
 * read its texts, or judge by the log. Scenes and callbacks need frames to pass, so frames are run
 * between acting and checking.
 */
#include "engine/base/Json.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "game/endless/EndlessModeManager.h"
#include "game/services/NetworkManager.h"
#include "game/services/achievements/LeaderboardManager.h"
#include "game/services/analytics/SwrveAgent.h"
#include "game/services/reminders/PelqoLocalPushNotification.h"
#include "game/services/samples/RuntimeComponent.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/services/sdk/PelqoGxAccount.h"
#include "game/services/sdk/PelqoGxImpubicProtectDelegate.h"
#include "game/services/sdk/PelqoGxSDK.h"
#include "game/services/share/PelqoGxRecordVideo.h"
#include "game/services/share/RecordVideoManager.h"
#include "publisher/StandIn.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace torvane {
namespace {

using namespace testing;

class NetworkTimeTest : public EngineTest {};

TEST_F(NetworkTimeTest, IsFetchedFromTheHostAndLostOnAnError) {
    // Kept in an optional so that the server can be shut down halfway through the test.
    std::optional<LoopbackServer> server(std::in_place,
                                         "HTTP/1.0 200 OK\r\n\r\n{\"code\":0,\"server_time\":1800000000}");
    const auto clock =
        Spawn(fmt::format("NetworkManager: {{m_Host: '{}'}}", server->Host()))->GetComponent<NetworkManager>();
    const auto awaitChange = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames are run while waiting, so the component can take in the reply. After ten seconds
        // the unchanged value is returned, so a missing reply fails the expectation instead of
        // hanging the test.
        for (const int64_t before = clock->m_lastTimeInSeconds;
             clock->m_lastTimeInSeconds == before && std::chrono::steady_clock::now() < deadline;)
            RunFrames();
        return clock->m_lastTimeInSeconds;
    };
    EXPECT_EQ(awaitChange(), 1'800'000'000);

    server.reset();
    // With the server gone the request fails, and the time falls back from its old value to 0 with
    // one logged error.
    clock->GetTime();
    EXPECT_EQ(awaitChange(), 0);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(StartsWith("NetworkManager get time error: ")));
}

TEST_F(NetworkTimeTest, IsReadOnlyFromAFlatUnquotedField) {
    EXPECT_EQ(NetworkManager::ParseTime(R"({"server_time": 5, "code": 0})"), 5);
    // A nested field is not found and gives 0, while a quoted number gives no value at all, so a
    // caller can tell the two apart.
    EXPECT_EQ(NetworkManager::ParseTime(R"({"data":{"server_time":5}})"), 0);
    EXPECT_EQ(NetworkManager::ParseTime(R"({"server_time":"5"})"), std::nullopt);
}

/// The SDK without the game.
class SdkTest : public EngineTest {
protected:
    void Click(std::string_view name) {
        // A frame is run first so that the controls of a scene just loaded or changed are in place
        // before they are searched.
        RunFrames();
        for (const Pointers::Control& control : Pointers::PressableControls()) {
            if (control.node->Name() != name) continue;
            Tap(control.position);
            return RunFrames(3);
        }
        // FAIL leaves only this helper. The test goes on after it, so later failures may stem from
        // a button that was not found.
        FAIL() << name << " cannot be pressed";
    }

    static std::string TextAt(std::string_view path) { return Scenes::FindNode(path)->GetComponent<Text>()->GetText(); }

    StandIn m_Publisher;
};

TEST_F(SdkTest, NothingGoesOutBeforeTheStartUp) {
    const Ref<Node> spy = Node::Create("Spy");
    // Each native call is reported as a failure, naming the method, so a single call getting
    // through is enough to fail the test.
    NativeBridge::OnCall.Subscribe(spy.Get(), [](const NativeCall& call) { ADD_FAILURE() << call.method; });
    std::vector<std::string> answers;
    const auto note = [&](const std::string& answer) { answers.push_back(answer); };

    P_PelqoSDKManager::AccountLogin([&](bool success) { note(BoolToText(success)); });
    P_PelqoSDKManager::ShowAdVideo({}, note);
    P_PelqoSDKManager::LoadToCloud("slot", note);
    P_PelqoSDKManager::AchievementsUnlock("levels-10");
    P_PelqoSDKManager::GetInstance().ShowRateWindow();
    EXPECT_FALSE(P_PelqoSDKManager::HasAdVideo());
    // Three callbacks are handed in and two answers come back, the refused login as "False" and
    // one "fail". Code that waits for an answer before the start-up may get none.
    EXPECT_THAT(answers, ElementsAre("False", "fail"));
}

TEST_F(SdkTest, TheOlderProtectionAnswersAreDecoded) {
    const Ref<Node> bridge = Spawn("PelqoGxSDK: {}");
    Vec2i times{0};
    // The callback is static and outlives the test, while it writes to a local variable;
    // WhileAlive ties it to the bridge's node.
    PelqoGxImpubicProtectDelegate::s_OnTimeConsumed =
        WhileAlive(bridge, [&](int played, int left) { times = {played, left}; });
    // One number comes as text and the other as a plain number, and both must be read. The
    // misspelt "resulType" is the key the bridge expects.
    bridge->Send("PelqoGxSDKCallBackResult", R"({"resulType":9002,"data":{"played_time":"30","remaining_time":60}})");
    EXPECT_EQ(times, Vec2i(30, 60));
}

TEST_F(SdkTest, ThePlayTimeSampleCertifiesAndGoesOnlineAndOffline) {
    // The answer is set before the scene loads, so it is ready whenever the sample asks.
    m_Publisher.SetAnswers("isGuestUser", true);
    Scenes::LoadNow("PlayTimeSample");
    Click("Start");
    Click("Certify");
    EXPECT_EQ(TextAt("Guest"), "Is it a guest(是否是试玩):Yes(是).");
    EXPECT_EQ(TextAt("DialogPanel/Message"), "Player is online(玩家已上线)");
    Click("OK");
    Click("Offline");
    EXPECT_EQ(TextAt("DialogPanel/Message"), "Player is offline(玩家已下线)");
}

TEST_F(SdkTest, TheAccountSampleLogsInAndOutAndGoesBack) {
    Scenes::LoadNow("AccountSample");
    std::vector<std::string> calls;
    // The subscription belongs to the scene's canvas and so ends with it, when the sample goes
    // back at the end.
    NativeBridge::OnCall.Subscribe(Scenes::FindNode("Canvas").Get(), [&](const NativeCall& call) {
        // The way of logging in, where there is one.
        const bool typed = !call.arguments.empty() && call.arguments.front().IsInt();
        calls.push_back(call.method + (typed ? ToJson(call.arguments.front()) : ""));
    });
    Click("渠道登录-loginExtr");
    EXPECT_TRUE(PelqoGxAccount::IsLogin());
    for (const char* button : {"提交用户信息", "切换账号-loginExtr", "查询用户协议和隐私信息", "设备登录-loginExtr"})
        Click(button);
    Click("登出");
    EXPECT_THAT(
        TakeLog(LogLevel::Info),
        IsSupersetOf<Matcher<std::string>>({StartsWith("[pelqo-games-sdk] login success, {"),
                                            StartsWith("[pelqo-games-sdk] switchAccount success, {"),
                                            StartsWith("[pelqo-games-sdk] QueryUserAgreementAndPrivacyInfo, isUpdate:"),
                                            "[pelqo-games-sdk] Logout success"}));
    // Each login and each change of account is followed by a "sumbitUser", whose spelling is part
    // of the native method's name. An extra call anywhere breaks the list.
    EXPECT_THAT(calls, ElementsAre("login0", "sumbitUser", "isLogin", "sumbitUser", "changeAccount0", "sumbitUser",
                                   "queryUserAgreementHasUpdate", "login1", "sumbitUser", "logout"));

    Click("返回");
    EXPECT_TRUE(PelqoEng::RuntimeComponent::FindInstance());
    EXPECT_EQ(PelqoEng::RuntimeComponent::appSetting.AppKey, "sample-key");
}

TEST_F(SdkTest, ANewBestHeightGoesToThePlatformsLeaderboard) {
    Spawn("PelqoGxSDK: {}");
    Spawn("LeaderboardManager: {m_LeaderBoardIdAndroid: height}");
    RunFrames();
    EndlessModeManager::OnFinishedLevelBeatingPreviousBestHeight.Raise(120);
    LeaderboardManager::HandleEventShowLeaderboard();
    // Sending the height and showing the board are refused separately, hence two warnings.
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(HasSubstr("not authenticated"), HasSubstr("not authenticated")));

    PelqoGxAccount::Login(LoginType::Channel, "");
    EndlessModeManager::OnFinishedLevelBeatingPreviousBestHeight.Raise(340);
    LeaderboardManager::HandleEventShowLeaderboard();
    // The board holds 340 for the user now logged in; the 120 from before the login is not what it
    // shows.
    EXPECT_THAT(TakeLog(LogLevel::Info), IsSupersetOf<Matcher<std::string>>(
                                             {HasSubstr("Leaderboard:\n\tu1 340 "), "SOCIAL: Showing leaderboard UI"}));
}

TEST_F(SdkTest, TheBridgeStartsOnceAndSendsWhatTheGameNeverAsksFor) {
    const Ref<Node> bridge = Spawn("PelqoGxSDK: {}");
    std::vector<std::string> calls;
    NativeBridge::OnCall.Subscribe(bridge.Get(), [&](const NativeCall& call) {
        calls.push_back(call.className + "." + call.method + ToJson(Value(call.arguments)));
    });
    std::optional<std::tuple<bool, bool, int>> privacy;
    PelqoGxSDK::SetLogEnabled(true);
    PelqoGxSDK::SetLocalLanguage("fr");
    PelqoGxSDK::ShowUserPrivateInfoUI(
        "app", [&](bool accept, bool isChild, int age) { privacy.emplace(accept, isChild, age); });
    PelqoGxSDK::InitWithAppKey("app");
    // The second start is refused with a warning, so "initSDK" appears once in the calls below.
    PelqoGxSDK::InitWithConfig(PelqoGxInitConfig{});
    EXPECT_FALSE(PelqoGxRecordVideo::IsCaptureSupported());
    PelqoGxRecordVideo::BeginRecordVideo();
    // The privacy call passes the node's name and the method to answer to; the reply further down
    // is sent to that same method.
    EXPECT_THAT(calls, ElementsAre("PelqoGameSDK.setDebug[true]", R"(PelqoGameUtils.setLocalLanguage["fr"])",
                                   R"(PelqoGameUtils.showUserPrivateInfoUI["Node","PelqoGxSDKCallBackResult","app"])",
                                   R"(PelqoGameSDK.initSDK["app"])", "PelqoUserCenter.isCaptureSupported[]",
                                   "PelqoUserCenter.showRecordVideo[]"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("please do not initialize the SDK repeatedly")));

    // The flag and the age come as text and the child flag as a true boolean, and all three reach
    // the callback with their proper types.
    bridge->Send("PelqoGxSDKCallBackResult",
                 R"({"resulType":8001,"code":1,"accept":"true","isChild":true,"age":"12"})");
    EXPECT_EQ(privacy, std::tuple(true, true, 12));
}

TEST_F(SdkTest, ThePushIconHelperSchedulesWithoutATitleAndCancels) {
    const Ref<Node> spy = Node::Create("Spy");
    std::vector<std::string> calls;
    NativeBridge::OnCall.Subscribe(spy.Get(), [&](const NativeCall& call) {
        calls.push_back(call.className + "." + call.method + ToJson(Value(call.arguments)));
    });
    PushIconUtils::InitPushIcon();
    PushIconUtils::PushNotification("Key", 7, 90, "Come back");
    PushIconUtils::RemoveNotification("Key", 7);
    // The id and the delay go out as text, and an empty title is put in before the message.
    // Cancelling needs the same key and id as scheduling.
    EXPECT_THAT(calls, ElementsAre("PelqoPushPlugin.InitPushIcon[]",
                                   R"(PelqoPushNotification.pushNotification["Key","7","90","","Come back"])",
                                   R"(PelqoPushNotification.cancelNotification["Key","7"])"));
}

TEST_F(SdkTest, TheOutsideTrackerNeverStartsAndOnlyComplainsOfAnEmptyKey) {
    SwrveAgent::Create();
    ASSERT_TRUE(SwrveAgent::Instance);
    EXPECT_EQ(SwrveAgent::Instance->GetNode().Name(), "Swrve");
    const Ref<Node> host = Spawn("{Toggle: {}}");
    // Without a toggle the agent makes a node of its own, named "Swrve"; with one it lives on the
    // toggle's node, and Instance then points to the new agent.
    SwrveAgent::Create(host->GetComponent<Toggle>());
    EXPECT_EQ(&SwrveAgent::Instance->GetNode(), host.Get());
    EXPECT_FALSE(SwrveAgent::IsInitialised());

    EXPECT_FALSE(SwrveAgent::IsNullString("level", "LevelEnter"));
    // An empty value answers true and is logged with the name of the event; a filled one passes
    // without a word.
    EXPECT_TRUE(SwrveAgent::IsNullString("", "LevelEnter"));
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("Swrve:: Can't submit event: LevelEnter,  is null."));
}

TEST_F(SdkTest, StoppingTheRecorderSwitchesItsToggleOff) {
    // The button field refers to the node itself, so hiding the record button switches off the
    // node that carries the manager too.
    const Ref<Node> button = Spawn("{Toggle: {isOn: true}, RecordVideoManager: {RecordVideoButton: .}}");
    RunFrames();
    // The message is sent by method name, so renaming that method would break this without a
    // compile error.
    button->Send("stopScreenRecorder");
    EXPECT_FALSE(button->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(RecordVideoManager::supportRecorderVideo());
    button->GetComponent<RecordVideoManager>()->ShowRecordVideoButton(false);
    EXPECT_FALSE(button->IsActiveSelf());
}

}  // namespace
}  // namespace torvane
