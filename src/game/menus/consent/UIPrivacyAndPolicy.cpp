/*
 * Turns two button clicks into web pages, asking for the address at each click instead of keeping
 * one.
 */
#include "game/menus/consent/UIPrivacyAndPolicy.h"

#include "game/services/sdk/PelqoGxUtils.h"

namespace torvane {

REGISTER_COMPONENT(UIPrivacyAndPolicy);

void UIPrivacyAndPolicy::Describe(Type<UIPrivacyAndPolicy>& type) {
    type.Extends<UIGroup>();
    type.Operation("OnPrivacyClicked", &UIPrivacyAndPolicy::OnPrivacyClicked);
    type.Operation("OnPolicyClicked", &UIPrivacyAndPolicy::OnPolicyClicked);
}

// The names cross over: getPolicyLink belongs to this handler, and OnPolicyClicked uses the terms
// link.
void UIPrivacyAndPolicy::OnPrivacyClicked() {
    PelqoGxUtils::openWebPage(PelqoGxUtils::getPolicyLink());
}

void UIPrivacyAndPolicy::OnPolicyClicked() {
    PelqoGxUtils::openWebPage(PelqoGxUtils::getTermsLink());
}

}  // namespace torvane
