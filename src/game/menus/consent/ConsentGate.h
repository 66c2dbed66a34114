#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class UIConsentScreen;

/// Puts the consent screen into the main menu, but only while consent is still needed.
class ConsentGate final : public Component {
public:
    static void Describe(Type<ConsentGate>& type);

private:
    void OnStart() override;

    Ref<UIConsentScreen> m_ScreenTemplate;
};

}  // namespace torvane
