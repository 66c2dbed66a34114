#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Graphic;

/// Shows one icon of a row, for how badly someone is hurt.
class InjuryRatingWidget final : public UIGroup {
public:
    static void Describe(Type<InjuryRatingWidget>& type);

    void SetInjuryIcon(int injuryIconId);

private:
    std::vector<Ref<Graphic>> m_Image_InjuryIcons;
};

}  // namespace torvane
