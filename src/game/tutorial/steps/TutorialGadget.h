#pragma once

#include "game/climber/gadgets/GadgetType.h"
#include "game/tutorial/steps/TutorialBase.h"

namespace torvane {

class UIGroupSubMenu;

/// Teaches a gadget in the level that introduces it: gives one, points at its tile and then at the play button.
/// It does so on every attempt, until the player moves on from the end of a level.
class TutorialGadget : public TutorialBase {
public:
    virtual GadgetType TargetType() const { return GadgetType::Unknown; }

    bool Run() override;
    void Finish() override;

private:
    bool CheckAutoFinish() const override;

    void OnSubMenuShown(Ref<UIGroupSubMenu> screen);
    Sequence CR_GadgetButton();
    void RefreshGadget() const;
    void GadgetSlotClick();
    Sequence CR_PlayButton();
    void PlayButtonClick();

    void OnLevelFailed();
    void ReplayClick();
    void NextClick();
    void OnLevelExitFromPauseMenu() { CloseClickMask(); }
    void OnLevelExitFromCompletion() { Finish(); }
    void OnEndlessLevelFinished() { Finish(); }

    /// The name under which the choice screen registers the tile.
    std::string TileName() const { return std::string(EnumName(TargetType())); }

    Ref<Button> Replay_button;
    Ref<Button> Next_button;
    Ref<UIGroupSubMenu> m_screen;
};

// A row of the table names its gadget by naming one of these.

class TutorialRadar : public TutorialGadget {
    GadgetType TargetType() const override { return GadgetType::Radar; }
};

class TutorialThrusterPack final : public TutorialRadar {
    GadgetType TargetType() const override { return GadgetType::ThrusterPack; }
};

class TutorialHazardRepulsorUnit final : public TutorialGadget {
    GadgetType TargetType() const override { return GadgetType::HazardRepulsorUnit; }
};

class TutorialInflatingZorbBall final : public TutorialGadget {
    GadgetType TargetType() const override { return GadgetType::InflatingZorbBall; }
};

class TutorialExtraGripHook final : public TutorialGadget {
    GadgetType TargetType() const override { return GadgetType::ExtraGripHook; }
};

class TutorialCoolant final : public TutorialGadget {
    GadgetType TargetType() const override { return GadgetType::Coolant; }
};

class TutorialCoolant_Endless final : public TutorialGadget {
    GadgetType TargetType() const override { return GadgetType::Coolant; }
};

}  // namespace torvane
