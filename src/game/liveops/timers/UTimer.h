#pragma once

#include "game/liveops/timers/UTimerRunable.h"

namespace torvane {

/// The store of all timers, which keeps them in the preferences from one run to the next.
class UTimer final : public Component {
public:
    static constexpr auto K_UTIMER_SAVE_DATA = "k_utimer_save_data";
    static constexpr auto K_ROOT_OBJECT_NAME = "UTimer";
    /// Id, repeat flag, repeat count, time stamp, duration.
    static constexpr auto K_DATA_BODY_FORMAT = "{0}_{1}_{2}_{3}_{4}";
    static constexpr float K_AUTO_SAVE_INTERVAL = 10;  // seconds

    /// Created and loaded on first use.
    static UTimer& Instance();
    /// Made if there is none of that name.
    static Ref<UTimerRunable> Timer(const std::string& id);
    static int64_t GetLocalTimeStamp();

    Ref<UTimerRunable> CreateTimer(const std::string& id, int duration, UTimerRunable::Handler onCompleteHandler,
                                   bool isRepeat);
    /// Adds the timers of a stored text, or without one those of the preferences. False if there was nothing to read.
    bool SetupTimers(const std::string& raw);
    bool UpdateFromOuterSource(const std::string& data) { return SetupTimers(data); }
    std::string ToString() const;
    void SaveData() const;

private:
    void Init();
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveData(); }

    UTimerRunable& AddTimer(const std::string& id);
    void ReadRecord(std::string_view record);

    static inline Ref<UTimer> _instance;

    bool _didInitOnce = false;
    std::vector<Ref<UTimerRunable>> m_timers;
    float m_lastPassedTime = 0;  // seconds since the last automatic save
};

}  // namespace torvane
