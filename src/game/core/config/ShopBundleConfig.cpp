/*
 * Selects the shop's bundles by the first character of their id and by the saved status of the
 * level they depend on. The list queries share two predicates, OfKind and JustReached, and keep
 * table order. They return pointers into the bundles vector, so a change made through one changes
 * the table, and growing the vector invalidates them. Those that look at a level read
 * Global::GameData(), which must exist by then.
 */
#include "game/core/config/ShopBundleConfig.h"

#include "engine/render/Texture.h"
#include "game/core/Global.h"
#include "game/core/config/ItemConfig.h"
#include "game/core/config/Rows.h"
#include "game/core/save/GameData.h"
#include "game/tutorial/TutorialManager.h"

namespace torvane {
namespace {

// These are characters, not numbers, because they are compared with the start of the id.
constexpr char kCoinPackage = '1';
constexpr char kGadgetsForMoney = '2';
constexpr char kGiftPack = '3';
constexpr char kGadgetsForCoins = '4';

// Only the first character counts, so "3" and "312" are both gift packs. An empty id is of no
// kind. The kind is captured by value because the test outlives this call.
auto OfKind(char kind) {
    return [kind](const ShopBundleConfigItem& bundle) { return bundle.id.starts_with(kind); };
}

// False for a level that the save does not hold. The status must match exactly: a Completed level
// does not pass a test for Playable.
bool IsUnlockLevel(const ShopBundleConfigItem& bundle, LevelStatus status) {
    const auto* level = Global::GameData()->m_LevelDataDict.Find(bundle.product_unlockLevel);
    return level && (*level)->m_Status == status;
}

// A bundle tied to a level passes only while that level is Playable and drops out again once it is
// Completed. A bundle without a level passes as long as its kind matches.
auto JustReached(char kind) {
    return [kind](const ShopBundleConfigItem& bundle) {
        return bundle.id.starts_with(kind) &&
               (bundle.product_unlockLevel.empty() || IsUnlockLevel(bundle, LevelStatus::Playable));
    };
}

}  // namespace

void ShopBundleContentItem::Describe(Type<ShopBundleContentItem>& type) {
    type.Required("id", &ShopBundleContentItem::id).Names("item");
    type.Required("type", &ShopBundleContentItem::type);
    type.Required("count", &ShopBundleContentItem::count);
}

// "100_250" becomes id "100" with count 250. The type is not in the text and is looked up from the
// id. Text that cannot be parsed gives nothing.
std::optional<ShopBundleContentItem> ShopBundleContentItem::CreateFromRawString(std::string_view raw) {
    const std::optional<ItemAmount> item = ItemAmount::Parse(raw);
    if (!item) return std::nullopt;
    return ShopBundleContentItem{item->id, Global::GetItemType(item->id), item->amount};
}

void ShopBundleConfigItem::Describe(Type<ShopBundleConfigItem>& type) {
    type.Required("id", &ShopBundleConfigItem::id);
    type.Required("contents", &ShopBundleConfigItem::contents);
    type.Field("name_key", &ShopBundleConfigItem::name_key).Names("term");
    type.Field("desc_key", &ShopBundleConfigItem::desc_key).Names("term");
    type.Field("discount", &ShopBundleConfigItem::discount);
    type.Field("product_id", &ShopBundleConfigItem::product_id);
    type.Field("product_unlockLevel", &ShopBundleConfigItem::product_unlockLevel).Names("level");
    type.Field("product_price", &ShopBundleConfigItem::product_price);
    type.Field("iconPath", &ShopBundleConfigItem::iconPath).Names("pictures");
    type.State("purchased", &ShopBundleConfigItem::purchased);
    type.Field("cost", &ShopBundleConfigItem::cost);
    type.Field("detailPath", &ShopBundleConfigItem::detailPath).Names("pictures");
}

// The cached icon is mutable, so this works on a const row.
std::shared_ptr<Texture> ShopBundleConfigItem::IconSprite() const {
    return LoadOnce(icon, iconPath);
}

void ShopBundleConfig::Describe(Type<ShopBundleConfig>& type) {
    type.Field("bundles", &ShopBundleConfig::bundles);
}

ShopBundleConfigItem* ShopBundleConfig::FindBundle(std::string_view id) {
    return FindRow(bundles, &ShopBundleConfigItem::id, id);
}

ShopBundleConfigItem* ShopBundleConfig::FindBundleByProductId(std::string_view id) {
    Log::Info("Equals id{}", id);
    // Does what FindRow would, but logs each product id up to the match, so the last one logged is
    // the bundle that was found.
    for (ShopBundleConfigItem& bundle : bundles) {
        Log::Info("product_id:{}", bundle.product_id);
        if (bundle.product_id == id) return &bundle;
    }
    return nullptr;
}

ShopBundleConfig::Bundles ShopBundleConfig::GetCoinBundle() {
    return SelectRows(bundles, OfKind(kCoinPackage));
}

ShopBundleConfig::Bundles ShopBundleConfig::GetGadgetBundle() {
    return SelectRows(bundles, [](const ShopBundleConfigItem& bundle) {
        return bundle.id.starts_with(kGadgetsForMoney) || bundle.id.starts_with(kGadgetsForCoins);
    });
}

ShopBundleConfig::Bundles ShopBundleConfig::GetGiftBundle() {
    return SelectRows(bundles, OfKind(kGiftPack));
}

// Covers kind 2 alone, while GetGadgetBundle also returns kind 4, the gadgets for coins.
ShopBundleConfig::Bundles ShopBundleConfig::GetUpdateGadgetBundle() {
    return SelectRows(bundles, JustReached(kGadgetsForMoney));
}

ShopBundleConfig::Bundles ShopBundleConfig::GetUpdateGiftBundle() {
    return SelectRows(bundles, JustReached(kGiftPack));
}

// An unknown id counts as visible, like a bundle without a level. For the rest, finishing all
// tutorials is enough, whatever the state of the level.
bool ShopBundleConfig::GetVisibleBundleByID(std::string_view id) {
    const ShopBundleConfigItem* bundle = FindBundle(id);
    if (!bundle || bundle->product_unlockLevel.empty()) return true;
    return TutorialManager::IsAllCompleted() || IsUnlockLevel(*bundle, LevelStatus::Completed);
}

}  // namespace torvane
