#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/platform/NativeBridge.h"
#include "playtest/Playtest.h"

namespace torvane {

/// What is said in place of the publisher's own answer.
enum class BadAnswer { Text, Null, Empty, WrongKind };
ENUM_NAMES(BadAnswer, Text, Null, Empty, WrongKind)

/// Puts bad answers in the publisher's mouth: to a share of the calls of every method that the stand-in answers, it
/// says nonsense, null, something empty or an answer of the wrong kind in place of what it would have said. It never
/// leaves a call unanswered, and stops when it goes.
class Heckler final : public Object {
public:
    Heckler(Playtest& game, uint64_t seed, float share);

    /// How many of each kind it has said.
    const std::map<BadAnswer, int>& Said() const { return m_Said; }

private:
    void Heckle(const NativeCall& call);

    Playtest& m_Game;
    RandomStream m_Random;
    float m_Share;
    std::map<BadAnswer, int> m_Said;
};

}  // namespace torvane
