/*
 * Names the animations that a survivor can be asked to play, and lists the same names again for
 * lookup as text. MemberAnimator::Play turns a value into its name and lowers the case to find the
 * animator's state, so these spellings are data as well as code.
 */
#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// A survivor's animations. Each is the animator's state of the same name in lower case.
enum class MemberAnimatorStates {
    Stand_Trapped_Struggle,
    Stand_Trapped_Waving,
    Stand_Trapped_Idle,
    Hanging_Idle,
    Hanging_Waving,
    // Plays the state faliing_01; a change of spelling here must be made in the animator too.
    Faliing_01,
    Idle_03,
    Idle_02,
    Idle_01,
    Clap,
    Bow,
    Waving_01,
    Waving_02,
    Jump,
    Nod,
    Stand_Shaking,
    Hanging_Shaking,
    Idle_Action_01,
    Idle_Action_02,
    Celebration_01,
    Celebration_02,
    Celebration_03,
    caught,
    stand_trapped_action_1,
    stand_trapped_action_2,
    stand_saved,
    hanging_saved,
    Hold_handle
};
// Must be kept in step with the enum above, since Play gets its text from here.
ENUM_NAMES(MemberAnimatorStates, Stand_Trapped_Struggle, Stand_Trapped_Waving, Stand_Trapped_Idle, Hanging_Idle,
           Hanging_Waving, Faliing_01, Idle_03, Idle_02, Idle_01, Clap, Bow, Waving_01, Waving_02, Jump, Nod,
           Stand_Shaking, Hanging_Shaking, Idle_Action_01, Idle_Action_02, Celebration_01, Celebration_02,
           Celebration_03, caught, stand_trapped_action_1, stand_trapped_action_2, stand_saved, hanging_saved,
           Hold_handle)

}  // namespace torvane
