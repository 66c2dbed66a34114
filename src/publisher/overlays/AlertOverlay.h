#pragma once

#include "publisher/overlays/Overlay.h"

namespace torvane {

class Text;

/// A message with up to three buttons. Its choice is the button's number.
class AlertOverlay final : public Overlay {
public:
    static constexpr int kPositive = 1;
    static constexpr int kNegative = 2;

    /// A title or a button that is blank is left out, but there is always a positive button.
    struct Words {
        std::string title;
        std::string message;
        std::string positive;
        std::string negative;
        std::string neutral;
    };

    static void Describe(Type<AlertOverlay>& type);

    void Show(const Words& words);

private:
    Ref<Text> m_Title;
    Ref<Text> m_Message;
    Ref<Node> m_Positive;
    Ref<Node> m_Negative;
    Ref<Node> m_Neutral;
};

}  // namespace torvane
