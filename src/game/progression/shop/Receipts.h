#pragma once

#include <functional>
#include <string_view>

namespace torvane {

struct ShopBundleConfigItem;

/// The messages that tell the player what they have just been given.
namespace Receipts {

void ShowItem(std::string_view nameTerm, int count);
/// Names the bundle, with the count of its first line.
void ShowBundle(const ShopBundleConfigItem& bundle);
void ShowGiftPack(const ShopBundleConfigItem& pack, std::function<void()> onDismissed);
void ShowCompensation(int ownedItems);

}  // namespace Receipts

}  // namespace torvane
