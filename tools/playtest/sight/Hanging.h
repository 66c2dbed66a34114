#pragma once

#include "game/climber/rope/GrappleInputManager.h"
#include "playtest/Playtest.h"

namespace torvane {

/// Hangs the climber from a point of the mountain by a real tap, as a player would hook it, and waits until he is
/// still. The climber is first put where the rope reaches the point, below it if there is room, and the camera is
/// settled on him there, as a test arranges a case.
class Hanging {
public:
    /// The climber is hooked and hung at 30 frames a second, as a slower phone draws him: he, his rope and the camera's
    /// chase move in the game's fixed steps as ever, and each moment looked for is seen within a step.
    static constexpr float kFrameTime = 2 * Playtest::kFrameTime;

    explicit Hanging(Playtest& game) : m_Game(game) {}

    /// Hooks the point that holds a hook nearest to this one and waits until the climber is still. Gives the hold, or
    /// throws PlaytestError saying why it cannot.
    GrappleInputManager::Hold HangNear(Vec2 point);

    /// Where the climber shoots from: as near as there is room, or from as far as a shot from the hold before would
    /// come, so that the rope throws him up past it as it does in play.
    enum class From { Near, Afar };

    /// Hooks this very point of that surface, if a tap from some place within the rope's range would. False if none.
    bool Hook(Vec2 point, const Node* surface, GrappleInputManager::Hold& hold, From from = From::Near);
    /// True once the climber is still and the camera has stopped; false if he let go or the climb ended first.
    bool WaitUntilStill();
    /// Sets the climber, hanging still, on a slow swing, as one who came to the hold from the left swings a while
    /// after, and calls `atEnd` as he turns at its end; then again as one who came from the right, from where he hung
    /// still, with the camera chasing him as in play. Stops early if he lets go or the climb ends.
    void SwingToBothEnds(const std::function<void()>& atEnd);
    /// Before the first shot of a climb, takes a hold in view from the start, as the player's first tap does, and
    /// waits until the climber is on the face. Throws PlaytestError if there is none.
    void StartClimbing();
    /// Hanging and climbing.
    static bool Hangs();

    /// The piece of terrain that a hook would bite into at this point, seen straight on.
    static Ref<Node> SurfaceAt(Vec2 point);
    /// Crust and hard ice let go of the hook soon: nobody rests on them.
    static bool IsFleeting(const GrappleInputManager::Hold& hold);

    /// Puts the climber at rest there, without a rope, with the camera settled on him.
    void PutClimberAt(Vec2 place);

private:
    /// Once the climber swings no more than a little, lets him hang as he will come to rest, straight below the rope's
    /// last bend or its hook, where there is room, with the camera settled on him.
    void HangStraightDown();
    /// Puts the camera's chase at rest on the climber there, as it comes to rest once he keeps still.
    static void SettleCameraOn(Vec2 place);
    static bool IsRoomAt(Vec2 place);
    static bool IsOnFlag(Vec2 point);

    Playtest& m_Game;
};

}  // namespace torvane
