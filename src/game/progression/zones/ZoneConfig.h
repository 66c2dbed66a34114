#pragma once

#include "engine/scene/Type.h"
#include "game/core/config/RowId.h"

namespace torvane {

class Texture;

/// One peak of the map.
struct ZoneConfigItem {
    static void Describe(Type<ZoneConfigItem>& type);
    std::shared_ptr<Texture> TitleImage() const;

    std::string id;
    std::string requireZoneId{kNoId};
    std::string name;      // a term
    std::string describe;  // a term
    std::string unlockNewsId;
    int sortIndex = 0;

private:
    mutable std::shared_ptr<Texture> titleImage;
};

/// The table of zones, in the order in which they open and stand on the map.
struct ZoneConfig {
    static void Describe(Type<ZoneConfig>& type);
    static int CompareZone(const ZoneConfigItem& a, const ZoneConfigItem& b) { return a.sortIndex - b.sortIndex; }

    const ZoneConfigItem* GetZoneById(std::string_view id) const;
    const ZoneConfigItem* GetFirstZone() const;
    /// The last zone is followed by itself.
    const ZoneConfigItem* GetNextZone(std::string_view id) const;

    std::vector<ZoneConfigItem> zones;
};

}  // namespace torvane
