#include "game/services/share/P_ShareContentManager.h"

#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFiles.h"
#include "engine/render/Texture.h"
#include "game/core/GlobalEvents.h"

namespace torvane {

REGISTER_COMPONENT(P_ShareContentManager);

void P_ShareContentManager::Describe(Type<P_ShareContentManager>& type) {
    type.Field("isUseIcon", &P_ShareContentManager::isUseIcon);
    type.Field("highScoreTextures", &P_ShareContentManager::highScoreTextures);
    type.Field("highScoreTexturesNames", &P_ShareContentManager::highScoreTexturesNames);
}

void P_ShareContentManager::OnCreate() {
    Instance = this;
    GlobalEvents::OnMainMenuReady.Subscribe(this, &P_ShareContentManager::OnMainMenuReady);
}

void P_ShareContentManager::OnMainMenuReady() {
    if (std::exchange(hasInit, true)) return;
    deleteImage(".");
    if (isUseIcon) initImageIcon();
}

// The folder can be one that the player chose, with pictures of their own in it, so only ours go.
void P_ShareContentManager::deleteImage(std::string_view folder) const {
    for (const std::string& name : DataFiles::List(folder)) {
        const bool picture = name.ends_with(".png") || name.ends_with(".jpg");
        if (picture && std::ranges::count(highScoreTexturesNames, LastPathPiece(name)) > 0) DataFiles::Delete(name);
    }
}

void P_ShareContentManager::initImageIcon() const {
    for (size_t i = 0; i < std::min(highScoreTextures.size(), highScoreTexturesNames.size()); ++i) {
        const std::string& name = highScoreTexturesNames[i];
        // A picture to share must not take the room that the next save needs.
        if (DataFiles::WriteIfRoom(name, highScoreTextures[i]->GetPixels().ToJpeg()))
            Log::Info("CaptureCam.WriteCapture:{} path:{}", name, (Application::DataFolder() / name).string());
    }
}

}  // namespace torvane
