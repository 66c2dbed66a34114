/*
 * Describes the table of dialog lines and finds a line by number or by text. A line stores just
 * its speaker's id, so the speaker's name and icon are looked up in the global actor table at each
 * call. That table must therefore be reachable through Global before either is asked for.
 */
#include "game/core/config/DialogConfig.h"

#include "game/core/Global.h"
#include "game/core/config/DialogActorConfig.h"
#include "game/core/config/Rows.h"

namespace torvane {

void DialogConfigItem::Describe(Type<DialogConfigItem>& type) {
    type.Required("m_id", &DialogConfigItem::m_id);
    type.Field("type", &DialogConfigItem::type);
    type.Field("group_id", &DialogConfigItem::group_id);
    type.Required("context", &DialogConfigItem::context).Names("term");
    type.Field("name", &DialogConfigItem::name);
    type.Field("next_id", &DialogConfigItem::next_id).Names("dialog");
    type.Field("showMenu", &DialogConfigItem::showMenu);
    type.Field("actor_id", &DialogConfigItem::actor_id).Names("actor");
}

std::string DialogConfigItem::GetActorName() const {
    const DialogActorConfigItem* actor = Global::DialogActorConfig().GetDialogActorItemById(actor_id);
    // This is the key of the name, not the translated text.
    return actor ? actor->name_key : "";
}

std::shared_ptr<Texture> DialogConfigItem::GetActorIcon() const {
    const DialogActorConfigItem* actor = Global::DialogActorConfig().GetDialogActorItemById(actor_id);
    return actor ? actor->Icon() : nullptr;
}

void DialogConfig::Describe(Type<DialogConfig>& type) {
    type.Field("dialogs", &DialogConfig::dialogs);
}

const DialogConfigItem* DialogConfig::GetDialogConfigItemById(int id) const {
    // Compares parsed numbers, so a row whose id is not a number counts as 0 and can match a
    // search for 0. The overload below compares the text itself.
    return FindRow(dialogs, &DialogConfigItem::ID, id);
}

const DialogConfigItem* DialogConfig::GetDialogConfigItemById(std::string_view id) const {
    return FindRow(dialogs, &DialogConfigItem::m_id, id);
}

}  // namespace torvane
