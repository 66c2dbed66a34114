#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class PickupCollection;
class Rotate3DWorld;
class Text;

/// Shows one item of the collection close up: a letter to read, or a model to turn.
class UICollectionSharePanel final : public UIGroup {
public:
    static void Describe(Type<UICollectionSharePanel>& type);

    void ShowSharePanel(const std::string& itemId);
    void ButtonClose();
    void ButtonShare();

private:
    void OnStart() override;

    Ref<UIGroup> scrollContentPanel;
    Ref<UIGroup> letterSharePanel;
    Ref<UIGroup> modelSharePanel;
    Ref<Rotate3DWorld> MeshContent3D;
    Ref<Node> MeshContent3DAnchor;
    Ref<Image> shareItemBg;
    Ref<Image> shareItemImage;
    Ref<Text> shareContenText;
    Ref<PickupCollection> ShareTemplateTest;  // stands in for an item without a model

    Ref<Node> tempShareObject;
};

}  // namespace torvane
