#pragma once

namespace torvane {

struct ShopBundleConfigItem;

/// How the contents of a bundle reach the player.
namespace BundleGrant {

/// What a helicopter or a skin is worth to a player who has it already.
inline constexpr int kCoinsPerOwnedItem = 15000;

/// Helicopters and skins are only recorded: their rows follow when the shop is next built.
void Plain(const ShopBundleConfigItem& bundle);
/// Pays coins for each helicopter and skin that the player owns already.
void WithCompensation(const ShopBundleConfigItem& bundle);
int CountOwnedItems(const ShopBundleConfigItem& bundle);

}  // namespace BundleGrant

}  // namespace torvane
