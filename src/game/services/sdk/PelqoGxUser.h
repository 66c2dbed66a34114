#pragma once

#include "engine/base/Value.h"

namespace torvane {

enum class SubmitType { enterServer, levelUp, createRole, exitServer };

/// The record of an account's user.
struct PelqoGxUser {
    using Text = std::optional<std::string>;

    static constexpr int CONST_GENDER_MALE = 0;
    static constexpr int CONST_GENDER_FEMALE = 1;

    /// Nothing unless the answer has a "data" map.
    static std::optional<PelqoGxUser> FromAnswer(const Value& answer);
    /// This holds the token: it is for the SDK, never for the log.
    std::string toJson() const;
    std::string ToLogText() const;

    Text playerId;
    Text userId;
    Text nickName;
    int level = 0;
    int age = 0;
    int gender = 0;
    Text gameServerId;
    Text thirdpartyUid;
    Text thirdpartyToken;
    int thirdpartyChannel = 0;
    int partyid = 0;
    Text partyname;
    int partyroleid = 0;
    Text partyrolename;
    int power = 0;
    SubmitType type = SubmitType::enterServer;
    int64_t roleCTime = 0;
};

}  // namespace torvane
