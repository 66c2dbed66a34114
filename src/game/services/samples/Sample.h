#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class InputField;
class Text;
enum class PelqoGxEventAction;

namespace Pelqo::AntiAddiction {

/// A screen for trying the play-time service by hand.
class Sample final : public Component {
public:
    static void Describe(Type<Sample>& type);

private:
    void OnCreate() override;

    // The buttons
    void OnInitClick();
    void OnCertificationClick();
    void Online();
    void Offline();

    void OnCertified(PelqoGxEventAction action);

    std::vector<Ref<InputField>> m_AmountInputs;
    Ref<InputField> m_AccountInput;
    Ref<Node> m_StartButton;
    Ref<Text> m_GuestText;
    bool m_IsReady = false;
};

}  // namespace Pelqo::AntiAddiction
}  // namespace torvane
