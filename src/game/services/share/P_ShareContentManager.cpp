#include "game/services/share/P_ShareContentManager.h"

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

void P_ShareContentManager::deleteImage(std::string_view folder) {
    for (const std::string& name : DataFiles::List(folder)) {
        if (name.ends_with(".png") || name.ends_with(".jpg")) DataFiles::Delete(name);
    }
}

void P_ShareContentManager::initImageIcon() const {
    for (size_t i = 0; i < std::min(highScoreTextures.size(), highScoreTexturesNames.size()); ++i) {
        const std::string& name = highScoreTexturesNames[i];
        if (DataFiles::Write(name, highScoreTextures[i]->GetPixels().ToJpeg()))
            Log::Info("CaptureCam.WriteCapture:{} path:{}", name, (Application::DataFolder() / name).string());
    }
}

}  // namespace torvane
