#pragma once

#include "engine/render/ListedComponent.h"

namespace torvane {

/// The player's ears, facing along the node's +z. The one enabled last hears; with none, every sound is centred.
class AudioListener final : public ListedComponent<AudioListener> {
public:
    static const AudioListener* Current() { return AllLive().empty() ? nullptr : AllLive().back(); }
};

}  // namespace torvane
