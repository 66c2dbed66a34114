// Places where people hung on their own way up, by taps chosen from the screen, away from the bot's route: from each,
// a way on in the part of the screen that the HUD leaves free, and nothing that matters under the HUD.
#include "engine/scene/Scenes.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "play/PlayTest.h"
#include "playtest/sight/Hanging.h"
#include "playtest/sight/Sight.h"

namespace torvane {
namespace {

/// A way on by itself is a hold at least this much higher than the one hung from.
constexpr float kHigher = 3;
/// A crust has gone by this, once it is set off.
constexpr float kCollapseSeconds = 6;

struct HungPlace {
    const char* name;
    const char* level;
    /// Where the rope was made fast.
    Vec2 hook;
    /// A point of the piece by which the way goes on from there, where it goes across or down rather than up.
    std::optional<Vec2> wayOn;
    /// What had come down by then.
    std::vector<const char*> collapsed;
};

void PrintTo(const HungPlace& place, std::ostream* out) {
    *out << place.name;
}

std::string Describe(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

const HungPlace kHungPlaces[] = {
    {"OldShaftAtTheTopOfTheApron", "100402", {37.4f, 133.2f}},
    // The way up begins by going down the shaft.
    {"OldShaftAtTheTopOfTheShaft", "100402", {59, 122}, Vec2(48, 93)},
    {"VentAtTheTopOfTheSidePocket", "100504", {52.5f, 376.5f}},
    {"GlassStairAtTheTopOfAPatch", "100602", {-102.6f, 290.1f}},
    {"LastFlagInTheGallery", "100704", {41.7f, 423.2f}},
    // A falling rock, the dynamite and an avalanche can take the crust above while the climber is on his way past it.
    {"LastFlagAtTheTopOfTheNeedleOnceTheCrustHasGone", "100704", {46, 515.5f}, {}, {"Hazards/Flake"}},
};

class SlowHungPlaceTest : public PlayTest, public testing::WithParamInterface<HungPlace> {
protected:
    /// Sets off a crust and waits until it has gone.
    void Collapse(const char* path) {
        const Ref<Node> node = Scenes::FindNode(path);
        const Ref<CollapsingPanel> panel = node ? node->GetComponentInChildren<CollapsingPanel>() : nullptr;
        if (!panel) throw PlaytestError("no crust at {}", path);
        panel->PerformTriggeredAction();
        if (!Game().RunUntil([&] { return panel->m_Collapsed; }, kCollapseSeconds))
            throw PlaytestError("{} never went", path);
    }
};

TEST_P(SlowHungPlaceTest, TheWayOnIsInViewAndNothingThatMattersIsUnderTheHud) {
    const HungPlace& place = GetParam();
    EnterLevel(place.level);
    Hanging hanging(Game());
    hanging.StartClimbing();
    for (const char* path : place.collapsed) Collapse(path);

    const GrappleInputManager::Hold hold = hanging.HangNear(place.hook);
    const Ref<Node> hungFrom = Hanging::SurfaceAt(XY(hold.point));
    const Ref<Node> leadsOn = place.wayOn ? Hanging::SurfaceAt(*place.wayOn) : nullptr;
    if (place.wayOn) ASSERT_TRUE(leadsOn) << "nothing holds a hook at " << Describe(*place.wayOn);

    const Sight sight;
    const auto isWayOn = [&](const Sight::Hold& seen) {
        if (!seen.isFree || !seen.lasts || seen.surface == hungFrom) return false;
        return leadsOn ? seen.surface == leadsOn : seen.point.y >= hold.point.y + kHigher;
    };
    EXPECT_TRUE(std::ranges::any_of(sight.Holds(), isWayOn))
        << "no way on in the free part of the screen, hanging from " << Describe(XY(hold.point));
    for (const Sight::Hidden& thing : sight.UnderHud())
        ADD_FAILURE() << thing.kind << " at " << Describe(thing.at) << " is under " << thing.part;
    if (Setting("TORVANE_SIGHT_SHOTS", 0) != 0) Game().Shot(ShotFile(fmt::format("hung-{}", place.name)));
}

INSTANTIATE_TEST_SUITE_P(WherePeopleHung, SlowHungPlaceTest, testing::ValuesIn(kHungPlaces),
                         [](const auto& place) { return std::string(place.param.name); });

}  // namespace
}  // namespace torvane
