#include "game/tutorial/TutorialObject.h"

namespace torvane {

REGISTER_COMPONENT(TutorialObject);

void TutorialObject::Describe(Type<TutorialObject>& type) {
    type.Field("m_TutorialIndexs", &TutorialObject::m_TutorialIndexs);
}

}  // namespace torvane
