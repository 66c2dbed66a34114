/*
 * Turns play-time protection answers into typed calls on the delegate's static slots. PelqoGxSDK's
 * Dispatch passes in each answer it handles; the result type selects the slot, and the fields come
 * from the answer's "data" entry. The return value tells Dispatch whether the type belonged here.
 */
#include "game/services/sdk/PelqoGxImpubicProtectDelegate.h"

#include "engine/base/Log.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane {
namespace {

// These numbers arrive as the answer's result type. They don't overlap with the account types 3001
// to 3004, so no answer is taken by both decoders.
constexpr int kIdentifyUser = 9001;
constexpr int kTimeConsumed = 9002;
constexpr int kTimeOver = 9003;
constexpr int kRemainingTime = 9005;
constexpr int kConfiguration = 9007;
constexpr int kSystemCreated = 9008;
constexpr int kRemainingTimeTip = 9009;

}  // namespace

bool PelqoGxImpubicProtectDelegate::Callback(int resultType, int code, Text error, const Value& answer) {
    using namespace Sdk;
    const Value& data = answer["data"];
    switch (resultType) {
        case kIdentifyUser:
            // Both casts are unchecked and rely on the order of the enums: type 2 with level 1
            // arrives as RealName and ResumeGame.
            Notify(s_OnIdentifyUser, code, static_cast<Indentify>(ReadInt(data["type"])),
                   static_cast<VerifiedStatus>(ReadInt(data["level"])), ReadInt(data["age"]));
            return true;
        case kTimeConsumed:
            Notify(s_OnTimeConsumed, ReadInt(data["played_time"]), ReadInt(data["remaining_time"]));
            return true;
        case kTimeOver: Notify(s_OnTimeOver, code, error, ReadInt(data["played_time"])); return true;
        case kRemainingTime: Notify(s_OnRemainingTime, code, error, ReadInt(data["remaining_time"])); return true;
        // The handler receives the map by reference, so it must copy what it wants to keep after
        // the call.
        case kConfiguration: Notify(s_OnConfiguration, data.AsMap()); return true;
        case kSystemCreated: Notify(s_OnSystemCreated, code, error); return true;
        case kRemainingTimeTip:
            Log::Info("===========PelqoGxSDK_ResulType_REMAIN_TIME_TIPS==========");
            Notify(s_OnRemainingTimeTip, data["title"].ToText(), data["content"].ToText());
            return true;
        default: return false;
    }
}

}  // namespace torvane
