/*
 * Describes the speaker table to the type system, looks speakers up by id and loads a speaker's
 * icon when it is first asked for.
 */
#include "game/core/config/DialogActorConfig.h"

#include "engine/render/Texture.h"
#include "game/core/config/Rows.h"

namespace torvane {

void DialogActorConfigItem::Describe(Type<DialogActorConfigItem>& type) {
    type.Required("m_id", &DialogActorConfigItem::m_id);
    type.Required("name_key", &DialogActorConfigItem::name_key).Names("term");
}

std::shared_ptr<Texture> DialogActorConfigItem::Icon() const {
    // The path comes from the id, so "12" loads "Textures/Dialog/12"; renaming an id means
    // renaming its picture.
    return LoadOnce(icon, "Textures/Dialog/" + m_id);
}

void DialogActorConfig::Describe(Type<DialogActorConfig>& type) {
    type.Field("actors", &DialogActorConfig::actors);
}

const DialogActorConfigItem* DialogActorConfig::GetDialogActorItemById(std::string_view id) const {
    return FindRow(actors, &DialogActorConfigItem::m_id, id);
}

}  // namespace torvane
