#pragma once

#include <functional>
#include <span>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "game/core/GameMode.h"
#include "playtest/Playtest.h"

namespace torvane {

/// What a person sees of the climb from where the climber is now, through the level's own camera and the HUD as it
/// is laid out: the holds that a tap could take in the part of the screen that the HUD leaves free, the flag, and
/// whatever matters that lies under a control or a counter. The driver's `sight` and the checks of every place to hang
/// both read the screen through this, so that they cannot disagree.
class Sight {
public:
    /// A part of the HUD as it is on the screen.
    struct Cover {
        std::string name;
        Rect rect;
    };
    using Covers = std::vector<Cover>;

    /// Something that a player must see, by what it draws on the screen.
    struct Thing {
        std::string kind;
        Rect rect;
    };

    /// A thing of which more than half lies under the HUD, and the part that hides most of it.
    struct Hidden {
        std::string kind;
        std::string part;
        Vec2 at{0};  // its middle, in the world
    };

    /// A hold that a tap from here would take.
    struct Hold {
        Vec3 point{0};
        /// The piece of terrain that holds it: the node that a level places.
        Ref<Node> surface;
        /// Snow, a crust or hard ice; loose rock comes down at a touch.
        bool lasts = true;
        /// In the free part of the screen, or else under a part of the HUD or at its edge.
        bool isFree = true;
        /// The point of the screen tapped for it, in pixels from the bottom left.
        Vec2 tap{0};
    };

    /// What the HUD covers, part by part, by the names of the parts in the level's interface.
    struct HudPart {
        enum class Kind {
            /// Always there in its mode, or coming back so often that it may as well be, as the counter of a haul.
            Always,
            /// There when it is called for: the gadgets when there are some.
            WhenShown,
            /// There once the climber has stayed put for a few seconds, as the SOS button of an endless climb: over
            /// every rest that a person stops at to look for the way on.
            WhenStill,
            /// Comes up for a moment, whenever something happens: it must come up over no other part of the HUD,
            /// and over the way already climbed, below the climber, where nothing ahead can be under it. It covers
            /// what it covers while it is up, and it may be up at any rest: it comes up as the climb to that rest
            /// passes a stage or the best, and stays while the climber looks about.
            Banner,
            /// Drawn in the world, as the words of the best-height line where a best is saved: it covers what lies
            /// under it where it is now, and comes up over whatever the world brings under it.
            InTheWorld,
        };

        const char* path;
        std::optional<GameMode> mode;  // only in that mode
        Kind kind = Kind::Always;
        /// Measured by what it draws, its words' lines and its pictures, where its rectangle is far larger.
        bool byWhatItDraws = false;
    };
    static const std::span<const HudPart> kHudParts;

    /// A look at once, or from a rest that the climber stays at for as long as a person looks about, by when what
    /// comes up for a still climber is there.
    enum class Moment { Now, Resting };

    /// Takes the HUD, the camera and the climber as they are now, or as they are once he has rested.
    explicit Sight(Moment moment = Moment::Now);
    ~Sight();
    Sight(Sight&&) noexcept;

    /// How far apart taps are tried: half a fingertip, near enough to find every patch that a fingertip covers, or
    /// as close as a person aims a tap.
    enum class Spacing { HalfAFingertip, Finest };
    /// Every hold that a tap at one of a grid of points over the whole screen would take, in the rope's range and
    /// with a clear line, one to a tap.
    std::vector<Hold> Holds(Spacing spacing = Spacing::HalfAFingertip) const;
    /// Shown in the free part of the screen, where a tap takes it at any distance.
    bool SeesFlag() const;
    /// What matters, of which more than half is under the HUD. Things whose middle is off the screen are above it.
    std::vector<Hidden> UnderHud() const;
    /// Inside the edges, not under the HUD and not behind a waterfall or a prop.
    bool IsFree(Vec2 screenPoint) const;
    /// Where a fingertip can tap that surface, about those of the holds that `Holds` gave that take it, and of the
    /// taps there that `which` lets through: the middle of a patch as wide as a fingertip, all of it drawn as that
    /// surface, clear of the HUD and the screen's edges, where a tap hooks it. None if there is no such patch.
    std::optional<Vec2> FingerTapOn(const Node& surface, std::span<const Hold> holds,
                                    const std::function<bool(const Hold&)>& which = {}) const;
    /// The same, with the hold that a tap at the patch's middle takes.
    std::optional<Hold> FingerHoldOn(const Node& surface, std::span<const Hold> holds,
                                     const std::function<bool(const Hold&)>& which = {}) const;
    /// Such a patch about that point of the screen, drawn as whatever is there.
    bool IsClearForAFinger(Vec2 screenPoint) const;
    /// Where a fingertip can tap the flag: the middle of such a patch, all of it on the box that a tap must hit,
    /// nearest the middle of the screen. None if the level has no flag or no such patch shows it.
    std::optional<Vec2> FingerTapOnFlag() const;
    /// The piece of terrain drawn at that point of the screen, if any is: the first that the camera's ray meets.
    static Ref<Node> DrawnAt(Vec2 screenPoint);
    /// The point of the world at the climber's depth that is drawn at that point of the screen.
    static Vec3 ToWorld(Vec2 screenPoint);

    const Covers& HudCover() const { return m_Cover; }
    Vec2 Climber() const { return m_Climber; }

    static Rect ScreenRect();
    /// The part of the HUD that hides most of a thing, when more than half of it is hidden.
    static const Cover* Hiding(const Rect& thing, const Covers& covers);
    static const Cover* Hiding(Vec2 point, const Covers& covers);
    /// Survivors, pickups and their calls, hazards, animals, lava and waterfalls, and with them the signs.
    static std::vector<Thing> ThingsThatMatter();
    /// A part of the HUD on the screen, if it is there in this mode.
    static std::optional<Rect> PartRect(const HudPart& part);
    /// Drawn, and not faded out.
    static bool IsShown(Node& node);
    /// How much of it is drawn, with the fades of the groups that it is in.
    static float ShownAlpha(Node& node);
    /// A part of the HUD that has faded for what lies under it, or would as it came up.
    static bool GivesWay(Node& part, bool isShown);
    /// The piece of terrain that a collider belongs to, or the collider's own node.
    static Ref<Node> SurfaceOf(Node& face);
    /// Where a tap takes the flag, if the level has one.
    static std::optional<Vec2> Flag();

private:
    /// The taps of this look, on the finest grid, each tried when first asked for.
    struct TapGrid {
        Vec2 topLeft{0};
        int rows = 0, columns = 0;
        /// The first row and column of the coarser grid, which starts at the top left corner of the free part.
        int coarseRow = 0, coarseColumn = 0;
        float depth = 0, range = 0;
        std::vector<bool> tried;
        std::vector<std::optional<Hold>> found;
    };
    size_t Cell(int row, int column) const;
    Vec2 TapPoint(int row, int column) const;
    /// The hold that a tap there takes, if any: none off the grid.
    const std::optional<Hold>& TapAt(int row, int column) const;
    /// What a tap there took, if it has been tried: none off the grid, and nothing where it is still to be tried.
    const std::optional<Hold>* Tried(int row, int column) const;

    Covers m_Cover;
    std::vector<Rect> m_Screens;  // waterfalls and props, which are drawn over the holds behind them
    Rect m_Seen;                  // the screen without its edges
    Vec2 m_Climber{0};
    mutable TapGrid m_Grid;
    struct Fans;
    mutable std::unique_ptr<Fans> m_Fans;
};

}  // namespace torvane
