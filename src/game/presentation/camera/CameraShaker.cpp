#include "game/presentation/camera/CameraShaker.h"

namespace torvane {

REGISTER_COMPONENT(CameraShaker);

}  // namespace torvane
