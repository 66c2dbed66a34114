/*
 * Reads the SDK's property list into plain lists and maps, and writes changed values back into it.
 * The constructor copies the values out and frees the parsed tree, so each save parses the file
 * afresh, changes the nodes it finds and writes the whole tree out. The tables kKeys and kGroups
 * steer both directions. UpdateSettings works in memory alone, so a caller must save afterwards to
 * keep the result.
 */
#include "game/services/authoring/EditorSettings.h"

#include <plist/plist.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace torvane::PelqoEng {
namespace {

using SettingsConstants::SettingType;
using Document = std::unique_ptr<void, decltype(&plist_free)>;

constexpr char kConfigPath[] = "PelqoSDK/Internal/config.plist";

struct Key {
    const char* name;
    /// Whether saving writes it back.
    bool isSaved = true;
};

// Each name is both the entry under KeyConfig in the file and the key in a KeyItem. One marked
// false is loaded, but saving leaves the file's value as it was.
constexpr Key kKeys[] = {
    {"AppKey"},
    {"RegionCode"},
    {"SdkVersion"},
    {"WechatAppId"},
    {"WechatUniversalLink"},
    {"SinaAppId"},
    {"SinaSecret"},
    {"SinaCallbackUrl"},
    {"SinaUniversalLink"},
    {"QQAppId"},
    {"QQUniversalLink"},
    {"TwitterConsumerKey"},
    {"TwitterConsumerSecret"},
    {"ApplovinSdkKey"},
    {"GADApplicationIdentifier"},
    {"FacebookAppId"},
    {"AdTrackingAppId"},
    {"UmengAnalytics"},
    {"TalkingDataAppId"},
    {"GameAnalyticsGameKey"},
    {"GameAnalyticsGameSecret"},
    {"AppsFlyerDevKey"},
    {"AppleAppId"},
    {"SwrveAppId", false},
    {"SwrveApiKey", false},
    {"SoomlaAppKey", false},
    {"ThinkingAppId"},
    {"ThinkingServerUrl"},
};

// EnumName of the first half is the group's name in the file, so renaming an enumerator changes
// what is found. A group left out here is not loaded, carried over or saved by
// SaveAllSettingItems.
constexpr std::pair<SettingType, EditorSettings::Items EditorSettings::*> kGroups[] = {
    {SettingType::Basic, &EditorSettings::configBasic},
    {SettingType::Analytics, &EditorSettings::configAnalytics},
    {SettingType::Soomla, &EditorSettings::configSoomla},
    {SettingType::Pq1Advert, &EditorSettings::configPq1Advert},
    {SettingType::Admob, &EditorSettings::configAdmob},
    {SettingType::IronSource, &EditorSettings::configIronSource},
    {SettingType::Mopub, &EditorSettings::configMopub},
    {SettingType::ApplovinMax, &EditorSettings::configApplovinMax},
    {SettingType::Topon, &EditorSettings::configTopon},
};

// Reading. A node that is missing or of another kind gives null, zero or nothing.

plist_t Member(plist_t dictionary, const char* key) {
    // The node still belongs to the tree, so it must not be freed or outlive the document. The
    // type check fails on null too, which lets lookups be chained without testing each step.
    return PLIST_IS_DICT(dictionary) ? plist_dict_get_item(dictionary, key) : nullptr;
}

std::vector<plist_t> Elements(plist_t array) {
    std::vector<plist_t> elements(PLIST_IS_ARRAY(array) ? plist_array_get_size(array) : 0);
    for (uint32_t i = 0; i < elements.size(); ++i) elements[i] = plist_array_get_item(array, i);
    return elements;
}

std::string TextOf(plist_t node) {
    return PLIST_IS_STRING(node) ? plist_get_string_ptr(node, nullptr) : "";
}

int64_t NumberOf(plist_t node) {
    uint64_t number = 0;
    if (PLIST_IS_UINT(node)) plist_get_uint_val(node, &number);
    // Saving casts the other way: an Index of -1 is stored as 2^64 - 1 and comes back here as -1.
    return static_cast<int64_t>(number);
}

bool FlagOf(plist_t node) {
    return PLIST_IS_BOOLEAN(node) && plist_bool_val_is_true(node);
}

// A group may be spread over several dictionaries in the SettingItems array: two of them with 2
// and 1 entries give 3 nodes, in file order. They are the tree's own nodes, so WriteItem edits the
// document through them.
std::vector<plist_t> ItemsOf(plist_t root, const std::string& groupName) {
    std::vector<plist_t> items;
    for (plist_t holder : Elements(Member(root, "SettingItems")))
        std::ranges::copy(Elements(Member(holder, groupName.c_str())), std::back_inserter(items));
    return items;
}

SettingItem ReadItem(plist_t item) {
    return {TextOf(Member(item, "Name")), NumberOf(Member(item, "Index")), TextOf(Member(item, "Url")),
            FlagOf(Member(item, "Enable")), FlagOf(Member(item, "Selected"))};
}

Document Open(const std::filesystem::path& file) {
    const std::string bytes = Files::Read(file).value_or("");
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    Document document(root, plist_free);
    if (!PLIST_IS_DICT(root)) {
        Log::Error("{} is not a property list with a dictionary at its root", file.string());
        // Frees a root of another kind, such as an array, so that a null document covers this case
        // as well as an unreadable file.
        document.reset();
    }
    return document;
}

// Writing

/// Takes the value over, and drops it unless the dictionary has that key already.
void Overwrite(plist_t dictionary, const char* key, plist_t value) {
    Member(dictionary, key) ? plist_dict_set_item(dictionary, key, value) : plist_free(value);
}

void WriteItem(plist_t root, const std::string& groupName, const SettingItem& item) {
    for (plist_t stored : ItemsOf(root, groupName)) {
        // Name is the match, and the loop goes on after a hit, so each entry of that name gets the
        // values. An item the group lacks is not added.
        if (TextOf(Member(stored, "Name")) != item.Name) continue;
        Overwrite(stored, "Index", plist_new_uint(static_cast<uint64_t>(item.Index)));
        Overwrite(stored, "Url", plist_new_string(item.Url.c_str()));
        Overwrite(stored, "Enable", plist_new_bool(item.Enable));
        Overwrite(stored, "Selected", plist_new_bool(item.Selected));
    }
}

void Edit(const std::filesystem::path& file, const std::function<void(plist_t root)>& change) {
    const Document document = Open(file);
    if (!document) return;
    change(document.get());

    char* bytes = nullptr;
    uint32_t size = 0;
    plist_to_bin(document.get(), &bytes, &size);
    const std::unique_ptr<char, decltype(&plist_to_bin_free)> owner(bytes, plist_to_bin_free);
    if (const std::error_code error = Files::Write(file, {bytes, size}))
        Log::Error("Cannot write {}: {}", file.string(), error.message());
}

void PassOnSelection(EditorSettings::Items& current, const EditorSettings::Items& old) {
    for (const SettingItem& before : old) {
        for (SettingItem& item : current) {
            // Index ties the two versions together, not Name. If old has Index 3 selected, an
            // enabled item 3 becomes selected, while a disabled one, or one whose Index old lacks,
            // keeps its own choice.
            if (item.Enable && item.Index == before.Index) item.Selected = before.Selected;
        }
    }
}

/// The application key and the region come with each version of the SDK.
void PassOnKeys(KeyItem& current, const KeyItem& old) {
    for (const auto& [name, value] : old) {
        if (!value.empty() && name != "AppKey" && name != "RegionCode") current[name] = value;
    }
}

}  // namespace

