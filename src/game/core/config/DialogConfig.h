#pragma once

#include "engine/scene/Type.h"

namespace torvane {

class Texture;

enum class DialogType { Auto, Manual, NoBackGround, NoBgWithButton };
ENUM_NAMES(DialogType, Auto, Manual, NoBackGround, NoBgWithButton)

/// One line that somebody says.
struct DialogConfigItem {
    static void Describe(Type<DialogConfigItem>& type);

    int ID() const { return ParseInt(m_id).value_or(0); }
    /// The term of the speaker's name; empty without a speaker.
    std::string GetActorName() const;
    std::string ActorNameKey() const { return GetActorName(); }
    std::shared_ptr<Texture> GetActorIcon() const;
    std::shared_ptr<Texture> Icon() const { return GetActorIcon(); }

    std::string m_id;
    DialogType type = DialogType::Auto;
    int group_id = 0;     // the saved game remembers which groups have been read
    std::string context;  // the line's term
    std::string name;
    int next_id = 0;
    bool showMenu = false;
    std::string actor_id;
};

/// The table of story and hint lines.
struct DialogConfig {
    static void Describe(Type<DialogConfig>& type);
    /// The groups that a new player has read.
    static std::vector<int> GetDefaultValue() { return {}; }

    const DialogConfigItem* GetDialogConfigItemById(int id) const;
    const DialogConfigItem* GetDialogConfigItemById(std::string_view id) const;

    std::vector<DialogConfigItem> dialogs;
};

}  // namespace torvane
