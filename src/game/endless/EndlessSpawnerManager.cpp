/*
 * Fills a sub-level with hazards and pickups when EndlessModeManager announces it. Spawners wait
 * in m_CurrentSpawners under their sub-level's name; the announcement starts a sequence that
 * pauses briefly, takes that list away, shuffles it and places objects over several frames.
 * Hazards are limited by a number drawn for the sub-level, while pickups follow a spacing whose
 * count carries over from one sub-level to the next. An event found on the way replaces the
 * spacing and possibly the value weights for the rest of this component's life.
 */
#include "game/endless/EndlessSpawnerManager.h"

#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/PoolManager.h"
#include "game/core/util/Util.h"
#include "game/devtools/DebugMenu.h"
#include "game/endless/EndlessModeManager.h"
#include "game/endless/Spawner.h"
#include "game/liveops/events/EventConfig.h"
#include "game/world/pickups/PickupEndless.h"

namespace torvane {
namespace {

constexpr int kPooledOfEachHazard = 5;
constexpr float kSecondsBeforeSpawning = 0.1f;
constexpr float kEventPickupScale = 1.5f;

bool ScattersItems(EventConfig::EventType type) {
    using enum EventConfig::EventType;
    return type == SprintFestival || type == SpringEvent || type == SummerEvent;
}

}  // namespace

// The numeric value of a SpawnerType indexes this table, so a row out of place would give spawners
// another kind's switch and template. The member pointers let one code path serve all four kinds.
const std::array<EndlessSpawnerManager::HazardKind, 4> EndlessSpawnerManager::kHazardKinds{{
    {&EndlessBaseConfig::m_SpawnGoats, &EndlessSpawnerManager::m_Template_Goat},
    {&EndlessBaseConfig::m_SpawnCats, &EndlessSpawnerManager::m_Template_Cat},
    {&EndlessBaseConfig::m_SpawnDynamite, &EndlessSpawnerManager::m_Template_Dynamite},
    {&EndlessBaseConfig::m_SpawnWaterfalls, &EndlessSpawnerManager::m_Template_Waterfall},
}};

REGISTER_COMPONENT(EndlessSpawnerManager);

void EndlessSpawnerManager::Describe(Type<EndlessSpawnerManager>& type) {
    type.Field("m_NumObjectsToSpawnPerFrame", &EndlessSpawnerManager::m_NumObjectsToSpawnPerFrame);
    type.Field("m_Template_Goat", &EndlessSpawnerManager::m_Template_Goat);
    type.Field("m_Template_Cat", &EndlessSpawnerManager::m_Template_Cat);
    type.Field("m_Template_Dynamite", &EndlessSpawnerManager::m_Template_Dynamite);
    type.Field("m_Template_Waterfall", &EndlessSpawnerManager::m_Template_Waterfall);
    type.State("m_IsEvent", &EndlessSpawnerManager::m_IsEvent);
}

void EndlessSpawnerManager::OnStart() {
    // Without the subscription no sub-level is filled. The handler relies on this check too, since
    // it uses LevelManager::instance without testing it.
    if (!LevelManager::instance || LevelManager::instance->m_GameMode != GameMode::Endless)
        return Log::Warning("Trying to use EndlesSpawnerManager when game mode is not endless");
    EndlessModeManager::OnSubSceneSpwan.Subscribe(this, &EndlessSpawnerManager::OnSubSceneSpwan);
}

Sequence EndlessSpawnerManager::CR_FillPools(const EndlessBaseConfig& config) const {
    for (const HazardKind& kind : kHazardKinds) {
        // A kind that is switched off or has no template is passed over without costing a frame.
        if (!(config.*kind.isAllowed) || !(this->*kind.objectTemplate)) continue;
        PoolManager::InitPool(this->*kind.objectTemplate, kPooledOfEachHazard, 0);
        co_await NextFrame();
    }
}

void EndlessSpawnerManager::RegisterSpawner(Spawner& spawner) {
    const bool isSingleScene =
        EndlessModeManager::instance && EndlessModeManager::instance->m_EditorSingleSceneTestMode;
    // In the single-scene test every sub-level goes by one name, so all spawners share one list
    // there, whatever their own target scene is.
    auto& waiting = m_CurrentSpawners[isSingleScene ? EndlessModeManager::kSingleSceneName : spawner.TargetScene()];
    // Registering twice must not put a spawner in the list twice, or it could be filled twice.
    if (std::ranges::count(waiting, Ref<Spawner>(spawner)) == 0) waiting.emplace_back(spawner);
}

void EndlessSpawnerManager::OnSubSceneSpwan(const std::string& sceneName, const EndlessBaseConfig* config,
                                            const EndlessStage* stage) {
    const LevelConfigItem* level = LevelManager::instance->m_LevelConfig;
    // The search is repeated for each sub-level announced until an event is found, and then stops
    // for good.
    if (!m_IsEvent && level && level->isEvent) LookForEvent();
    StartSequence(CR_SpawnRegisteredSpawners(sceneName, config, stage));
}

void EndlessSpawnerManager::LookForEvent() {
    const EventConfigItem* event = Global::EventConfig().GetCurrentEvent();
    // Any other kind of event leaves m_IsEvent false, so spacing and weights still come from the
    // mountain's config and the stage.
    if (!event || !ScattersItems(event->m_type)) return;

    m_IsEvent = true;
    const std::vector<int> spacing = event->GetConfigValues<int>(EventConfigItem::Ratio, 2);
    m_PickupRandomMin = spacing[0];
    m_PickupRandomMax = spacing[1];
    // Unless there are exactly three weights, m_EventTypeRatios stays empty and the stage's own
    // chances apply, even during the event.
    if (const std::vector<float> weights = event->GetConfigValues<float>(EventConfigItem::TypesRatio);
        weights.size() == 3)
        m_EventTypeRatios = {weights[0], weights[1], weights[2]};
}

// The name is taken by value because the sequence outlives the event call that passed it. The
// config and stage are kept as pointers and must stay valid until the last object is placed.
Sequence EndlessSpawnerManager::CR_SpawnRegisteredSpawners(std::string sceneName, const EndlessBaseConfig* config,
                                                           const EndlessStage* stage) {
    if (!config)
        co_return Log::Error("endlessBaseConfig is null, something is horribly wrong aborting registering spawners");
    if (!stage)
        co_return Log::Error("endlessLevelStage is null, something is horribly wrong aborting registering spawners");

    if (!m_IsEvent) {
        m_PickupRandomMin = config->m_NumSpawnPointsToSkipBeforeSpawningPickupMin;
        m_PickupRandomMax = config->m_NumSpawnPointsToSkipBeforeSpawningPickupMax;
    }
    // Drawn here just the first time, after the range is known. Later draws happen when a pickup
    // falls due, so a count begun in one sub-level goes on in the next.
    if (!m_NumPickupSpawnPointsToSkipBeforeSpawning) DrawPickupSpacing();
    const int numHazardsToSpawn =
        Util::Random(stage->m_NumHazardsToSpawnPerSubsceneMin, stage->m_NumHazardsToSpawnPerSubsceneMax + 1);
    co_await Seconds(kSecondsBeforeSpawning);

    // Read after the pause, so spawners that registered during it are included. If none are
    // waiting, the sequence ends without raising the finished event.
    if (!m_CurrentSpawners.contains(sceneName)) co_return;
    // The list is copied and unregistered before anything is placed. A repeated announcement of
    // the same sub-level then finds nothing left to fill, and spawners registering during the
    // frames below start a new list.
    std::vector<Ref<Spawner>> spawners = m_CurrentSpawners[sceneName];
    UnRegisterSpawners(sceneName);
    Util::Shuffle(spawners);

    int numHazardsSpawnedThisLoad = 0;
    for (int placedThisFrame = 0; const Ref<Spawner>& spawner : spawners) {
        if (!spawner) continue;
        const SpawnerType type = spawner->GetSpawnerType();
        const auto kind = static_cast<size_t>(type);
        if (type == SpawnerType::Pickup) {
            placedThisFrame += SpawnPickupIfDue(*spawner, *stage, sceneName);
        } else if (kind >= kHazardKinds.size()) {
            Log::Error("Switch case not handled: {}, returning null for prefab", EnumName(type));
        } else if (config->*kHazardKinds[kind].isAllowed &&
                   (numHazardsSpawnedThisLoad < numHazardsToSpawn || spawner->ForceSpawnOverrideActive())) {
            placedThisFrame += SpawnHazard(*spawner, kHazardKinds[kind], sceneName);
            ++numHazardsSpawnedThisLoad;
        }

        // Spawners that place nothing don't use up the frame's allowance. With the default of 1,
        // the sequence waits after each object placed.
        if (placedThisFrame < m_NumObjectsToSpawnPerFrame) continue;
        co_await EndOfFrame();
        placedThisFrame = 0;
    }
    Log::Info("<color=red>Finished spawning for: {}, managed to spawn: {} hazards</color>", sceneName,
              numHazardsSpawnedThisLoad);
    SendEventFinishedSpawningRegisteredSpawners();
}

bool EndlessSpawnerManager::SpawnHazard(Spawner& spawner, const HazardKind& kind, const std::string& sceneName) const {
    const Ref<SceneObject> objectTemplate = this->*kind.objectTemplate;
    if (!objectTemplate) Log::Error("Trying to spawn hazard but haven't assigned prefab");
    return objectTemplate && spawner.Initialise(objectTemplate, sceneName, true);
}

Ref<SceneObject> EndlessSpawnerManager::GetTemplate(SpawnerType type) const {
    if (type == SpawnerType::Pickup)
        return LevelManager::instance ? LevelManager::instance->m_Prefab_PickupItem : nullptr;
    const auto kind = static_cast<size_t>(type);
    return kind < kHazardKinds.size() ? this->*kHazardKinds[kind].objectTemplate : nullptr;
}

bool EndlessSpawnerManager::SpawnPickupIfDue(Spawner& spawner, const EndlessStage& stage,
                                             const std::string& sceneName) {
    // With a spacing of 3, three pickup spawners are passed over and the fourth is due. The debug
    // switch makes every one due.
    if (m_NumPickupSpawnPointsSkipped < m_NumPickupSpawnPointsToSkipBeforeSpawning &&
        !DebugMenu::GetDebugSwitch(DebugKey::EndlessPickupBomb)) {
        ++m_NumPickupSpawnPointsSkipped;
        return false;
    }
    const CollectItemType value = GetRecoverableItemType(stage);
    // Starts the next count before placing, so a pickup that can't be placed still uses up its
    // turn.
    DrawPickupSpacing();
    return PlacePickup(spawner, sceneName, value) != nullptr;
}

Ref<SceneObject> EndlessSpawnerManager::PlacePickup(Spawner& spawner, const std::string& sceneName,
                                                    CollectItemType value) const {
    const Ref<Pickup> pickupTemplate = LevelManager::instance->m_Prefab_PickupItem;
    if (!pickupTemplate) Log::Error("Trying to spawn pickup but haven't assigned prefab");
    const Ref<SceneObject> object = pickupTemplate ? spawner.Initialise(pickupTemplate, sceneName, false) : nullptr;
    if (!object) return nullptr;

    if (m_IsEvent) object->GetNode().SetLocalScale(Vec3(kEventPickupScale));
    if (const Ref<PickupEndless> pickup = object->GetComponent<PickupEndless>()) {
        pickup->InitialiseItemType(value);
    } else {
        Log::Error("Expected to spawn type PickupItem but the spawned object did not have this component");
    }
    return object;
}

void EndlessSpawnerManager::DrawPickupSpacing() {
    // The upper bound is raised by one so that the maximum itself can be drawn: a range of 2 to 4
    // is passed as 2 and 5.
    m_NumPickupSpawnPointsToSkipBeforeSpawning = Util::Random(m_PickupRandomMin, m_PickupRandomMax + 1);
    m_NumPickupSpawnPointsSkipped = 0;
}

CollectItemType EndlessSpawnerManager::GetRecoverableItemType(const EndlessStage& stage) const {
    // The event's weights replace the stage's all together, never singly.
    const auto [low, medium, high] = m_EventTypeRatios.value_or(std::array{stage.m_ChanceOfPickupSpawnedValueLow,
                                                                           stage.m_ChanceOfPickupSpawnedValueMedium,
                                                                           stage.m_ChanceOfPickupSpawnedValueHigh});
    // The weights needn't add up to 1, as the draw spans their sum. With 5, 3 and 2 it runs from 0
    // to 10: below 5 is low, 5 to 8 is medium, above 8 is high. If all are zero, the result is
    // medium.
    const float draw = Util::Random(0.0f, low + medium + high);
    if (draw > low + medium) return CollectItemType::High;
    return draw < low ? CollectItemType::Low : CollectItemType::Medium;
}

void EndlessSpawnerManager::SendEventFinishedSpawningRegisteredSpawners() {
    Log::Info(
        "<color=red>=================================SendEventFinishedSpawningRegisteredSpawners===================</"
        "color>");
    OnFinishedSpawningRegisteredSpawners.Raise();
}

}  // namespace torvane
