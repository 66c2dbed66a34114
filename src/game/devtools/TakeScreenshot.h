#pragma once

#include <filesystem>

#include "engine/base/Geometry.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Component.h"

namespace torvane {

class Texture;
class UIGroup;

/// Saves screenshots from its camera at a key press, or one a frame while another key is held. Each file is written
/// on the game's one worker thread, so the frame never waits for the disk. It works in any build.
class TakeScreenshot final : public Component {
public:
    enum class Format { RAW, JPG, PNG, PPM };
    enum class ScreenshotMethod { ApplicationCaptureScreenshot, RenderTexture, ReadPixels };

    static void Describe(Type<TakeScreenshot>& type);

    /// On the next frame.
    void CaptureScreenshot() { captureScreenshot = true; }
    void SetObjectVisibleStatus(Ref<Node> object, bool visible);
    void Screenshot_ApplicationCaptureScreenshotMethod(const std::string& filename);
    /// The next free name in the folder, which it makes if need be.
    std::string uniqueFilename(int width, int height);

    int captureWidth = 1920;
    int captureHeight = 1080;
    Ref<Node> m_ObjectToHide;
    Ref<UIGroup> m_UIGroupToHide;
    bool m_MakeVisibleAgainAfterHidden = false;
    /// Keeps the texture and the picture from one capture to the next.
    bool optimizeForManyScreenshots = true;
    /// Of the render-texture method, and of every file's name.
    Format format = Format::PPM;
    std::string m_ScreenShotKey = "s";
    std::string m_VideoKey = "v";
    /// Below the game's data folder unless it is absolute. Empty for "screenshots" there, counted on from the files.
    std::string m_Folder = "_Screenshots";
    std::string m_ScreenshotBaseName;
    ScreenshotMethod m_ScreenshotMethod = ScreenshotMethod::ApplicationCaptureScreenshot;
    /// How many times larger than the screen the engine's capture is.
    int m_SuperSizeFactor = 0;

private:
    void OnUpdate() override;
    void Capture();
    void CaptureFromRenderTexture(const std::string& filename);
    Sequence CR_ReadPixels(std::string filename);
    std::filesystem::path Folder() const;
    std::string Extension() const;

    Rect rect;
    std::shared_ptr<Texture> renderTexture;
    std::optional<Pixels> screenShot;
    int counter = 0;
    bool captureScreenshot = false;
    bool captureVideo = false;
};

ENUM_NAMES(TakeScreenshot::Format, RAW, JPG, PNG, PPM)
ENUM_NAMES(TakeScreenshot::ScreenshotMethod, ApplicationCaptureScreenshot, RenderTexture, ReadPixels)

}  // namespace torvane
