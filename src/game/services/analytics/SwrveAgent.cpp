/*
 * Puts the switched-off tracker's agent on a node and keeps the newest one in Instance; its key
 * check returns true for an empty key.
 */
#include "game/services/analytics/SwrveAgent.h"

namespace torvane {

REGISTER_COMPONENT(SwrveAgent);

void SwrveAgent::Create(Ref<Component> host) {
    Instance = (host ? host->GetNode() : *Node::Create("Swrve")).AddComponent<SwrveAgent>();
}

bool SwrveAgent::IsNullString(Text key, Text tag) {
    if (key.empty()) Log::Info("Swrve:: Can't submit event: {1}, {0} is null.", key, tag);
    return key.empty();
}

}  // namespace torvane
