// The toolbox that the whole game shares. Scenes, random numbers and preferences are here; the rest comes with it.
#pragma once

#include "engine/scene/Scenes.h"
#include "game/core/util/GeometryUtil.h"
#include "game/core/util/NodeUtil.h"
#include "game/core/util/TextUtil.h"

namespace torvane {

struct LevelConfigItem;

namespace Util {

std::string GetCurrentSceneNameKey();
/// The id of the level being played, or of the one named like the scene; empty if there is neither.
std::string GetCurrentSceneId();
/// Null in the menu.
const LevelConfigItem* GetCurrentLevelConfigItem();
/// Only a load in the background gives something to wait for; any other is done by the next frame.
std::optional<SceneLoad> LoadNewScene(std::string_view sceneName, bool additive, bool asyncLoad);
void UnloadSceneAsync(std::string_view sceneName);
bool IsThisTheFirstSceneWeLoaded();
bool WasThereADifferentSceneLoadedBeforeThis();

/// 10, 20 and so on to 200, then round again.
int GetNextSeed();
/// Includes both ends.
float Random(float minVal, float maxVal);
/// Excludes the upper end.
int Random(int minVal, int maxVal);
using torvane::PerlinNoise;

template <class List>
void Shuffle(List& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left)
        std::swap(list[Random(0, left)], list[left - 1]);
}

int GetPrefOrCreateIfNotExist(std::string_view prefKey, int defaultValue);
float GetPrefOrCreateIfNotExist(std::string_view prefKey, float defaultValue);
std::string GetPrefOrCreateIfNotExist(std::string_view prefKey, std::string_view defaultValue);

}  // namespace Util
}  // namespace torvane
