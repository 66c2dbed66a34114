// The order in which everything happens.
#pragma once

#include <functional>

namespace torvane {

/// The places in a frame where the engine's systems do their work.
enum class FramePhase {
    /// Reading the devices, and pointer callbacks.
    Input,
    /// Solving one step, and its contacts.
    Physics,
    /// Clips and tweens.
    Animation,
    /// After the late hooks: whatever settles on the frame's final poses, such as layout, particles and sound.
    Settle,
    Draw,
};

/// Does its work in one phase of every frame for as long as it lives. Systems of a phase run oldest first.
class FrameSystem {
public:
    FrameSystem(FramePhase phase, std::function<void()> work);
    ~FrameSystem();
    FrameSystem(const FrameSystem&) = delete;
    FrameSystem& operator=(const FrameSystem&) = delete;

    static void RunAll(FramePhase phase);

private:
    FramePhase m_Phase;
    std::function<void()> m_Work;
};

namespace Frame {

/// Runs one frame that stands for this much real time.
void Run(float realSeconds);

void NotifyAppPause(bool paused);
void NotifyAppQuit();

/// Destroys every node and winds the clocks back.
void Reset();

}  // namespace Frame
}  // namespace torvane
