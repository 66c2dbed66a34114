#pragma once

#include "engine/scene/Component.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"

namespace torvane {

class PlayerController;
enum class CauseOfDeath;

/// A gadget at work: a node that exists only for as long as it serves the climber.
class GadgetBase : public Component {
public:
    virtual void Init(Ref<PlayerController> pc);

protected:
    void OnDestroy() override { Dispose(); }

    virtual void AddListener();
    virtual void RemoveListener();
    /// Rides on that component's node.
    void SetParent(const Component& c);
    /// Undoes whatever it did. The climber may be gone already.
    virtual void Dispose();
    virtual void OnGrappleLaunchedOut() {}
    virtual void OnPlayerKilled(CauseOfDeath) {}

    Vec3 PlayerPos() const;
    Vec2 PlayerPos2D() const { return XY(PlayerPos()); }

    Ref<PlayerController> m_player;
};

/// Keeps a kind of gadget to one at a time, made from the templates of the level's screen host.
template <class Gadget>
class SingleGadget : public GadgetBase {
public:
    static Ref<Gadget> Instance() { return _instance; }

    /// Gives the climber one, unless he has it already.
    static Ref<Gadget> Setup(Ref<PlayerController> pc) {
        const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu();
        if (_instance || !host || !pc) return _instance;

        _instance = host->CreateInstance<Gadget>();
        if (_instance) _instance->Init(pc);
        return _instance;
    }

    /// At once, so that a restart finds the climber as he was without it.
    static void Clean() {
        if (_instance) DestroyNow(_instance->GetNode());
    }

private:
    SingleGadget() = default;
    friend Gadget;

    static inline Ref<Gadget> _instance;
};

}  // namespace torvane
