/*
 * Declares the row of a speaker and the table that holds such rows, with a lookup that hands out
 * pointers into the table.
 */
#pragma once

#include "engine/scene/Type.h"

namespace torvane {

class Texture;

/// Somebody who speaks in dialogs.
struct DialogActorConfigItem {
    static void Describe(Type<DialogActorConfigItem>& type);

    // An id that is not a number gives 0.
    int ID() const { return ParseInt(m_id).value_or(0); }
    std::shared_ptr<Texture> Icon() const;

    std::string m_id;
    std::string name_key;

private:
    // Mutable because the const Icon() fills it.
    mutable std::shared_ptr<Texture> icon;
};

/// The table of speakers.
struct DialogActorConfig {
    static void Describe(Type<DialogActorConfig>& type);
    const DialogActorConfigItem* GetDialogActorItemById(std::string_view id) const;

    std::vector<DialogActorConfigItem> actors;
};

}  // namespace torvane
