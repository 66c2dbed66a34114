/*
 * Builds the translated texts of the purchase messages and shows them in a message box, whose
 * button can carry a follow-up step.
 */
#include "game/progression/shop/Receipts.h"

#include "engine/base/Strings.h"
#include "engine/platform/Localization.h"
#include "game/core/Global.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/progression/shop/BundleGrant.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"

namespace torvane {
namespace {

void Show(std::string message, std::function<void()> onDismissed = {}) {
    // The box has no close control, so the follow-up hangs on button1.
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .message = std::move(message), .showClose = false, .button1Callback = std::move(onDismissed)});
}

}  // namespace

// The count is used twice: to choose the plural form and to fill in the text.
void Receipts::ShowItem(std::string_view nameTerm, int count) {
    // A climber or a helicopter, of which there is only ever one, goes without a count where the language allows.
    Show(FormatText(Localization::TranslatePlural("PurchaseItemSuccess", count), Global::Translate(nameTerm), count));
}

void Receipts::ShowBundle(const ShopBundleConfigItem& bundle) {
    ShowItem(bundle.name_key, bundle.FirstCount());
}

void Receipts::ShowGiftPack(const ShopBundleConfigItem& pack, std::function<void()> onDismissed) {
    Show(FormatText(Global::Translate("Shop/GiftPackTaken"), Global::Translate(pack.desc_key)), std::move(onDismissed));
}

void Receipts::ShowCompensation(int ownedItems) {
    // Uses the same rate as BundleGrant, so the two agree: 2 owned items read as 30000 coins.
    Show(FormatText(Global::Translate("Shop/AlreadyOwned"), ownedItems * BundleGrant::kCoinsPerOwnedItem));
}

}  // namespace torvane
