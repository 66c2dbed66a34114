#pragma once

#include "game/progression/shop/entries/UIBundleEntry.h"

namespace torvane {

/// The shop's entry for a package of coins.
class UICurrencyPackageEntry final : public UIBundleEntry {
public:
    static void Describe(Type<UICurrencyPackageEntry>& type);

private:
    void ShowBundle() override;
    void Grant() override;
    void PurchaseCallBack(bool success) override;

    Ref<Text> m_TextConsumableNumCoinsAwarded;
    Ref<Text> m_TextConsumableNumCoinsDescription;
    int m_CoinsAwarded = 0;
};

}  // namespace torvane
