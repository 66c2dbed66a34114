// Names and keys that several parts of the game must spell alike.
#pragma once

namespace torvane::Constants {

// Nodes that hold colliders
inline constexpr char m_CollisionMain[] = "Collision_Main";
inline constexpr char m_CollisionDead[] = "Collision_Dead";
inline constexpr char m_CollisionTrigger[] = "Collision_Trigger";
inline constexpr char m_CollisionBackground3D[] = "Collision_Background3D";
// The value shortens the word to Env, so a node named after the constant would not match.
inline constexpr char m_CollisionEnvironment2D[] = "Collision_Env2D";
inline constexpr char m_CollisionEnvironment3D[] = "Collision_Env3D";

// Generated meshes and their settings
inline constexpr char m_PolyMeshMainMesh[] = "PolySprite_Mesh";
inline constexpr char m_PolyMesh3DColliderMesh[] = "PolyMesh3DCollider_Mesh";
inline constexpr char m_MeshConfig_First_RockBackWall[] = "First_LayerBack_RockBackWall";
inline constexpr char m_MeshConfig_Warm_RockBackWall[] = "Warm_LayerBack_RockBackWall";
// This value has no theme in front, and the other back wall names end with it, so compare it
// whole: a search for the ending alone would also find Warm_LayerBack_RockBackWall.
inline constexpr char m_MeshConfig_Cool_RockBackWall[] = "LayerBack_RockBackWall";
inline constexpr char m_MeshConfig_Sand_RockBackWall[] = "Sand_LayerBack_RockBackWall";
// The value says Volcano where the constant says Lava.
inline constexpr char m_MeshConfig_Lava_RockBackWall[] = "Volcano_LayerBack_RockBackWall";
inline constexpr char m_MeshConfig_CNY_RockBackWall[] = "CNY_LayerBack_RockBackWall";
inline constexpr char m_MeshConfig_Frozen_RockBackWall[] = "Frozen_LayerBack_RockBackWall";
inline constexpr char m_MeshConfig_Dynamic_RockBackWall[] = "Dynamic_LayerBack_RockBackWall";
inline constexpr char m_MeshConfig_Dynamic_RockBlockages[] = "Dynamic_LayerFront_RockBlockages";

// What stands for "none yet"
inline constexpr char m_NoSceneFound[] = "NoScene";
// These are ordinary strings with text in them, so a test for emptiness does not find them. Each
// kind has its own spelling and must be compared with its own constant: NoLevel is not
// NoPlayedLevel.
inline constexpr char m_NoPreviouslyLoadedScene[] = "NoLevel";
inline constexpr char m_NoPreviouslyPlayedLevel[] = "NoPlayedLevel";
inline constexpr char m_NoPreviouslyUnlockedLevel[] = "NoUnlockedLevel";
inline constexpr char m_NoPreviouslyUnlockedZone[] = "NoUnlockedZone";
inline constexpr char m_InvalidProductID[] = "NoProductIDSet";
inline constexpr char m_NoCurrentZone[] = "NoZone";

// Preferences and files
inline constexpr char m_StoredPrefsSoundVolume[] = "SoundVolume";
// A stored value is found again only under the same key, so a changed spelling here loses touch
// with what was saved before.
inline constexpr char m_StoredPrefsMusicVolume[] = "MusicVolume";
inline constexpr char m_StoredPrefsPowerSaving[] = "PowerSaving";
inline constexpr char m_StoredPrefsLanguage[] = "Language";
// The leading slash lets this be appended to a directory path that does not end in one.
inline constexpr char m_SaveDataFileName[] = "/SaveData.dat";

// Nodes, tags and states
inline constexpr char m_ScrollRectViewport[] = "Viewport";
inline constexpr char m_ScrollRectMapZone[] = "MapZone";
inline constexpr char m_UICamera[] = "UICamera";
inline constexpr char m_MapScrollRect[] = "MapScrollRect";
inline constexpr char m_AnimationStateNoMotion[] = "NoMotion";

// Scenes of the endless mode
inline constexpr char m_EndlessSingleSceneTestName[] = "SingleSceneTest";
// This prefix and the next differ in the second letter alone, so a test has to cover at least two
// characters.
inline constexpr char m_EndlessLevelPrefix[] = "EL_";
inline constexpr char m_EndlessBaseLevelPrefix[] = "EB_";

// Texts, terms and their parameters
inline constexpr char m_ColonBetweenSentence[] = ": ";
// The underscore is included, so the rest follows directly: adding 12 gives Mission_Desc_12.
inline constexpr char m_MissionDescPrefix[] = "Mission_Desc_";
inline constexpr char m_LKEY_MainMenu_CurrencyShop_PercentFree[] = "MainMenu_CurrencyShop_PercentFree";
inline constexpr char m_LOC_Param_PercentageExtra[] = "PERCENTAGE";
inline constexpr char m_LOC_Param_StageNum[] = "STAGE_NUM";

/// Seconds between the taps of a double tap.
inline constexpr float m_DoubleClickTime = 0.25f;

}  // namespace torvane::Constants
