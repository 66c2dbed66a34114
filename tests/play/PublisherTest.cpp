/*
 * Plays the game through its publisher layer: log-in, exit, play-time limits, sharing, reminders,
 * analytics, achievements and scores. A test acts by clicks, keys, direct calls, files written to
 * the data folder and JSON answers sent to named nodes, then reads back the recorded native calls,
 * the words on dialogs, the log or the saved files. Taking the calls or the log also empties them,
 * so what is read later covers just the time since the last take, and some takes serve purely to
 * clear. Where a test supplies publisher.json, it does so before the title or the map is first
 * reached.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Preferences.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/services/P_AchievementManager.h"
#include "game/services/PublisherSettings.h"
#include "game/services/ads/P_AdManager.h"
#include "game/services/ads/PelqoAdSettings.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"
#include "play/ServicesTest.h"
#include "playtest/Route.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

using namespace testing;

// The nodes that answers are sent to. The kinds they take are spelled differently: log-in, share
// and cloud answers carry "resulType", while the play-time service's carry "result_type".
constexpr char kMain[] = "PelqoSDK";
constexpr char kPlayTime[] = "PelqoGxAntiAddictionSDK";

// Adds the way from the title through a log-in, successful or not, and the wait for the game to
// quit.
class PublisherTest : public ServicesTest {
protected:
    // Logs in from the title, and can be called repeatedly in one test. It does not wait for the
    // map, so a test that expects success and needs the map must wait for it.
    void PressStart() {
        ReachTitle();
        // The agreement is a toggle that may already be ticked from an earlier press. Clicking it
        // again would untick it, so it is touched just when Start cannot be pressed.
        if (!Controls::CanPress("StartPanel/Start")) Game().Click("Agreement/Toggle");
        Game().ClickWhenReady("StartPanel/Start");
        // The answer to the log-in arrives in a later frame. Callers check LoginStatus or the
        // notice straight after this returns.
        Game().RunFrames(5);
    }

    // Waits for the quit request with a limit of 1, so a game that stays open fails the test
    // instead of hanging it.
    void RunUntilQuit() { RunUntil(Application::IsQuitting, 1); }
};

TEST_F(PublisherTest, AnOfflineMachineLogsInFromTheTitleAndIsCertified) {
    EnterMap();

    Texts methods;
    // Keeps whatever the play-time class was asked, but just three methods of the other classes.
    // "init", "verifyCertificationInfo", "isGuestUser" and "online" can therefore come from
    // PelqoAntiAddiction alone.
    for (const NativeCall& call : Game().TakeNativeCalls()) {
        if (call.className == "PelqoAntiAddiction" || call.method == "initWithConfig" || call.method == "login" ||
            call.method == "sumbitUser")
            methods.push_back(call.method);
    }
    // The order matters as well as the set: the user is submitted after the log-in is sent, and
    // going online comes last.
    EXPECT_THAT(methods, ElementsAre("init", "initWithConfig", "login", "sumbitUser", "verifyCertificationInfo",
                                     "isGuestUser", "online"));
    EXPECT_TRUE(Manager().LoginStatus);
    EXPECT_TRUE(P_PelqoSDKManager::IsLogin());
    EXPECT_EQ(WordsOn("PublisherAlert"), "");
}

TEST_F(PublisherTest, EscapeOpensTheExitDialogWhichCanBeLeftOrConfirmed) {
    EnterMap();
    Game().PressKey("Escape");
    // Stops here if no dialog opened, since the second Escape would then open one and the rest
    // would test the wrong thing.
    ASSERT_NE(WordsOn("PublisherExit"), "");
    // The key that closes the dialog must not open it again.
    Game().PressKey("Escape");
    // Long enough for the dialog to close, and for one wrongly opened by the same key to show up.
    Game().RunSeconds(1);
    EXPECT_EQ(WordsOn("PublisherExit"), "");

    // One scripted refusal. Confirming the exit asks to go offline first, and a state of false
    // keeps the game running with an alert in place of quitting.
    Script("offline", R"([{"result_type": 8006, "state": false}])");
    Game().PressKey("Escape");
    Press("PublisherExit/Dialog/Positive");
    EXPECT_EQ(WordsOn("PublisherAlert"), "Notice|Could not go offline. Please try again.|Ok|");
    Press("PublisherAlert/Dialog/Positive");

    // The one scripted answer is used up, so this second attempt gets the ordinary answer and the
    // game quits.
    Game().PressKey("Escape");
    Game().ClickWhenReady("PublisherExit/Dialog/Positive");
    RunUntilQuit();
}

TEST_F(PublisherTest, AFailedLogInCanBeTriedAgainAndIsToldInThePlayersLanguage) {
    // The second is a success without a user.
    WriteDataFile("publisher.json",
                  R"({"answers": {"login": [{"resulType": 3001, "code": 4}, {"resulType": "3001", "code": "1"}]}})");
    // One language for each scripted failure: the first pass meets code 4, the second the success
    // that names no user, whose numbers also come as texts.
    const std::pair<const char*, const char*> languages[]{{"en", "Could not log in. Please try again."},
                                                          {"zh-CN", "登陆失败，请重新登陆"}};
    for (const auto& [language, told] : languages) {
        ReachTitle();
        // Set between reaching the title and pressing Start, so the notice is built in this
        // language.
        P_GameManager::instance->SetLanguage(language);
        PressStart();
        EXPECT_THAT(WordsOn("QuitNotice"), HasSubstr(told));
        EXPECT_THAT(Text::FindOverflowing(), IsEmpty());
        Game().Shot(ShotFile(fmt::format("login-failed-{}", language)));
        EXPECT_FALSE(Manager().LoginStatus);
        Game().RunSeconds(0.5f);
        // Taps whatever can be pressed first, without naming the button. If nothing can be
        // pressed, at(0) throws and the test fails.
        Game().Tap(Pointers::PressableControls().at(0).position);
    }
    // Both scripted answers are spent, so the third log-in succeeds. This shows that the failures
    // left nothing behind that blocks a new try.
    PressStart();
    RunUntil(UIRoot::IsInStartScene);
}

TEST_F(PublisherTest, ALogInAnsweredWithWhatCannotBeReadFailsAndCanBeTriedAgain) {
    // Each answers the next log-in alone: a text, the text null, a number, an object of no kind, a kind that is no
    // number, and an advert's answer come to the wrong place.
    const char* const kUnreadable[] = {
        R"(["nonsense"])",
        R"(["null"])",
        "[42]",
        "[{}]",
        R"([{"resulType":"3001x"}])",
        R"([{"resulType":1003,"code":1}])",
    };
    // The game must be running before the loop gives it its first answer. PressStart reaches for
    // the title again on each pass and finds it already there.
    ReachTitle();
    for (const char* answer : kUnreadable) {
        // Names the answer in a failure message, as the checks read the same for all six.
        SCOPED_TRACE(answer);
        Do(fmt::format("sdk-answer login {}", answer));
        PressStart();
        // A plain search in a text. The matcher of the same name is written testing::Contains
        // elsewhere in these tests.
        RunUntil([] { return Contains(WordsOn("QuitNotice"), "Could not log in. Please try again."); }, 5);
        EXPECT_FALSE(Manager().LoginStatus);
        Press("QuitNotice/Dialog/Content/OK");
        // The title must be usable again after the notice closes, or the next pass could not press
        // Start.
        EXPECT_TRUE(Controls::CanPress("StartPanel/Start"));
    }
    // With the unreadable answers used up, an ordinary log-in must still get through.
    PressStart();
    RunUntil(UIRoot::IsInStartScene);
}

TEST_F(PublisherTest, WithoutANetworkTheTitleSaysSoAndSendsNothing) {
    WriteDataFile("publisher.json", R"({"reachable": false})");
    PressStart();
    EXPECT_THAT(WordsOn("PublisherAlert"), HasSubstr("There is no network"));
    EXPECT_FALSE(HasChinese(WordsOn("PublisherAlert")));
    // The missing network is noticed before the SDK is asked, so not even a refused log-in is
    // recorded.
    EXPECT_THAT(TakeCalls("login"), IsEmpty());
}

TEST_F(PublisherTest, NoTokenOrKeyReachesTheLog) {
    // The token holds an escaped quote. Hiding that stopped at the first quote mark would leave
    // sh-hush in the log, which the search for "hush" below would find.
    WriteDataFile("publisher.json", R"({"answers": {"login": {"resulType": 3001, "code": 1,
        "data": {"userId": "u7", "thirdpartyToken": "hu\"sh-hush"}}}})");
    EnterMap();
    // Two more shapes that a token can take: in an answer cut off in mid-token, with a space
    // before the colon, and inside JSON that is itself a text, where the quotes are escaped.
    Send(kMain, R"({"resulType":3001,"code":1,"data":{"thirdpartyToken" : "hush-hush, cut sho)");
    Send(kMain, R"({"resulType":3003,"code":0,"data":"{\"thirdpartyToken\":\"hush-hush\"}"})");

    // Taken once and kept, because taking empties the log and several checks read it.
    const std::string log = TakeLogText();
    // Proves that the log-in answer was logged at all. Without it, the checks for missing secrets
    // would pass on an empty log.
    EXPECT_THAT(log, HasSubstr(R"(login success, {"playerId":null,"userId":"u7")"));
    for (const std::string& secret :
         {std::string("hush"), PublisherSettings::Get().Pelqo_APP_KEY, PelqoAdSettings::Load()->androidSettings.AppKey})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    // Hiding applies to the log alone: the token itself must still be handed on. The part after
    // the quote is looked for, so the check does not depend on how the quote is escaped in the
    // recorded arguments.
    EXPECT_THAT(TakeCalls("sumbitUser"), ElementsAre(HasSubstr("sh-hush")));
}

TEST_F(PublisherTest, MalformedAnswersAreLoggedAndChangeNothing) {
    EnterMap();
    // Kept because 4001 is the kind of answer that pays for a share. With a code of "x" it must
    // not pay.
    const int coins = Global::GameData()->m_NumCredits;
    for (const char* node : {kMain, kPlayTime, "PelqoGxAdsSDK"}) {
        // An array, bytes that are not UTF-8, an object without its closing brace, and a code that
        // is no number. Each goes to each of the three nodes, so none may rely on another to turn
        // it away.
        for (const char* text :
             {"[1]", "\xff\xfe", R"({"resulType":3002,"code":1)", R"({"resulType":4001,"code":"x"})"}) {
            // Empties the log, so that the text found next comes from this message and not from an
            // earlier node's.
            TakeLogText();
            Send(node, text);
            EXPECT_THAT(TakeLogText(), HasSubstr(text));
        }
    }
    // Not an object: still read, as nothing that anyone takes.
    Send(kMain, "[1]");
    EXPECT_THAT(TakeLogText(), HasSubstr("[pelqo-games-sdk] flag:0, resultCode:0, errorMsg:"));
    EXPECT_TRUE(Manager().LoginStatus);
    EXPECT_EQ(Global::GameData()->m_NumCredits, coins);
}

TEST_F(PublisherTest, BrokenFilesAreLoggedAndKept) {
    WriteDataFile("publisher.json", R"({"deviceId": "cut)");
    WriteDataFile("publisher/cloud.json", R"({"slot": "prec)");
    EnterMap();
    // Saving after the damaged file was met must not destroy its old content, which is looked for
    // below under the .broken name.
    P_PelqoSDKManager::SaveToCloud("slot", "new");

    EXPECT_THAT(TakeLogText(), AllOf(HasSubstr("publisher.json is not"), HasSubstr("cloud.json is damaged")));
    // The player's settings file is left as it was, unlike the cloud file, which is set aside
    // under a new name.
    EXPECT_EQ(ReadDataFile("publisher.json"), R"({"deviceId": "cut)");
    EXPECT_EQ(ReadDataFile("publisher/cloud.json.broken"), R"({"slot": "prec)");
    // The device id was in the part that could not be read, so one has to come from elsewhere.
    EXPECT_NE(P_PelqoSDKManager::GetDeviceID(), "");
}

TEST_F(PublisherTest, ParametersComeFromTheFileAndTheCloudOutlastsALaunch) {
    // "reachable" should be true or false. The wrong value is logged and the entries beside it
    // still count.
    WriteDataFile("publisher.json", R"({"onlineParameters": {"a": "x", "b": 2}, "deviceId": "mine", "reachable": 3})");
    // The save is made in a launch of its own, so the load below can find it only if it was
    // written to disk. The quote and the Chinese letters test that the file is escaped and encoded
    // properly.
    InEarlierLaunch([this] {
        ReachTitle();
        P_PelqoSDKManager::SaveToCloud("slot", "雪\"山");
    });
    ReachTitle();
    EXPECT_THAT(TakeLogText(), HasSubstr(R"("reachable" is not understood)"));
    // "a" gives "x", the number 2 gives "2", and the missing "c" gives an empty text, which joined
    // make "x2".
    EXPECT_EQ(P_PelqoSDKManager::GetOnlineParams("a") + P_PelqoSDKManager::GetOnlineParams("b") +
                  P_PelqoSDKManager::GetOnlineParams("c"),
              "x2");
    EXPECT_EQ(P_PelqoSDKManager::GetDeviceID(), "mine");

    Texts loaded;
    P_PelqoSDKManager::LoadToCloud("slot", [&](const std::string& value) { loaded.push_back(value); });
    // The answer must not come from within the call itself. It arrives with the next frame.
    EXPECT_THAT(loaded, IsEmpty());
    Game().RunFrames();
    // The callback stays in place after its first answer, so a further 6001 reaches it too.
    Send(kMain, R"({"resulType":6001,"code":0,"saveValue":"stale"})");
    EXPECT_THAT(loaded, ElementsAre("雪\"山", "stale"));
}

TEST_F(PublisherTest, LoggingOutGoesBackToTheTitleAndADeadCallerIsNotCalled) {
    EnterMap();
    int answers = 0;
    const Ref<Node> panel = Node::Create("Panel");
    // The callback is tied to the panel. A success adds 1 to the count and a failure adds 0.
    P_PelqoSDKManager::AccountLogin(WhileAlive(panel, [&](bool success) { answers += success; }));
    P_PelqoSDKManager::AccountLogout({});
    // Frames for the log-in to be answered and the log-out to take effect while the panel still
    // lives.
    Game().RunFrames(3);
    EXPECT_FALSE(Manager().LoginStatus);
    // The panel goes before the next log-in is answered, so a callback kept beyond its owner's
    // life would raise the count to 2.
    DestroyNow(panel);

    PressStart();
    EXPECT_TRUE(Manager().LoginStatus);
    EXPECT_FALSE(UIRoot::IsInLoading());
    // The 1 is from the first log-in, as the second succeeded after the panel was gone.
    EXPECT_EQ(answers, 1);
}

TEST_F(PublisherTest, TheDeveloperKeysWorkOnlyOutsideAFullRelease) {
    EnterMap();
    // Without debug mode both keys must do nothing: the player stays logged in and no scene starts
    // to load.
    Game().PressKey("Q");
    Game().PressKey("W");
    EXPECT_TRUE(Manager().LoginStatus);
    EXPECT_FALSE(UIRoot::IsInLoading());

    // The same key now takes effect, and the check that follows ends in the notice that the player
    // is not logged in.
    P_GameManager::instance->SetDebugMode(true);
    Game().PressKey("W");
    Manager().CheckFCM();
    Game().RunSeconds(1);
    EXPECT_THAT(WordsOn("UIRoot"), HasSubstr("You are not logged in. Please log in again."));
}

TEST_F(PublisherTest, ThePlayTimeServiceWarnsReconnectsAndEndsTheGame) {
    EnterMap();
    // An event_action of 0 is a warning: the alert shows the service's own words and closing it
    // lets play go on.
    Send(kPlayTime, R"({"result_type":8002,"event_action":0,"title":"Soon","content":"Ten minutes"})");
    EXPECT_EQ(WordsOn("PublisherAlert"), "Soon|Ten minutes|OK|");
    Press("PublisherAlert/Dialog/Positive");

    // For the two reconnects below, in order. An answer without a state counts as online, while a
    // state that is neither true nor false counts as a failure.
    Script("online", R"([{"result_type": 8006}, {"result_type": 8006, "state": "perhaps"}])");
    for (const char* notice : {"You are online again.", "Could not go online."}) {
        Send(kPlayTime, R"({"result_type":8005})");
        EXPECT_THAT(WordsOn("PublisherAlert"), HasSubstr(notice));
        Press("PublisherAlert/Dialog/Positive");
    }

    // Drops the calls from entering the map and from the two reconnects, so that the check below
    // sees new ones alone.
    TakeCalls("online");
    Send(kPlayTime, R"({"result_type":8003,"event_action":1})");
    // Numbers sent as texts must end the game just as plain ones do.
    Send(kPlayTime, R"({"result_type":"8002","event_action":"1","title":"Over","content":"Time is up"})");
    // Once the game is ending, a lost connection must not bring the player back online.
    Send(kPlayTime, R"({"result_type":8005})");
    EXPECT_THAT(TakeCalls("online"), IsEmpty());
    // Two messages asked for the end, yet a single press must be enough to quit.
    Game().ClickWhenReady("PublisherAlert/Dialog/Positive");
    RunUntilQuit();
}

TEST_F(PublisherTest, OnlyTheFirstShareIsPaidAndItsCoinsSurviveQuitting) {
    InEarlierLaunch([this] {
        EnterMap();
        Game().RunSeconds(2);
        // Stored in the preferences, which carry the number over to the next launch.
        Preferences::SetInt("CoinsBefore", Global::GameData()->m_NumCredits);
        // Refuses the first share alone; the second and third get the ordinary answer, a success.
        Script("share", R"([{"resulType": 4001, "code": 0}])");
        std::vector<bool> results;
        for (int share = 0; share < 3; ++share) {
            Manager().PelqoShare("I climbed 300 m", "1002.jpg", [&](bool success) { results.push_back(success); });
            // Lets each share be answered before the next begins, so the results come in order.
            Game().RunFrames(2);
        }
        EXPECT_THAT(results, ElementsAre(false, true, true));
    });
    EnterMap();
    // Three shares, one payment: starting at 500 coins, the refused share leaves 500, the first
    // success makes 600 and the second success leaves 600. The sum is read in a new launch, so it
    // must have been saved.
    EXPECT_EQ(Global::GameData()->m_NumCredits, Preferences::GetInt("CoinsBefore") + 100);
    const Value share = ParseJson(ReadDataFile("publisher/outbox.json")).value()["share"];
    EXPECT_EQ(share["desc"].AsText(), "I climbed 300 m");
    EXPECT_EQ(share["snsType"].AsInt(), 15);
    EXPECT_EQ(share["title"].AsText() + "|" + share["image"].AsText() + "|" + share["qrLogo"].AsText() + "|" +
                  share["gameLogo"].AsText(),
              "Torvane|1002.jpg|qrlogo.png|sharelogo.png");
    EXPECT_EQ(share["url"].AsText(), PublisherSettings::Get().ShareUrl);
    EXPECT_EQ(share["qrText"].AsText(), "长按识别二维码\n" + PublisherSettings::Get().chineseTitle);
    EXPECT_EQ(share["qrTextX"].AsFloat() + share["qrImageX"].AsFloat() + share["gameLogoX"].AsFloat(), 0);
    EXPECT_TRUE(share["composite"].AsBool());
}

// The data folder may be one that the player named, such as their pictures: only the game's own are replaced.
TEST_F(PublisherTest, TheMapWritesTheSharePicturesOnceAndLeavesThePlayersOwn) {
    // Names close to the game's own: another .jpg, an ending in capitals, and a 1001.jpg that lies
    // in a subfolder and so is not the game's.
    const char* const players[]{"holiday.jpg", "old.png", "KEPT.PNG", "album/kept.png", "album/1001.jpg"};
    for (const char* name : players) WriteDataFile(name, "theirs");
    // This one is the game's own picture by name and place, so its content may be replaced.
    WriteDataFile("1001.jpg", "old");
    EnterMap();
    for (const char* name : players) EXPECT_EQ(ReadDataFile(name), "theirs") << name;
    // The text "old" is no picture, so decoding 1001.jpg proves that it was written anew.
    EXPECT_TRUE(Pixels::Decode(ReadDataFile("1001.jpg")) && Pixels::Decode(ReadDataFile("1002.jpg")));

    // The menu becoming ready a second time in the same run must leave a picture added since then
    // alone.
    WriteDataFile("new.png", "new");
    GlobalEvents::OnMainMenuReady.Raise();
    EXPECT_EQ(ReadDataFile("new.png"), "new");
}

TEST_F(PublisherTest, TheRatingIsAskedForOnce) {
    EnterMap();
    Manager().ShowRateWindow();
    Press("PublisherAlert/Dialog/Positive");
    EXPECT_THAT(TakeCalls("openReviewPage"), ElementsAre(HasSubstr("id=com.pelqo.torvane")));
    // The first request was accepted, so this one must show no alert.
    Manager().ShowRateWindow();
    EXPECT_THAT(TakeCalls("showAlert"), IsEmpty());
}

TEST_F(PublisherTest, RemindersWaitForTheMorningAndTheMapCancelsThem) {
    ReachTitle();
    // Two at night, so that a short delay falls before the morning and has to be moved.
    Calendar::SetLocalNow(*DateTime::From(2027, 1, 15, 2));
    // 02:00 plus 5 hours is 07:00 and plus 21 hours is 23:00. Both are allowed hours, so the
    // delays come back unchanged.
    EXPECT_EQ(Manager().FixTime(5 * 3600), 5 * 3600);
    EXPECT_EQ(Manager().FixTime(21 * 3600), 21 * 3600);
    P_AdManager::OnRateWindow("");
    // 60 seconds from now is 02:01, still night, so the reminder is put off to 07:00 on the same
    // day. The other two fall on the following two mornings at the same hour.
    Manager().PushDailyLoginNotification(60);

    const Value reminders = ParseJson(ReadDataFile("publisher/reminders.json")).value();
    EXPECT_EQ(reminders["DailyLoginNoticeKey"]["due"].AsText(), "2027-01-15 07:00:00");
    EXPECT_EQ(reminders["AfterOneDayNoticeKey"]["due"].AsText(), "2027-01-16 07:00:00");
    EXPECT_EQ(reminders["AfterTwoDayNoticeKey"]["due"].AsText(), "2027-01-17 07:00:00");
    EXPECT_EQ(P_AdManager::GetPushNotificationAndroid(), 1);

    PressStart();
    // Reaching the map withdraws the reminders, which leaves the file as an empty object.
    RunUntil([this] { return ReadDataFile("publisher/reminders.json") == "{}"; });
}

TEST_F(PublisherTest, EventsReachTheSdkAsTextsAndThePlatformAsTheyAre) {
    std::map<std::string, Texts> sent;  // by method
    // Joins the first two arguments, the event's name and its parameters, into one text under the
    // method's name. It starts afresh each time, so every collection holds just the calls since
    // the one before.
    const auto collect = [&] {
        sent.clear();
        for (const NativeCall& call : Game().TakeNativeCalls())
            sent[call.method].push_back(Value(call.arguments).At(0).ToText() + Value(call.arguments).At(1).ToText());
    };
    ReachTitle();
    collect();
    // The start of the game goes to sendEvent alone. The other events below go by customEvent as
    // well.
    EXPECT_THAT(sent["sendEvent"], testing::Contains(StartsWith("game_start")));
    EXPECT_THAT(sent["customEvent"], Not(testing::Contains(StartsWith("game_start"))));

    // One parameter of each type. As texts, 0.5f becomes "0.5", true becomes "True" and the vector
    // "(1, 2.5)", while an empty value stays null and is not turned into a text.
    P_AnalyticsManager::MiscEvent(
        "E", {{"n", 2}, {"f", 0.5f}, {"b", true}, {"v", Codec<Vec2>::Write({1, 2.5f})}, {"z", {}}});
    P_AnalyticsManager::TutorialFinished("1");
    // Without a level the report must still go out, with NoScene for the name and -1 for what is
    // unknown.
    P_AnalyticsManager::LevelEvent("L", {}, nullptr);
    collect();
    EXPECT_THAT(
        sent["customEvent"],
        ElementsAre(
            R"json(E{"n":"2","f":"0.5","b":"True","v":"(1, 2.5)","z":null})json", R"(TutorialSuccess_1{"Count":"1"})",
            R"(L{"LevelName":"NoScene","NumTimesCompletedLevelBefore":"-1","TimeBeenPlayingLevelThisAttempt":"-1"})"));
    // The same event by the other way: Count stays the number 1 and the version is added. The
    // doubled braces are how fmt writes single ones.
    EXPECT_EQ(sent["sendEvent"].at(1),
              fmt::format(R"(TutorialSuccess_1{{"Count":1,"VersionNumber":"{}"}})", Application::Version()));
    EXPECT_THAT(sent["setPlayerLevel"], ElementsAre("1"));

    // Makes sendEvent answer 3, a refusal that has to show up in the log as words.
    Script("sendEvent", "3");
    P_AnalyticsManager::CustomEvent("Refused");
    EXPECT_THAT(TakeLogText(), HasSubstr("too many paramenters. Num parameters: 2"));
}

TEST_F(PublisherTest, TheSessionAndEachWayOutOfALevelAreReported) {
    // What each analytics event of that name carried, since the calls were last taken.
    const auto reported = [&](std::string_view name) {
        Texts found;
        // This takes the calls of every name, not just the one asked for, so two events from the
        // same moment cannot be read by two calls of it.
        for (const NativeCall& call : Game().TakeNativeCalls()) {
            const Value arguments(call.arguments);
            if (call.method == "customEvent" && arguments.At(0).ToText() == name)
                found.push_back(arguments.At(1).ToText());
        }
        return found;
    };
    EnterMap();
    EXPECT_THAT(reported("GameSessionStarted"),
                ElementsAre(AllOf(HasSubstr(fmt::format(R"("GameBuildVersionNumber":"{}")",
                                                        P_GameManager::instance->GetBuildAndVersionNumber())),
                                  HasSubstr(R"("NumPermanentStarsCollected":"0")"),
                                  HasSubstr(R"("NumTimesOpenedShopScreen":"0")"))));

    Route::ToLevel(Game(), "100102");
    // Leaving by the fail menu and by the pause menu report the same event. FromPauseMenu tells
    // them apart.
    P_GameManager::instance->HandleEventLevelExitFromFailMenu();
    EXPECT_THAT(reported("QuitLevelWithoutFinishingNormal"),
                ElementsAre(AllOf(HasSubstr(R"("FromPauseMenu":"False")"), HasSubstr(R"("NumDeaths":"0")"),
                                  HasSubstr(R"("LevelName":"100102")"))));
    Route::ToLevel(Game(), "100102");
    GlobalEvents::OnLevelExitFromPauseMenu.Raise();
    EXPECT_THAT(reported("QuitLevelWithoutFinishingNormal"), ElementsAre(HasSubstr(R"("FromPauseMenu":"True")")));

    Route::ToLevel(Game(), "100209");
    GlobalEvents::OnLevelExitFromPauseMenu.Raise();
    EXPECT_THAT(reported("QuitLevelWithoutFinishingNormal"), IsEmpty()) << "an endless climb is never unfinished";
    Route::ToLevel(Game(), "100209");
    // An endless level has its own event on the way out. Where a count or a frame rate can vary,
    // just the name of the parameter is checked.
    GlobalEvents::OnLevelExitFromCompletion.Raise();
    EXPECT_THAT(reported("ExitEndlessLevelMode"),
                ElementsAre(AllOf(HasSubstr(R"("NumTimesAttemptedEndlessMountain":)"),
                                  HasSubstr(R"("NumRecoveriesOffered":"0")"), HasSubstr(R"("AverageFPS":)"))));
    RunUntil([] { return P_GameManager::AreWeInTheMainMenu(); });
}

TEST_F(PublisherTest, AClimbReportsItsCourseItsScoresAndItsCoins) {
    EnterLevel("100101");
    // The mission calls name the level by its config code, while the analytics event uses the id
    // 100101.
    const std::string code = LevelManager::CurrentLevelData()->Config()->code;
    Do("climb");
    RunUntil([] { return Controls::CanPress("NormalButtons/Next"); }, 60);
    Texts calls;
    // Written as the method followed by its arguments, so one matcher can check both.
    for (const NativeCall& call : Game().TakeNativeCalls()) calls.push_back(call.method + ToJson(call.arguments));
    // A climb makes many other calls, so these four need only be among them, in whatever order.
    EXPECT_THAT(calls,
                IsSupersetOf<Matcher<std::string>>({
                    "onMissionBegion" + ToJson(Value::List{code}),
                    "onMissionCompleted" + ToJson(Value::List{code}),
                    AllOf(StartsWith(R"(sendEvent["CompletedLevelNormal")"), HasSubstr(R"("LevelName":"100101")")),
                    R"(updateScore["levels-completed",1])",
                }));

    P_AnalyticsManager::TDEventRewardCoin(30);
    EXPECT_THAT(TakeCalls("onGameReward"), ElementsAre(R"([30.0,1,"EventRewards"])"));
    const HelicopterConfigItem& helicopter = Global::HelicopterConfig().helicopters.back();
    P_AnalyticsManager::BuyHelicopterWithCoin(helicopter.id);
    // An id that no helicopter has must send nothing, which is why a single purchase is expected.
    P_AnalyticsManager::BuyHelicopterWithCoin("no such");
    // The price is sent as a decimal, so the expected text adds ".0" to the whole number from the
    // config.
    EXPECT_THAT(TakeCalls("onPurchanseGamecoin"),
                ElementsAre(fmt::format(R"(["buy_helicopter_{}",1,{}.0])", helicopter.id, helicopter.price)));
}

TEST_F(PublisherTest, EveryThresholdReachedIsSentAndTheListsShowIt) {
    EnterMap();
    // A count of 40 passes 10, 20 and 40 in one go, and each is sent. 19 levels pass 10 alone, and
    // the lower count of 9 adds nothing, which makes 4 earned.
    P_AchievementManager::CollectMemberUnLockAchievement(40);
    P_AchievementManager::UnLockLevelsUnLockAchievement(19);
    P_AchievementManager::UnLockLevelsUnLockAchievement(9);
    EXPECT_THAT(TakeCalls("achievementsUnlock"),
                ElementsAre(R"(["rescue-10"])", R"(["rescue-20"])", R"(["rescue-40"])", R"(["levels-10"])"));
    P_AchievementManager::ShowAchievement();
    EXPECT_THAT(WordsOn("PublisherAchievements"), HasSubstr("4 of 17 earned"));
    Press("PublisherAchievements/Dialog/Close");

    P_AchievementManager::SendUnLockLevelLeadboard(12);
    // A lower score must not replace a better one: the list still shows 12.
    P_AchievementManager::SendUnLockLevelLeadboard(3);
    P_AchievementManager::SendCollectMemberLeadboard(7);
    P_AchievementManager::ShowLeadboard();
    EXPECT_THAT(WordsOn("PublisherScores"), HasSubstr("Levels completed|12|Survivors saved|7|"));
}

TEST_F(PublisherTest, HeightsCountOnlyInAnEndlessLevelAndOnlyEveryFiveSeconds) {
    EnterLevel("100101");
    const Ref<LevelData> level = LevelManager::CurrentLevelData();
    // Takes the calls after each height, so a result never includes what an earlier height
    // unlocked.
    const auto unlockedAt = [&](float metres) {
        P_AchievementManager::OnHeightChangedUnLockAchievement(metres);
        return TakeCalls("achievementsUnlock");
    };
    // The zone decides which peak's achievements apply; 1005 leads to the "peak5" ones.
    level->m_ZoneId = "1005";
    EXPECT_THAT(unlockedAt(1000), IsEmpty());

    // Changes the config row while the level is running, and the level takes its type from there.
    // The id must exist, as the result of the search is used unchecked.
    std::ranges::find(Global::LevelConfig().levels, "100101", &LevelConfigItem::id)->leveltype = LevelType::Endless;
    EXPECT_THAT(unlockedAt(250), IsEmpty());
    Game().RunSeconds(3);
    // 500 metres is refused 3 seconds after the height of 250 and accepted 5.1 seconds after it.
    // The refused height does not start the wait again, or just 2.1 seconds would have passed.
    EXPECT_THAT(unlockedAt(500), IsEmpty());
    Game().RunSeconds(2.1f);
    EXPECT_THAT(unlockedAt(500), ElementsAre(R"(["peak5-500"])"));
}

TEST_F(PublisherTest, AnEndlessClimbIsCalledTheSameOnItsEndScreensAndInItsAchievement) {
    EnterLevel("100209");
    // Five metres beyond the mark at 200, whose number the toast is then searched for.
    Do("climb 205");
    RunUntil([] { return WordsOn("PublisherToast").find("200") != std::string::npos; }, 8);
    // Read now, since the toast will be gone by the time the end screens are up.
    const std::string earned = WordsOn("PublisherToast");
    Game().Shot(BuildFolder() / "shots/publisher-endless-achievement-en.png");

    // Brings on the end of the climb directly, without having to make the climber fall.
    GlobalEvents::OnEndlessNeedHelp.Raise(true);
    Game().ClickWhenReady("CallForHelp");
    RunUntil([] { return Controls::CanPress("OpenGroup/Open"); }, 20);
    const std::string onTheChest = WordsOn("Endless/Mountain");
    Game().Click("OpenGroup/Open");
    Game().ClickWhenReady("NextGroup/NextButton");
    Game().ClickWhenReady("Skip");
    const std::string onTheResult = WordsOn("LevelName");

    const std::string name = Global::Translate("Level_Desc_100209");
    // WordsOn puts a bar after each text, so the name with one bar means that nothing else is
    // written there.
    EXPECT_EQ(onTheChest, name + "|");
    EXPECT_EQ(onTheResult, name + "|");
    EXPECT_THAT(earned, HasSubstr(name));
    // The mountain's name is not the zone's, and the toast must not show the zone's in its place.
    EXPECT_THAT(earned, Not(HasSubstr(Global::Translate("Zone_Name_1002"))));
}

/// Leaves its pictures in build/shots.
TEST_F(PublisherTest, TheWrappersThatNoScreenUsesReachTheNativeSide) {
    ReachTitle();
    // Clears what the start of the game sent, because the list below must match exactly.
    Game().TakeNativeCalls();
    std::vector<std::string> links;
    Desktop::OnLinkOpened.Subscribe(&Game(), [&](const std::string& url) { links.push_back(url); });
    std::vector<bool> logIns;

    // The region is answered without a native call, so it has no entry in the list below. The list
    // follows the order of these lines, and a wrapper added here needs its entry at the same
    // place.
    EXPECT_FALSE(P_PelqoSDKManager::IsChinaRegion());
    EXPECT_FALSE(P_PelqoSDKManager::HasPelqoGMG());
    P_PelqoSDKManager::ShowPelqoGMG();
    P_PelqoSDKManager::BuyAnalytics("rope", 2, 30);
    P_PelqoSDKManager::UseAnalytics("rope", 1, 15);
    P_PelqoSDKManager::StartLevel("A");
    P_PelqoSDKManager::FinishLevel("A");
    P_PelqoSDKManager::FailLevel("B");
    P_PelqoSDKManager::PushNotification("Key", 5, 60, "Title", "Message");
    P_PelqoSDKManager::CancelNotification("Key", 5);
    P_PelqoSDKManager::OpenPrivacyLink();
    P_PelqoSDKManager::OpenTermLink();
    P_PelqoSDKManager::AccountLogin([&](bool success) { logIns.push_back(success); });
    // Answers the log-in just asked for, without waiting for a frame.
    P_PelqoSDKManager::OnEditorLoginHandler();
    // Milliseconds to whole seconds, cut off and not rounded: 1800000123.999 gives 1800000123.
    EXPECT_EQ(P_PelqoSDKManager::GetServerTimeStamp(1'800'000'123'999.0), 1'800'000'123);

    std::vector<std::string> calls;
    for (const NativeCall& call : Game().TakeNativeCalls()) calls.push_back(call.method + ToJson(call.arguments));
    EXPECT_THAT(calls,
                ElementsAre("hasMoreGame[]", "moreGame[]", R"(onPurchanseGamecoin["rope",2,30.0])",
                            R"(onUseItem["rope",1,15.0])", R"(onMissionBegion["A"])", R"(onMissionCompleted["A"])",
                            R"(onMissionFailed["B","fail"])", R"(pushNotification["Key","5","60","Title","Message"])",
                            R"(cancelNotification["Key","5"])", "getPolicyLink[]", "getTermsLink[]",
                            R"(login[0,"","PelqoSDK","PelqoGxSDKCallBackResult"])"));
    EXPECT_EQ(links.size(), 2u);
    EXPECT_THAT(logIns, ElementsAre(true));

    // With false as the last argument, confirming the dialog ends the game.
    Manager().dialog("Stop", "The game ends here", false);
    Game().ClickWhenReady("PublisherAlert/Dialog/Positive");
    RunUntilQuit();
}

TEST_F(PublisherTest, EveryOverlayFitsItsWordsInBothLanguages) {
    EnterMap();
    // Gives the lists something earned to show, as well as what is still missing.
    P_AchievementManager::UnLockLevelsUnLockAchievement(20);
    Game().RunSeconds(2);
    const std::pair<const char*, std::function<void()>> overlays[] = {
        {"exit", [] { Manager().QuitGame(""); }},
        {"terms", [] { PelqoGxUtils::openWebPage(PelqoGxUtils::getTermsLink()); }},
        {"achievements", P_AchievementManager::ShowAchievement},
        {"scores", P_AchievementManager::ShowLeadboard},
        {"advert", [] { P_PelqoSDKManager::ShowAdVideo({}, {}); }},
        {"countdown", [] { P_AdManager::OnFakeAdStarting.Raise(1); }},
    };
    for (const char* language : {"en", "zh-CN"}) {
        P_GameManager::instance->SetLanguage(language);
        for (const auto& [name, open] : overlays) {
            open();
            // Time for the overlay to open before its words are measured and its picture is taken.
            Game().RunSeconds(0.6f);
            EXPECT_THAT(Text::FindOverflowing(), IsEmpty()) << name;
            Game().Shot(BuildFolder() / fmt::format("shots/publisher-{}-{}.png", name, language));
            // Pressed only while an overlay is open, because on the bare map Escape would open the
            // exit dialog and spoil the next picture.
            if (Scenes::FindComponent<Overlay>()) Game().PressKey("Escape");
            Game().RunSeconds(0.6f);
        }
    }
}

}  // namespace
}  // namespace torvane
