/*
 * Describes the zone table and looks zones up in it. The zones form a chain through requireZoneId:
 * the first names kNoId, and the zone after a given one is the row that requires it. The lookups
 * hand out pointers to rows, so they hold only while the zones vector is left unchanged.
 */
#include "game/progression/zones/ZoneConfig.h"

#include "engine/render/Texture.h"
#include "game/core/config/Rows.h"

namespace torvane {

void ZoneConfigItem::Describe(Type<ZoneConfigItem>& type) {
    type.Required("id", &ZoneConfigItem::id);
    type.Field("requireZoneId", &ZoneConfigItem::requireZoneId).Names("zone");
    type.Required("name", &ZoneConfigItem::name).Names("term");
    type.Field("describe", &ZoneConfigItem::describe).Names("term");
    type.Field("unlockNewsId", &ZoneConfigItem::unlockNewsId).Names("news");
    type.Required("sortIndex", &ZoneConfigItem::sortIndex);
}

std::shared_ptr<Texture> ZoneConfigItem::TitleImage() const {
    return LoadOnce(titleImage, "Textures/Zone/" + id);
}

void ZoneConfig::Describe(Type<ZoneConfig>& type) {
    type.Field("zones", &ZoneConfig::zones);
}

const ZoneConfigItem* ZoneConfig::GetZoneById(std::string_view id) const {
    return FindRow(zones, &ZoneConfigItem::id, id);
}

const ZoneConfigItem* ZoneConfig::GetFirstZone() const {
    return FindRow(zones, &ZoneConfigItem::requireZoneId, kNoId);
}

const ZoneConfigItem* ZoneConfig::GetNextZone(std::string_view id) const {
    const ZoneConfigItem* next = FindRow(zones, &ZoneConfigItem::requireZoneId, id);
    // If zone "2" requires "1" and nothing requires "2", both "1" and "2" lead to "2". An id that
    // no row has or requires gives null.
    return next ? next : GetZoneById(id);
}

}  // namespace torvane