EditorSettings::EditorSettings(const std::filesystem::path& assetFolder) : m_File(assetFolder / kConfigPath) {
    const Document document = Open(m_File);
    // Without a document the lookups give nothing: the lists and configKey stay empty, and
    // sdkVersion keeps its earlier value.
    for (const auto& [group, items] : kGroups)
        std::ranges::transform(ItemsOf(document.get(), EnumName(group)), std::back_inserter(this->*items), ReadItem);

    plist_t stored = Member(document.get(), "KeyConfig");
    if (!stored) return;
    KeyItem& keys = configKey.emplace_back();
    // Every known key gets an entry, with empty text if the file lacks it. Saving such an entry
    // adds nothing, because Overwrite drops values for absent keys.
    for (const Key& key : kKeys) keys[key.name] = TextOf(Member(stored, key.name));
    sdkVersion = keys["SdkVersion"];
}

void EditorSettings::UpdateSettings(EditorSettings* current, const EditorSettings* old) {
    if (!current || !old) return;
    current->debugEnabled = old->debugEnabled;
    current->pelqoAdTrackingEnabled = old->pelqoAdTrackingEnabled;
    current->applovinEnabled = old->applovinEnabled;
    current->admobEnabled = old->admobEnabled;
    for (const auto& [group, items] : kGroups) PassOnSelection(current->*items, old->*items);
    if (current->configKey.empty()) return;
    // All of old's maps go into the last current one, and a later map wins. The check above is
    // needed because back() on an empty vector is undefined.
    for (const KeyItem& keys : old->configKey) PassOnKeys(current->configKey.back(), keys);
}

bool EditorSettings::CheckEnable(const Items& items) {
    return std::ranges::any_of(items, &SettingItem::Enable);
}

bool EditorSettings::CheckEnableAndSelected(const Items& items) {
    return std::ranges::any_of(items, [](const SettingItem& item) { return item.Enable && item.Selected; });
}

void EditorSettings::SaveAllKeyItem() const {
    // Each map costs a full read and write of the file, and a later one wins where both hold a
    // key.
    for (const KeyItem& keys : configKey) SaveKeyItem(keys);
}

void EditorSettings::SaveKeyItem(const KeyItem& keys) const {
    Edit(m_File, [&](plist_t root) {
        for (const Key& key : kKeys) {
            if (const std::string* value = keys.Find(key.name); value && key.isSaved)
                Overwrite(Member(root, "KeyConfig"), key.name, plist_new_string(value->c_str()));
        }
    });
}

void EditorSettings::SaveAllSettingItems() const {
    // One Edit surrounds both loops, so the file is parsed and written once for all groups.
    Edit(m_File, [this](plist_t root) {
        for (const auto& [group, items] : kGroups) {
            for (const SettingItem& item : this->*items) WriteItem(root, EnumName(group), item);
        }
    });
}

void EditorSettings::SaveSettingItems(const std::string& groupName, const SettingItem& item) const {
    // The group must be spelt as in the file; for an unknown one no entry changes, though the file
    // is still rewritten.
    Edit(m_File, [&](plist_t root) { WriteItem(root, groupName, item); });
}

}  // namespace torvane::PelqoEng
