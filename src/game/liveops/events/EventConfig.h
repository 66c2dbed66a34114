#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Type.h"
#include "game/core/util/TextUtil.h"

namespace torvane {

class Texture;
struct EventConfigItem;

/// The table of seasonal events. The online parameters say when each runs.
struct EventConfig {
    enum class EventType {
        None,
        SprintFestival,
        SpringEvent,
        SummerEvent,
        Xmas,
        Valentine,
        Easter,
        Fool,
        Halloween,
        Thanksgiving,
        NewYear,
        DragonBoat,
        MidAutumn,
        Qingming,
        Unused = 999,
    };

    static void Describe(Type<EventConfig>& type);

    /// An event's progress in the saved game; nothing before that is ready.
    static std::optional<std::string> GetEventData(std::string_view prefix);
    static void SetEventData(std::string_view prefix, std::string_view itemData);

    void UpdateAll();
    /// Running or not.
    EventConfigItem* GetEvent(EventType type);
    EventConfigItem* GetCurrentEvent();

    std::vector<EventConfigItem> events;
};
ENUM_NAMES(EventConfig::EventType, None, SprintFestival, SpringEvent, SummerEvent, Xmas, Valentine, Easter, Fool,
           Halloween, Thanksgiving, NewYear, DragonBoat, MidAutumn, Qingming, Unused)

/// One event, with its tuning ("step,20,50;item,1,3") and the player's progress ("collect,35;reward,1").
struct EventConfigItem {
    // Keys of the tuning.
    static constexpr std::string_view Ratio = "ratio";
    static constexpr std::string_view TypesRatio = "types_ratio";
    static constexpr std::string_view Coin = "coin";
    static constexpr std::string_view Item = "item";
    static constexpr std::string_view Step = "step";
    // Keys of the progress.
    static constexpr std::string_view Collect = "collect";
    static constexpr std::string_view Reward = "reward";
    static constexpr std::string_view Finish = "finish";

    static void Describe(Type<EventConfigItem>& type);

    /// Takes the switch, the dates and the tuning from the online parameters.
    void Update();
    bool Switch() const { return m_switch; }
    /// Whether now lies within its dates, switched on or not.
    bool TimeAwailable() const;
    bool IsFinish() const { return GetDataValue(Finish, false); }
    void SetIsFinish(bool finished) { SetDataValue(Finish, finished); }

    /// With a size, exactly that many; otherwise as many as the tuning has.
    template <class T>
    std::vector<T> GetConfigValues(std::string_view key, int size = 0) const {
        std::vector<T> values;
        for (const std::string& text : ConfigTexts(key, size)) values.push_back(Util::ToValue(text, T{}));
        return values;
    }

    template <class T>
    T GetConfigValue(std::string_view key, T defaultValue) const {
        return ValueOr(ConfigText(key), defaultValue);
    }

    template <class T>
    T GetDataValue(std::string_view key, T defaultValue) const {
        return ValueOr(DataText(key), defaultValue);
    }

    void SetDataValue(std::string_view key, const TextArgument& value);

    EventConfig::EventType m_type = EventConfig::EventType::None;
    std::string m_prefix;                           // of its online keys and its saved progress
    std::string m_targetLevelId;                    // empty for the endless level played last
    std::vector<std::shared_ptr<Texture>> m_icons;  // the item's, then the coin's
    bool m_switch = false;
    std::string m_start;
    std::string m_end;
    DateTime Start;
    DateTime End;
    std::string m_config;

private:
    template <class T>
    static T ValueOr(const std::optional<std::string>& text, T defaultValue) {
        return text ? Util::ToValue(*text, defaultValue) : defaultValue;
    }

    std::vector<std::string> ConfigTexts(std::string_view key, int size) const;
    std::optional<std::string> ConfigText(std::string_view key) const;
    std::optional<std::string> DataText(std::string_view key) const;
    const std::string& Progress() const;

    mutable std::string m_stringData;
};

}  // namespace torvane
