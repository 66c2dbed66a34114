#pragma once

#include "engine/base/Event.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

enum class FoldOutType { Generic, LevelInfo, ZoneInfo };
ENUM_NAMES(FoldOutType, Generic, LevelInfo, ZoneInfo)

/// A panel that closes when another of its kind opens.
class UIFoldOut final : public UIGroup {
public:
    static inline Ref<UIFoldOut> m_Current;  // the last to open
    static inline Event<FoldOutType> OnOpen;

    static void Describe(Type<UIFoldOut>& type);

    void SetActiveState(bool switchOn) override;
    void SendEventOnOpened(FoldOutType type) { SendEventOnOpenedToAll(type); }
    static void SendEventOnOpenedToAll(FoldOutType type) { OnOpen.Raise(type); }

private:
    void OnStart() override { OnOpen.Subscribe(this, &UIFoldOut::HandleEventFoldOutOpened); }
    void HandleEventFoldOutOpened();

    FoldOutType m_FoldOutType = FoldOutType::Generic;
    Ref<UIGroup> m_OriginUIGroup;  // what comes back in its place
};

}  // namespace torvane
