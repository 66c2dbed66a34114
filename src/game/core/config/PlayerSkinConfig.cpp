/*
 * Describes the skin table and loads what a skin needs: its template, its icon and its mesh.
 * Template and mesh both come from meshPath, while the icon's path is built from the id.
 */
#include "game/core/config/PlayerSkinConfig.h"

#include "engine/render/JointedRenderer.h"
#include "engine/render/Texture.h"
#include "game/climber/CharacterSkin.h"
#include "game/core/config/Rows.h"
#include "game/core/save/UnlockRecord.h"

namespace torvane {

void PlayerSkinConfigItem::Describe(Type<PlayerSkinConfigItem>& type) {
    type.Extends<ItemConfigBase>();
    type.Field("meshPath", &PlayerSkinConfigItem::meshPath).Names("templates");
    type.Field("know", &PlayerSkinConfigItem::know);
    type.Field("vfxObjects", &PlayerSkinConfigItem::vfxObjects).Names("templates");
}

Ref<CharacterSkin> PlayerSkinConfigItem::CharacterSkin() const {
    // The qualification is needed because inside this class the plain name means the method, not
    // the type.
    return LoadTemplate<torvane::CharacterSkin>(meshPath);
}

std::shared_ptr<Texture> PlayerSkinConfigItem::SpriteIcon() const {
    return LoadOnce(spriteIcon, "Textures/Character/" + id);
}

std::shared_ptr<const JointedMesh> PlayerSkinConfigItem::MeshObject() const {
    if (meshObject) return meshObject;
    // A mesh is kept once found. If the template does not load, the result is null and the next
    // call tries again.
    if (const Ref<JointedRenderer> renderer = LoadTemplate<JointedRenderer>(meshPath)) meshObject = renderer->GetMesh();
    return meshObject;
}

void PlayerSkinConfig::Describe(Type<PlayerSkinConfig>& type) {
    type.Field("skins", &PlayerSkinConfig::skins);
}

// The row can be changed through this pointer, and IsSkinAutoUnlocked sees a changed autoUnlock at
// once.
PlayerSkinConfigItem* PlayerSkinConfig::GetSKinConfig(std::string_view id) {
    return FindRow(skins, &PlayerSkinConfigItem::id, id);
}

bool PlayerSkinConfig::IsSkinAutoUnlocked(std::string_view id) const {
    // Searches directly because GetSKinConfig is not const. An unknown id counts as locked.
    const PlayerSkinConfigItem* skin = FindRow(skins, &PlayerSkinConfigItem::id, id);
    return skin && skin->autoUnlock;
}

std::string PlayerSkinConfig::GetSaveDataDefaultPattern() const {
    // Built from the rows as they stand at each call, not stored.
    return UnlockRecordOfRows(skins);
}

}  // namespace torvane
