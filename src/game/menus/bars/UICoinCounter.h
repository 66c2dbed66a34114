#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Text;

/// A number that counts up to its target, in about a second and a half at most.
class UICoinCounter final : public Component {
public:
    static void Describe(Type<UICoinCounter>& type);

    void Init() {}
    void Add(int count);
    /// Starts over from nothing, whatever it is given. The text changes with the next count.
    void Set(int count);
    void StartCounting();
    void StopCounting();

    bool Active() const { return GetNode().IsActiveSelf(); }
    void SetActive(bool active) { GetNode().SetActive(active); }
    std::string CoinText() const;
    void SetCoinText(std::string text);

private:
    void OnCreate() override { SetCoinText("0"); }
    Sequence CR_Count();

    Ref<Text> m_coinText;
    int m_count = 0;
    int m_curCount = 0;
    bool m_animRunning = false;
};

}  // namespace torvane
