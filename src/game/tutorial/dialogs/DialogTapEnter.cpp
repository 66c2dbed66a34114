/*
 * Any collider that enters asks the dialog manager for the tap hint; without a manager nothing
 * happens.
 */
#include "game/tutorial/dialogs/DialogTapEnter.h"

#include "game/tutorial/dialogs/P_DialogManager.h"

namespace torvane {

REGISTER_COMPONENT(DialogTapEnter);

void DialogTapEnter::OnTriggerEnter2D(Collider2D&) {
    if (P_DialogManager::Instance) P_DialogManager::Instance->ShowTapHint();
}

}  // namespace torvane
