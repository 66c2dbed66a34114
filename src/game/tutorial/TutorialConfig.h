#pragma once

#include "engine/scene/Type.h"
#include "game/tutorial/TutorialUnlockFeature.h"

namespace torvane {

/// One step of the tutorial.
struct TutorialConfigItem {
    static void Describe(Type<TutorialConfigItem>& type);

    std::string id;
    std::string name;     // the step's class is "Tutorial" and this
    std::string levelId;  // none for a step in the menus
    std::string preTutorial;
    std::vector<std::string> dialogs;
    std::vector<TutorialUnlockFeature> features;  // shut until this step is done
};

/// The table of tutorial steps, in the order in which they are taken up.
struct TutorialConfig {
    static void Describe(Type<TutorialConfig>& type);

    const TutorialConfigItem* FindTutorialById(std::string_view id) const;
    const TutorialConfigItem* FindTutorialByFeature(TutorialUnlockFeature feature) const;

    std::vector<TutorialConfigItem> tutorials;
};

}  // namespace torvane
