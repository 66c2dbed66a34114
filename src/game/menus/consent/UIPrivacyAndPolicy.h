#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

/// The links to the publisher's privacy policy and terms.
class UIPrivacyAndPolicy final : public UIGroup {
public:
    static void Describe(Type<UIPrivacyAndPolicy>& type);

    void OnPrivacyClicked();
    /// Opens the terms.
    void OnPolicyClicked();
};

}  // namespace torvane
