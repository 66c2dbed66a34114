#pragma once

#include "publisher/overlays/Overlay.h"

namespace torvane {

class Image;
class Text;

/// What plays in place of an advert: a bar that fills, unless the player skips it.
class AdvertOverlay final : public Overlay {
public:
    static constexpr int kWatched = 1;

    static void Describe(Type<AdvertOverlay>& type);

    void Play(bool rewarded);

private:
    Sequence CR_Play();

    float m_Seconds = 3;
    Ref<Image> m_Progress;
    Ref<Text> m_Hint;
};

}  // namespace torvane
