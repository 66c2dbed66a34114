#include "game/missions/views/UIMissionListView.h"

namespace torvane {

REGISTER_COMPONENT(UIMissionListView);

}  // namespace torvane
