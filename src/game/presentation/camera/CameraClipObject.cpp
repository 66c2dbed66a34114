#include "game/presentation/camera/CameraClipObject.h"

namespace torvane {

REGISTER_COMPONENT(CameraClipObject);

}  // namespace torvane
