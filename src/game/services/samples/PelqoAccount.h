#pragma once

#include "engine/scene/Component.h"
#include "game/services/sdk/PelqoGxAccount.h"

namespace torvane {

class InputField;

namespace PelqoDemo {

/// The scene that the samples go back to.
inline constexpr char kSceneName[] = "PelqoDemo";

/// The samples keep no room for a notch on any model.
inline bool isiPhoneX() {
    return false;
}

}  // namespace PelqoDemo

/// A screen for trying the SDK's account by hand.
class PelqoAccount final : public Component {
public:
    static void Describe(Type<PelqoAccount>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void RegisterHandlers();
    void AddButtons();
    void AddButton(const std::string& label, std::function<void()> action);
    void OnUser(std::string_view request, AccountEvent event, const std::optional<PelqoGxUser>& user);

    Ref<InputField> m_LoginExtra;
    Ref<Node> m_Buttons;
    Ref<Node> m_ButtonTemplate;
    std::optional<PelqoGxUser> m_User;
};

}  // namespace torvane
