#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// The words at an end of the line of the best height so far. They stand at the line's right end, and go to its left
/// end while they would lie over a pickup that is still to be taken, so that at whatever height the best lies, what
/// lies there shows.
class UIBestLineWords final : public Component {
public:
    static void Describe(Type<UIBestLineWords>& type);

    /// For where the line is now.
    void Place();
    /// At that end, whatever lies there.
    void PutAt(bool left);
    bool IsAtLeft() const { return m_IsAtLeft; }

    void OnLateUpdate() override { Place(); }

private:
    /// From the end of the line, and above it.
    Vec2 m_Offset{24, 30};
    bool m_IsAtLeft = false;
};

}  // namespace torvane
