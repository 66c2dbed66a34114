/*
 * Offers helpers for scenes, levels, random numbers and stored preferences. LoadNewScene notes the
 * scene being left, and the two questions about earlier scenes read that note, so they know
 * nothing of a scene loaded by another route. The level lookups build on each other, from the
 * scene's name to an id to its configuration. The note and the seed index last for the whole run.
 */
#include "game/core/util/Util.h"

#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/config/Rows.h"
#include "game/core/level/LevelManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane::Util {
namespace {

constexpr std::array m_RandomSeeds{10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
                                   110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
size_t m_CurrentSeedIndex = 0;
std::string m_LastLevelLoaded = Constants::m_NoPreviouslyLoadedScene;

template <class T>
void CreatePrefIfMissing(std::string_view key, T value, void (*store)(std::string_view, T)) {
    if (Preferences::HasKey(key)) return;
    Log::Warning("Trying to get key {} from player prefs but doesn't exist. Creating new entry with val: {}", key,
                 value);
    store(key, value);
}

}  // namespace

std::string GetCurrentSceneNameKey() {
    return Scenes::Current().Name();
}

std::string GetCurrentSceneId() {
    // An id that is already set wins over the scene's name. A scene that matches no level gives an
    // empty id.
    if (!LevelManager::CurrentLevelId.empty()) return LevelManager::CurrentLevelId;
    const LevelConfigItem* level =
        FindRow(Global::LevelConfig().levels, &LevelConfigItem::name, GetCurrentSceneNameKey());
    return level ? level->id : "";
}

// Callers must allow for null, which the start scene gives.
const LevelConfigItem* GetCurrentLevelConfigItem() {
    if (UIRoot::IsInStartScene()) return nullptr;
    return Global::LevelConfig().GetLevelById(GetCurrentSceneId());
}

std::optional<SceneLoad> LoadNewScene(std::string_view sceneName, bool additive, bool asyncLoad) {
    // Noted before loading starts, while the current scene is still the one being left. Additive
    // loads are noted too.
    m_LastLevelLoaded = GetCurrentSceneNameKey();
    const LoadMode mode = additive ? LoadMode::Additive : LoadMode::Single;
    if (asyncLoad) return Scenes::LoadInBackground(sceneName, mode);
    Scenes::Load(sceneName, mode);
    // No value here means that the load was not a background one, not that it failed.
    return std::nullopt;
}

void UnloadSceneAsync(std::string_view sceneName) {
    if (const Ref<Scene> scene = Scenes::FindScene(sceneName)) Scenes::Unload(scene);
}

bool IsThisTheFirstSceneWeLoaded() {
    return m_LastLevelLoaded == Constants::m_NoPreviouslyLoadedScene;
}

bool WasThereADifferentSceneLoadedBeforeThis() {
    // Reloading the same scene gives false, because both names are then equal.
    return !IsThisTheFirstSceneWeLoaded() && GetCurrentSceneNameKey() != m_LastLevelLoaded;
}

int GetNextSeed() {
    // The old index is used while the next one is stored: the calls give 10, 20 and so on to 200,
    // and then 10 again.
    return m_RandomSeeds[std::exchange(m_CurrentSeedIndex, (m_CurrentSeedIndex + 1) % m_RandomSeeds.size())];
}

float Random(float minVal, float maxVal) {
    // The outer name must be qualified, since a plain Random here would find the functions of this
    // namespace.
    return torvane::Random().Range(minVal, maxVal);
}

int Random(int minVal, int maxVal) {
    return torvane::Random().Range(minVal, maxVal);
}

// The first default is stored and stays: after a call with 3 for a missing key, a later call with
// 7 still gives 3.
int GetPrefOrCreateIfNotExist(std::string_view prefKey, int defaultValue) {
    CreatePrefIfMissing(prefKey, defaultValue, Preferences::SetInt);
    return Preferences::GetInt(prefKey, defaultValue);
}

float GetPrefOrCreateIfNotExist(std::string_view prefKey, float defaultValue) {
    CreatePrefIfMissing(prefKey, defaultValue, Preferences::SetFloat);
    return Preferences::GetFloat(prefKey, defaultValue);
}

std::string GetPrefOrCreateIfNotExist(std::string_view prefKey, std::string_view defaultValue) {
    CreatePrefIfMissing(prefKey, defaultValue, Preferences::SetString);
    return Preferences::GetString(prefKey, defaultValue);
}

}  // namespace torvane::Util
