/*
 * Steps the engine through a frame in one fixed order: input, start hooks, physics, updates,
 * animation, late hooks, drawing, and last the freeing of what was destroyed. Engine systems join
 * in by constructing a FrameSystem, which adds itself to one shared list that RunAll filters by
 * phase. Component hooks and waiting sequences run between those phases, through Lifecycle and
 * Scheduler.
 */
#include "engine/scene/Frame.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace torvane {
namespace {

using FrameHook = Lifecycle::FrameHook;
using Moment = SequenceRun::Moment;

// Owns nothing. It is ready before any dynamic initialization and is never destroyed, so systems
// that are static objects in other files can join and leave in whatever order those are built and
// torn down.
[[clang::no_destroy]] constinit std::vector<FrameSystem*> systems;

void NotifyEveryComponent(const char* where, const std::function<void(Component&)>& notify) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        if (component && Lifecycle::IsCreated(*component)) RunGuarded(component, where, [&] { notify(*component); });
    }
}

}  // namespace

FrameSystem::FrameSystem(FramePhase phase, std::function<void()> work) : m_Phase(phase), m_Work(std::move(work)) {
    systems.push_back(this);
}

FrameSystem::~FrameSystem() {
    std::erase(systems, this);
}

void FrameSystem::RunAll(FramePhase phase) {
    for (size_t i = 0; i < systems.size(); ++i) {  // by index: the work may add a system
        if (systems[i]->m_Phase == phase) RunGuarded(nullptr, "an engine system", systems[i]->m_Work);
    }
}

void Frame::Run(float realSeconds) {
    Clock::BeginFrame(realSeconds);
    Scenes::AdvanceLoads();
    FrameSystem::RunAll(FramePhase::Input);
    Lifecycle::RunStartHooks();

    // Loops as often as the clock grants a step, which may be not at all in one frame and several
    // times in another.
    while (Clock::TakePhysicsStep()) {
        Lifecycle::RunFrameHooks(FrameHook::PhysicsStep);
        FrameSystem::RunAll(FramePhase::Physics);
        Scheduler::ResumeSequences(Moment::AfterPhysicsStep);
    }

    Lifecycle::RunFrameHooks(FrameHook::Update);
    Scheduler::ResumeSequences(Moment::AfterUpdate);
    Scheduler::RunDueCalls();
    // Again, so that a screen opened during this frame is never drawn before it has filled itself in.
    Lifecycle::RunStartHooks();

    FrameSystem::RunAll(FramePhase::Animation);
    Lifecycle::RunFrameHooks(FrameHook::LateUpdate);
    FrameSystem::RunAll(FramePhase::Settle);
    FrameSystem::RunAll(FramePhase::Draw);

    Scheduler::ResumeSequences(Moment::EndOfFrame);
    Lifecycle::FinishDestruction();
}

void Frame::NotifyAppPause(bool paused) {
    NotifyEveryComponent("OnAppPause", [paused](Component& component) { component.OnAppPause(paused); });
}

void Frame::NotifyAppQuit() {
    NotifyEveryComponent("OnAppQuit", &Component::OnAppQuit);
}

void Frame::Reset() {
    Scenes::Reset();
    Scheduler::Reset();
    // Comes before the resources, so that destroyed components no longer hold any when the unused
    // ones are released.
    Lifecycle::FinishDestruction();
    Resources::ReleaseUnused();
    Clock::Reset();
}

}  // namespace torvane
