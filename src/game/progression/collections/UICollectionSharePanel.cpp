/*
 * Opens one collection item close up, as text for an item of the letter type and as a model for
 * any other type. ShowSharePanel looks the item up, drops the previous model, switches between the
 * two inner panels and fills the one it needs; ButtonClose hides them all and brings the scroll
 * panel back. tempShareObject holds the current model, and OnStart reads it to decide whether
 * MeshContent3D should be enabled.
 */
#include "game/progression/collections/UICollectionSharePanel.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/config/CollectionConfig.h"
#include "game/core/util/NodeUtil.h"
#include "game/presentation/scenery/Rotate3DWorld.h"
#include "game/world/pickups/PickupCollection.h"

namespace torvane {
namespace {

constexpr CollectItemType kLetterType = CollectItemType::High;
// Three times the scale of 50 that a list slot uses for its model.
constexpr float kModelScale = 150;

}  // namespace

REGISTER_COMPONENT(UICollectionSharePanel);

void UICollectionSharePanel::Describe(Type<UICollectionSharePanel>& type) {
    type.Extends<UIGroup>();
    type.Required("letterSharePanel", &UICollectionSharePanel::letterSharePanel);
    type.Required("modelSharePanel", &UICollectionSharePanel::modelSharePanel);
    type.Required("MeshContent3D", &UICollectionSharePanel::MeshContent3D);
    type.Required("MeshContent3DAnchor", &UICollectionSharePanel::MeshContent3DAnchor);
    type.Required("shareContenText", &UICollectionSharePanel::shareContenText);
    type.Required("ShareTemplateTest", &UICollectionSharePanel::ShareTemplateTest);
    type.Field("scrollContentPanel", &UICollectionSharePanel::scrollContentPanel);
    type.Field("shareItemBg", &UICollectionSharePanel::shareItemBg);
    type.Field("shareItemImage", &UICollectionSharePanel::shareItemImage);
    type.Operation("ShowSharePanel", &UICollectionSharePanel::ShowSharePanel);
    type.Operation("ButtonClose", &UICollectionSharePanel::ButtonClose);
    type.Operation("ButtonShare", &UICollectionSharePanel::ButtonShare);
}

void UICollectionSharePanel::OnStart() {
    // The panel starts only once it is shown, perhaps with a model that should already be turning.
    MeshContent3D->SetEnabled(bool(tempShareObject));
}

void UICollectionSharePanel::ShowSharePanel(const std::string& itemId) {
    const CollectionConfigItem* item = Global::GetCollectionItem(itemId);
    // Returning before anything is switched leaves the panel as it was when the id is unknown.
    if (!item) return Log::Error("There is no item {} to show", itemId);

    SetActiveState(true);
    // The old model goes before the type is looked at, so opening a letter after a model leaves no
    // model behind, and OnStart then keeps MeshContent3D off.
    Destroy(std::exchange(tempShareObject, {}));
    const bool isLetter = item->m_type == kLetterType;
    letterSharePanel->SetActiveState(isLetter);
    modelSharePanel->SetActiveState(!isLetter);
    if (isLetter) return shareContenText->SetTerm(item->m_desc);

    // Needed on every model, since ButtonClose disables the component and OnStart does not run
    // again for a second item.
    MeshContent3D->SetEnabled(true);
    tempShareObject =
        Instantiate(item->ModelPrefab() ? item->ModelPrefab() : ShareTemplateTest->GetNode(), MeshContent3DAnchor);
    tempShareObject->SetLocalPosition(Vec3(0));
    tempShareObject->SetLocalScale(Vec3(kModelScale));
}

void UICollectionSharePanel::ButtonClose() {
    if (tempShareObject) {
        // The model is only hidden here; it is destroyed when the next item is shown.
        Util::SetVisible(tempShareObject, false);
        Log::Info("===========ButtonClose===========");
    }
    letterSharePanel->SetActiveState(false);
    modelSharePanel->SetActiveState(false);
    MeshContent3D->SetEnabled(false);
    SetActiveState(false);
    // This panel is registered as a plain field rather than a required one, hence the check.
    if (scrollContentPanel) scrollContentPanel->SetActiveState(true);
}

void UICollectionSharePanel::ButtonShare() {
    Log::Info("============ButtonShare===========");
}

}  // namespace torvane
