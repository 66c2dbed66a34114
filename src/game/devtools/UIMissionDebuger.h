#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Button;
class InputField;
class Text;

/// A small form of the debug menu that puts the mission of a given id at the head of the player's missions.
class UIMissionDebuger final : public Component {
public:
    static void Describe(Type<UIMissionDebuger>& type);

    void OnClickSetButton();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<InputField> m_idInput;
    Ref<Button> m_setButton;
    Ref<Text> m_resultText;
};

}  // namespace torvane
