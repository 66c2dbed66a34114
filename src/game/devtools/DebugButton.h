#pragma once

#include "engine/scene/Component.h"
#include "game/devtools/DebugKey.h"

namespace torvane {

class Text;

/// A debug menu button that shows the state of its switch after its caption, as "Caption (on)" or "Caption (3)".
class DebugButton final : public Component {
public:
    static void Describe(Type<DebugButton>& type);

    void Refresh();

private:
    void OnStart() override;
    /// Without the state that it may end in.
    void SetCaption(std::string caption);

    Ref<Text> m_TextDebug;
    DebugKey m_EDebugKey = DebugKey::None;
    /// The number, in place of on and off.
    bool m_IntType = false;
    /// The caption without its state.
    std::string m_oldTxt;
    std::string m_Term;
};

}  // namespace torvane
