#pragma once

#include "engine/scene/Component.h"
#include "game/climber/gadgets/GadgetType.h"

namespace torvane {

class Animal;
class UserGadget;
enum class CauseOfDeath;
struct GadgetConfigItem;

/// The player's gadgets: which are owned and equipped, and what they do for a climb.
// TODO: only the interface so far.
class P_GadgetManager final : public Component {
public:
    static inline Ref<P_GadgetManager> Instance;

    static bool AddGadgetCount(GadgetType, int /*count*/) { return false; }
    static Ref<UserGadget> GetGadgetByType(GadgetType) { return {}; }
    static const GadgetConfigItem* GetQuickDeathPush() { return nullptr; }
    static void SetPushedGadget(GadgetType) {}
    static std::vector<Ref<UserGadget>> GetAllUserGadgets() { return {}; }
    static std::vector<Ref<UserGadget>> GetEquipedGadgetList() { return {}; }
    static void CleanAllGadgets(bool /*clearExtra*/) {}
    int GadgetByAdCount() const { return 0; }

    // What the climber asks. A gadget that answers true has already acted.
    static bool PlayerHitWithSuface(float /*collisionEnergy*/) { return false; }
    static bool PlayerProtectedFormDizzy() { return false; }
    static bool PlayerSavedFromDeath(CauseOfDeath) { return false; }
    static bool PlayerSavedWhenRocketFlying(CauseOfDeath) { return false; }
    static bool ExtraGripHookActived() { return false; }
    static bool AntiAnimal(Animal&) { return false; }
    static bool IsGadgetAvailabled(GadgetType) { return false; }
};

}  // namespace torvane
