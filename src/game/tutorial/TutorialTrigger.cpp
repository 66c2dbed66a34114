/*
 * Filters entering colliders by the Player tag on their node, so other bodies leave the log
 * untouched.
 */
#include "game/tutorial/TutorialTrigger.h"

#include "engine/physics/Collider3D.h"

namespace torvane {

REGISTER_COMPONENT(TutorialTrigger);

void TutorialTrigger::OnTriggerEnter3D(Collider3D& other) {
    if (other.GetNode().Tag() == "Player") Log::Info("<color=red>ENTER TRIGGER </color>");
}

}  // namespace torvane
