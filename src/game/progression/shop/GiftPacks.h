#pragma once

#include <string>
#include <vector>

namespace torvane {

struct ShopBundleConfigItem;

/// Which gift packs have been taken. That is kept on the device, apart from the saved game.
namespace GiftPacks {

inline constexpr char CONST_ANDROID_GIFT[] = "android_gift";

std::vector<std::string> TakenIds();
void MarkTaken(const ShopBundleConfigItem& pack);
/// Brings each pack's `purchased` up to date.
void RefreshRows();

}  // namespace GiftPacks

}  // namespace torvane
