#include "play/Heckler.h"

#include "publisher/StandIn.h"

namespace torvane {
namespace {

using enum BadAnswer;

/// A method that the stand-in answers, and whether it answers by message.
struct Method {
    std::string_view name;
    /// For one that answers by message: where its answer goes. Null for one that returns its answer.
    const char* bridge = nullptr;
};

constexpr char kMain[] = "main";
constexpr char kAdverts[] = "adverts";
constexpr char kPlayTime[] = "play-time";
constexpr char kDialog[] = "dialog";

constexpr Method kMethods[] = {
    {"getDeviceId"},
    {"getTalkingDataDeviceId"},
    {"getVersion"},
    {"getTermsLink"},
    {"getPolicyLink"},
    {"hasMoreGame"},
    {"openWebPage"},
    {"openReviewPage"},
    {"showAlert", kDialog},
    {"exit", kDialog},
    {"queryUserAgreementHasUpdate", kMain},
    {"showUserPrivateInfoUI", kMain},
    {"login", kMain},
    {"changeAccount", kMain},
    {"logout", kMain},
    {"isLogin"},
    {"saveToCloud"},
    {"loadToCloud", kMain},
    {"achievementsUnlock"},
    {"achievementsOpen"},
    {"updateScore"},
    {"leaderboardsOpen"},
    {"isCaptureSupported"},
    {"videoIsReady"},
    {"interstitialIsReady"},
    {"showVideo", kAdverts},
    {"showInterstitial", kAdverts},
    {"init", kPlayTime},
    {"verifyCertificationInfo", kPlayTime},
    {"online", kPlayTime},
    {"offline", kPlayTime},
    {"isGuestUser"},
    {"getStringParams"},
    {"share", kMain},
    {"pushNotification"},
    {"cancelNotification"},
    {"sendEvent"},
    {"isAuthenticated"},
    {"userName"},
    {"reportScore"},
    {"loadScores"},
    {"loadFriends"},
};

/// A well-formed answer, but to some other request than this one. A dialog's has no code, which would say yes.
Value AnswerOfAnotherKind(const Method& method) {
    constexpr int kLogin = 3001;
    constexpr int kInterstitial = 1002;
    constexpr int kVideo = 1003;
    constexpr int kSucceeded = 1;
    if (method.bridge == kDialog) return Value::Map{{"resulType", kLogin}};
    const int type = method.bridge == kAdverts    ? (method.name == "showVideo" ? kInterstitial : kVideo)
                     : method.bridge == kPlayTime ? kLogin
                                                  : kVideo;
    return Value::Map{{"resulType", type}, {"code", kSucceeded}};
}

/// Of a method that returns its answer, no two say the same: a device id that matched the list of developers' devices
/// would open the developer's tools, and those may take a player anywhere.
Value Say(const Method& method, BadAnswer kind) {
    const bool sendsMessage = method.bridge != nullptr;
    switch (kind) {
        case Text: return fmt::format("nonsense from {}", method.name);
        // A message that says null; a returned null is what a phone without the SDK gives.
        case Null: return sendsMessage ? Value("null") : Value();
        case Empty: return sendsMessage ? Value(Value::Map{}) : Value("");
        // An object, where a text or a flag is to be returned.
        case WrongKind: return sendsMessage ? AnswerOfAnotherKind(method) : Value(Value::Map{{"from", method.name}});
    }
    return {};
}

}  // namespace

Heckler::Heckler(Playtest& game, uint64_t seed, float share) : m_Game(game), m_Random(seed), m_Share(share) {
    NativeBridge::OnCall.Subscribe(this, &Heckler::Heckle);
}

void Heckler::Heckle(const NativeCall& call) {
    const auto method = std::ranges::find(kMethods, call.method, &Method::name);
    if (method == std::end(kMethods) || m_Random.Fraction() >= m_Share) return;
    const BadAnswer kind = m_Random.Pick(EnumValues<BadAnswer>());
    // The bridge tells the stand-in of the call before it answers, so this answers the call itself.
    m_Game.Publisher().SetAnswers(call.method, Value::List{Say(*method, kind)});
    ++m_Said[kind];
}

}  // namespace torvane
