/*
 * Registers a control with TutorialManager under each of its names, so that tutorial code can find
 * it and ask for its button or picture.
 */
#include "game/tutorial/TutorialObject.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/tutorial/TutorialManager.h"

namespace torvane {

REGISTER_COMPONENT(TutorialObject);

void TutorialObject::Describe(Type<TutorialObject>& type) {
    type.Field("m_TutorialIndexs", &TutorialObject::m_TutorialIndexs);
    type.Field("m_UseNewest", &TutorialObject::m_UseNewest);
}

void TutorialObject::RegistObject() {
    for (const std::string& name : m_TutorialIndexs) TutorialManager::RegistObject(name, this, m_UseNewest);
}

Ref<Button> TutorialObject::GetButton() const {
    return GetNode().GetComponentInParents<Button>();
}

Ref<Image> TutorialObject::GetImage() const {
    // Looks on this node only, unlike GetButton, so the component must sit beside the picture to
    // be pointed at.
    return GetComponent<Image>();
}

}  // namespace torvane
