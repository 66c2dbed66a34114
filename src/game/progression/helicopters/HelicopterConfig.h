#pragma once

#include "game/core/config/ItemConfig.h"

namespace torvane {

class Node;
class Texture;

/// One helicopter. The last digit of its id picks the model that a HelicopterDisplay shows.
struct HelicopterConfigItem : ItemConfigBase {
    static void Describe(Type<HelicopterConfigItem>& type);

    std::shared_ptr<Texture> SpriteIcon() const;
    Ref<Node> Template() const;

    std::string templatePath;
    Vec3 offset{0};  // where the climber sits
    /// The shop lists it only once the player owns it.
    bool isVip = false;

private:
    mutable std::shared_ptr<Texture> spriteIcon;
    mutable Ref<Node> templateObject;
};

/// The table of helicopters, in the shop's order.
struct HelicopterConfig {
    static void Describe(Type<HelicopterConfig>& type);

    HelicopterConfigItem* FindHelicopterConfig(std::string_view id);
    bool IsHelicopterAutoUnlocked(std::string_view id) const;
    /// The unlock record of a new game.
    std::string GetSaveDataDefaultPattern() const;

    std::vector<HelicopterConfigItem> helicopters;
};

}  // namespace torvane
