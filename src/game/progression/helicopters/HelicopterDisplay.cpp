/*
 * Puts the model of the chosen helicopter under m_meshAnchor, at the start and again on each
 * ChangeSkin. ChosenModel falls back to 0, so m_displayList needs at least one entry or at()
 * throws.
 */
#include "game/progression/helicopters/HelicopterDisplay.h"

#include "game/core/Global.h"
#include "game/core/save/GameData.h"

namespace torvane {

REGISTER_COMPONENT(HelicopterDisplay);

void HelicopterDisplay::Describe(Type<HelicopterDisplay>& type) {
    type.Required("m_displayList", &HelicopterDisplay::m_displayList);
    type.Required("m_meshAnchor", &HelicopterDisplay::m_meshAnchor);
    type.Field("m_playerMarker", &HelicopterDisplay::m_playerMarker);
    type.Operation("ChangeSkin", &HelicopterDisplay::ChangeSkin);
}

void HelicopterDisplay::ChangeSkin() {
    // The old model goes at once, so that the new one can take its place as child 0 for the next
    // change.
    DestroyNow(m_meshAnchor->Child(0));
    const Ref<Node> model = Instantiate(m_displayList.at(ChosenModel()), m_meshAnchor);
    model->SetLocalPosition(Vec3(0));
    model->SetActive(true);
}

size_t HelicopterDisplay::ChosenModel() const {
    const Ref<GameData> game = Global::GameData();
    if (!game || game->m_CurrrentHelicopterId.empty()) return 0;

    // An id ending in 3 gives 3; a last character that is no digit, or a digit past the end of the
    // list, gives 0.
    const auto digit = static_cast<size_t>(ParseInt(std::string(1, game->m_CurrrentHelicopterId.back())).value_or(0));
    return digit < m_displayList.size() ? digit : 0;
}

}  // namespace torvane
