/*
 * Lights one icon of a row by its index and puts out the others.
 */
#include "game/menus/widgets/InjuryRatingWidget.h"

#include "engine/ui/graphics/Graphic.h"

namespace torvane {
namespace {

constexpr int kWorstInjury = 4;

}  // namespace

REGISTER_COMPONENT(InjuryRatingWidget);

void InjuryRatingWidget::Describe(Type<InjuryRatingWidget>& type) {
    type.Extends<UIGroup>();
    type.Required("m_Image_InjuryIcons", &InjuryRatingWidget::m_Image_InjuryIcons);
    type.Operation("SetInjuryIcon", &InjuryRatingWidget::SetInjuryIcon);
}

void InjuryRatingWidget::SetInjuryIcon(int injuryIconId) {
    // Higher ids share the last grade: with five icons, 7 shows index 4. With three icons, 4 is
    // out of range, so an error is logged and the loop leaves the row blank. A negative id also
    // blanks it, without an error.
    const int shown = std::min(injuryIconId, kWorstInjury);
    const int count = static_cast<int>(m_Image_InjuryIcons.size());
    if (shown >= count)
        Log::Error("Injury icon id {} is greater than or equal to the num of injury icons {}", shown, count);
    for (int index = 0; index < count; ++index) m_Image_InjuryIcons[index]->SetEnabled(index == shown);
}

}  // namespace torvane
