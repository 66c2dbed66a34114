#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace torvane {

class Image;
class Text;
class UIGroup;
class UserMissionItem;

/// A notice about one mission, as the toast shows it.
struct MissioinInfoData {
    static MissioinInfoData GetInfoData(const UserMissionItem& mission);

    std::string m_id;
    std::string m_info;
    bool m_isComplete = false;
};

/// Shows queued mission notices one after another, each for a moment, on the panel below it. Nothing in play queues
/// one, so in a level it only notes each mission update and stays hidden.
class UIMissionToast final : public Component {
public:
    static void Describe(Type<UIMissionToast>& type);

    static Ref<UIMissionToast> Instance() { return _isntance; }

    void OnMissinoUpdate(const std::string& missionId, float value);
    void StartDisplayInfo();
    void StopDisplayInfo();
    void OnPlayerStartingLevel();
    /// For whoever has something to say; the display starts on the next mission update.
    void Enqueue(MissioinInfoData notice) { m_infoBuffer.push_back(std::move(notice)); }
    bool IsOnInfoDisplay() const { return m_isOnInfoDisplay; }
    const MissioinInfoData& Data() const { return data; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Sequence OnDisplayingInfo();

    static inline Ref<UIMissionToast> _isntance;

    Ref<UIGroup> m_grouop;
    float m_displayDration = 1.5f;  // seconds
    std::deque<MissioinInfoData> m_infoBuffer;
    bool m_isOnInfoDisplay = false;
    Ref<Text> m_infoText;
    Ref<Image> m_checkMarkIcon;
    MissioinInfoData data;
};

}  // namespace torvane
