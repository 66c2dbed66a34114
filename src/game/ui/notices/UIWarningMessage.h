#pragma once

#include "engine/base/Event.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Text;

/// Says why an advert did not play. Its button is bound to hide it as well.
class UIWarningMessage final : public UIGroup {
public:
    using UIWarningMessageAction = Event<>;

    static void Describe(Type<UIWarningMessage>& type);

    static inline UIWarningMessageAction OnWarningMessageDismissed;

    void Button_DismissWarningMessage();

private:
    void OnCreate() override;
    void Show(const std::string& text);

    Ref<Text> m_Text_WarningMessage;
};

}  // namespace torvane
