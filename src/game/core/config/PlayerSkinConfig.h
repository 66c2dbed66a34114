#pragma once

#include "game/core/config/ItemConfig.h"

namespace torvane {

class CharacterSkin;
class Texture;
struct JointedMesh;

/// One look for the climber.
struct PlayerSkinConfigItem : ItemConfigBase {
    static void Describe(Type<PlayerSkinConfigItem>& type);

    Ref<torvane::CharacterSkin> CharacterSkin() const;
    std::shared_ptr<Texture> SpriteIcon() const;
    std::shared_ptr<const JointedMesh> MeshObject() const;

    std::string meshPath;  // of the template that holds the CharacterSkin
    /// The shop shows an unknown skin as a silhouette, after the others.
    bool know = true;
    std::vector<std::string> vfxObjects;

private:
    mutable std::shared_ptr<Texture> spriteIcon;
    mutable std::shared_ptr<const JointedMesh> meshObject;
};

/// The table of the climber's skins.
struct PlayerSkinConfig {
    static void Describe(Type<PlayerSkinConfig>& type);

    PlayerSkinConfigItem* GetSKinConfig(std::string_view id);
    bool IsSkinAutoUnlocked(std::string_view id) const;
    /// The unlock record of a new game.
    std::string GetSaveDataDefaultPattern() const;

    std::vector<PlayerSkinConfigItem> skins;
};

}  // namespace torvane
