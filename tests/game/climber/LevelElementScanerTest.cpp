/*
 * Checks how the scanner sorts the outlines of a scene into kinds of level element. Two roots,
 * Hazards and Mountain, are spawned with outlines that should count and others that should not.
 * Init then scans the scene, and GetElements gives what was found for each kind.
 */
#include "game/climber/gadgets/LevelElementScaner.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Kind = LevelElementType;
using LevelElementScanerTest = EngineTest;

// The root is named after it is spawned, since the YAML describes only what is under it.
Ref<Node> SpawnRoot(const std::string& name, const std::string& yaml) {
    const Ref<Node> root = SceneTest::Spawn(yaml);
    root->SetName(name);
    return root;
}

TEST_F(LevelElementScanerTest, OutlinesAreSortedByTheirSettingAndHardIceOnlyUnderItsOwnPartOfTheMountain) {
    // Outlines sit both on direct children and one level deeper. SwitchedOff, StrayIce and Plain
    // are the ones that must not be counted.
    const Ref<Node> hazards = SpawnRoot("Hazards", R"(
        children:
          Panel: {PolyMesh: {m_MeshConfigName: CollapsingGrappleablePanel}}
          Rock: {children: {Outline: {PolyMesh: {m_MeshConfigName: CollapsingGrappleableBlock}}}}
          SwitchedOff: {active: false, PolyMesh: {m_MeshConfigName: CollapsingStalactite}}
          Lava: {PolyMesh: {m_MeshConfigName: LayerMid_LavaPatch}}
          StrayIce: {PolyMesh: {m_MeshConfigName: LayerMid_SnowSurfaceHardIce}}
          Plain: {PolyMesh: {m_MeshConfigName: LayerMid_SnowSurface}}
    )");
    SpawnRoot("Mountain", R"(
        children:
          LowerHardIceShelf: {children: {Outline: {PolyMesh: {m_MeshConfigName: LayerMid_SnowSurfaceHardIce}}}}
          Cliff: {children: {HardIce: {PolyMesh: {m_MeshConfigName: LayerMid_SnowSurfaceHardIce}}}}
    )");
    LevelElementScaner scaner;
    // Nothing is found until Init has run.
    EXPECT_THAT(scaner.GetElements(Kind::Rock), IsEmpty());

    scaner.Init();
    EXPECT_THAT(scaner.GetElements(Kind::CollapsingSnow), SizeIs(1));
    ASSERT_THAT(scaner.GetElements(Kind::Rock), SizeIs(1));
    // The element is the node that holds the mesh, not the parent named Rock.
    EXPECT_EQ(scaner.GetElements(Kind::Rock).front()->Name(), "Outline");
    EXPECT_THAT(scaner.GetElements(Kind::Stalactite), IsEmpty());
    EXPECT_THAT(scaner.GetElements(Kind::LavaPatch), SizeIs(1));
    ASSERT_THAT(scaner.GetElements(Kind::HardIce), SizeIs(1));
    // Of three outlines with the hard ice setting, only the one under the shelf counts.
    EXPECT_EQ(scaner.GetElements(Kind::HardIce).front()->Parent()->Name(), "LowerHardIceShelf");
    // Outlines that fit no kind are left out rather than filed under Default.
    EXPECT_THAT(scaner.GetElements(Kind::Default), IsEmpty());
    EXPECT_THAT(scaner.Pickups(), IsEmpty());

    // Without a root of hazards, no hard ice counts either.
    Destroy(*hazards);
    RunFrames();
    // A second Init starts afresh: the shelf's ice, found before, has to be gone from the list.
    scaner.Init();
    EXPECT_THAT(scaner.GetElements(Kind::HardIce), IsEmpty());
}

}  // namespace
}  // namespace torvane
