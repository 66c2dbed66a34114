/*
 * Registers AudioListener as a component; the header picks which one hears.
 */
#include "engine/audio/AudioListener.h"

namespace torvane {

REGISTER_COMPONENT(AudioListener);

}  // namespace torvane
