#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Something that the publisher shows over the game until it has its answer, as a phone shows a native dialog.
class Overlay : public Component {
public:
    static void Describe(Type<Overlay>& type);

    /// Answers once, and goes at the end of the frame.
    void Close(int choice);
    /// What the back key does.
    void Dismiss() { Close(m_DismissChoice); }

    std::function<void(int choice)> onClosed;

protected:
    int m_DismissChoice = 0;
};

}  // namespace torvane
