/*
 * Takes pictures on the game's thread and hands the finished bytes to a worker thread that writes
 * them. OnUpdate turns keys and requests into a call of Capture, which picks a file name, hides
 * what should not be seen and runs one of three methods. Each method builds a WriteJob for the
 * single ScreenshotWriter, whose queue and quitting flag are guarded by one mutex. The ReadPixels
 * method runs as a sequence over many frames, so its job is queued long after Capture has
 * returned.
 */
#include "game/devtools/TakeScreenshot.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <regex>
#include <thread>

#include "engine/base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/InputField.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {
namespace {

/// The picture is read back a little after it is taken, so that the frame that shows it is not held up.
constexpr int kReadPixelsSettleFrames = 15;
constexpr auto kReadPixelsWriteDelay = std::chrono::milliseconds(100);
// Used when m_Folder is empty.
constexpr auto kDefaultFolder = "screenshots";

/// One file to write: what is logged around it, and its bytes.
struct WriteJob {
    std::filesystem::path file;
    std::string header;
    std::string content;
    // Both callbacks run on the worker thread, later than the capture, so they must own all that
    // they use. The second runs only if the file was written.
    std::function<void()> before;
    std::function<void()> after;
};

/// The one worker thread that the game starts. It writes files in the order they were given, and touches no engine
/// object; at exit it finishes what it was given.
class ScreenshotWriter {
public:
    ~ScreenshotWriter() {
        {
            const std::scoped_lock lock(m_Mutex);
            // Set under the lock, so that the worker cannot miss it between testing its condition
            // and going to sleep.
            m_Quitting = true;
        }
        m_Wake.notify_one();
        // No thread exists if nothing was ever written. Otherwise the join waits until the queue
        // is empty.
        if (m_Thread.joinable()) m_Thread.join();
    }

    void Write(WriteJob job) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Jobs.push_back(std::move(job));
            // The thread starts with the first job. It needs the same mutex, so it cannot look at
            // the queue until this block ends.
            if (!m_Thread.joinable()) m_Thread = std::thread([this] { Work(); });
        }
        m_Wake.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Quitting || !m_Jobs.empty(); });
            // An empty queue here means that the writer is quitting. Testing the queue and not the
            // flag lets the jobs still waiting be written first.
            if (m_Jobs.empty()) return;
            WriteJob job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            // The lock is let go before the slow part, so Write can add jobs while a file is being
            // written.
            lock.unlock();

            if (job.before) job.before();
            if (const std::error_code error =
                    Files::Write(job.file, job.header + job.content, Files::Durability::SurviveCrash)) {
                Log::Error("Could not write the screenshot {}: {}", job.file.string(), error.message());
            } else if (job.after) {
                job.after();
            }
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<WriteJob> m_Jobs;
    bool m_Quitting = false;
    std::thread m_Thread;
};

ScreenshotWriter& Writer() {
    // Made at the first use and destroyed at exit, which is when the remaining jobs are finished.
    static ScreenshotWriter writer;
    return writer;
}

std::string ToLower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

REGISTER_COMPONENT(TakeScreenshot);

void TakeScreenshot::Describe(Type<TakeScreenshot>& type) {
    type.Field("captureWidth", &TakeScreenshot::captureWidth);
    type.Field("captureHeight", &TakeScreenshot::captureHeight);
    type.Field("m_ObjectToHide", &TakeScreenshot::m_ObjectToHide);
    type.Field("m_UIGroupToHide", &TakeScreenshot::m_UIGroupToHide);
    type.Field("m_MakeVisibleAgainAfterHidden", &TakeScreenshot::m_MakeVisibleAgainAfterHidden);
    type.Field("optimizeForManyScreenshots", &TakeScreenshot::optimizeForManyScreenshots);
    type.Field("format", &TakeScreenshot::format);
    type.Field("m_ScreenShotKey", &TakeScreenshot::m_ScreenShotKey);
    type.Field("m_VideoKey", &TakeScreenshot::m_VideoKey);
    type.Field("m_Folder", &TakeScreenshot::m_Folder);
    type.Field("m_ScreenshotBaseName", &TakeScreenshot::m_ScreenshotBaseName);
    type.Field("m_ScreenshotMethod", &TakeScreenshot::m_ScreenshotMethod);
    type.Field("m_SuperSizeFactor", &TakeScreenshot::m_SuperSizeFactor);
    type.State("counter", &TakeScreenshot::counter);
    type.Operation("CaptureScreenshot", &TakeScreenshot::CaptureScreenshot);
}

void TakeScreenshot::OnUpdate() {
    // Keys typed into a field are words, not commands.
    const bool keysAreFree = !InputField::IsAnyFocused();
    // A request stays set until Capture clears it, whether it came from the key or from
    // CaptureScreenshot. The video flag is worked out anew each frame, so it ends when the key is
    // released.
    captureScreenshot = captureScreenshot || (keysAreFree && Input::WasKeyPressed(m_ScreenShotKey));
    captureVideo = keysAreFree && Input::IsKeyHeld(m_VideoKey);
    if (captureScreenshot || captureVideo) Capture();
}

void TakeScreenshot::Capture() {
    captureScreenshot = false;
    Log::Info("Attempting screenshot using method: {}", EnumName(m_ScreenshotMethod));
    // The name is settled before the capture starts, so a method that finishes later still writes
    // to the file chosen here.
    const std::string filename = uniqueFilename(static_cast<int>(rect.Width()), static_cast<int>(rect.Height()));
    if (m_ObjectToHide) SetObjectVisibleStatus(m_ObjectToHide, false);
    if (m_UIGroupToHide) m_UIGroupToHide->SetActiveState(false);

    switch (m_ScreenshotMethod) {
        case ScreenshotMethod::ApplicationCaptureScreenshot:
            Screenshot_ApplicationCaptureScreenshotMethod(filename);
            break;
        case ScreenshotMethod::RenderTexture: CaptureFromRenderTexture(filename); break;
        case ScreenshotMethod::ReadPixels: StartSequence(CR_ReadPixels(filename)); break;
        default: Log::Error("Invalid capture method: {}", static_cast<int>(m_ScreenshotMethod));
    }

    if (!m_MakeVisibleAgainAfterHidden) return;
    if (m_ObjectToHide) SetObjectVisibleStatus(m_ObjectToHide, true);
    if (m_UIGroupToHide) m_UIGroupToHide->SetActiveState(true);
}

void TakeScreenshot::SetObjectVisibleStatus(Ref<Node> object, bool visible) {
    object->SetActive(visible);
}

std::filesystem::path TakeScreenshot::Folder() const {
    if (m_Folder.empty()) return Application::DataFolder() / kDefaultFolder;
    // A relative folder would land wherever the game happened to be started from.
    const std::filesystem::path folder(m_Folder);
    // For example, "_Screenshots" becomes a folder of that name inside the data folder.
    return folder.is_absolute() ? folder : Application::DataFolder() / folder;
}

std::string TakeScreenshot::Extension() const {
    return ToLower(std::string(EnumName(format)));
}

std::string TakeScreenshot::uniqueFilename(int width, int height) {
    const std::filesystem::path folder = Folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A failure is only logged; a name is still returned, and the write then reports its own
    // error.
    if (error) Log::Error("Could not make the screenshot folder {}: {}", folder.string(), error.message());

    if (m_Folder.empty()) {
        // The pattern holds the size and the extension but not the base name, so files with
        // another base name are counted too.
        const std::regex taken(fmt::format(R"(screen_{}x{}.*\.{})", width, height, Extension()));
        counter = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (std::regex_match(entry.path().filename().string(), taken)) ++counter;
        }
    }
    // With 3 matching files in the default folder, the name ends in _3 and the counter moves to 4.
    // With m_Folder set, the files are not counted and the number goes on from the last capture.
    return fmt::format("{}/screen_{}x{}_{}_{}.{}", folder.string(), width, height, m_ScreenshotBaseName, counter++,
                       Extension());
}

void TakeScreenshot::Screenshot_ApplicationCaptureScreenshotMethod(const std::string& filename) {
    RenderSystem* render = RenderSystem::Current();
    if (!render) return Log::Error("There is no screen to capture");
    // A factor of 0, the default, is raised to 1, the screen's own size. The capture and the PNG
    // encoding happen here, and only the writing is left to the worker.
    Writer().Write({.file = filename, .content = render->CaptureScreen(std::max(1, m_SuperSizeFactor)).ToPng()});
}

void TakeScreenshot::CaptureFromRenderTexture(const std::string& filename) {
    // The camera must be on the same node as this component.
    const Ref<Camera> camera = GetComponent<Camera>();
    RenderSystem* render = RenderSystem::Current();
    if (!camera || !render) return Log::Error("A render-texture screenshot needs a camera and a screen");

    // The size is read only when the texture is made. While the texture is kept, a change of
    // captureWidth or captureHeight has no effect.
    if (!renderTexture) {
        rect = {{0, 0}, {static_cast<float>(captureWidth), static_cast<float>(captureHeight)}};
        renderTexture = Texture::CreateTarget({captureWidth, captureHeight});
    }
    // The camera draws into the texture for this one capture only. Without giving the old target
    // back, its later frames would go there too.
    const std::shared_ptr<Texture> previousTarget = camera->TargetTexture();
    camera->SetTargetTexture(renderTexture);
    screenShot = render->CaptureCamera(*camera);
    camera->SetTargetTexture(previousTarget);

    WriteJob job{.file = filename};
    switch (format) {
        case Format::PNG: job.content = screenShot->ToPng(); break;
        case Format::JPG: job.content = screenShot->ToJpeg(); break;
        case Format::RAW: job.content = screenShot->ToRgb(); break;
        // The same bytes as RAW, with a header in front that describes the picture.
        case Format::PPM:
            job.header = screenShot->PpmHeader();
            job.content = screenShot->ToRgb();
            break;
    }
    job.before = [filename] { Log::Info("Attempting to write out screenshot from render texture {}...", filename); };
    // The size is taken now, before the job is moved away, and does not count the PPM header.
    job.after = [filename, size = job.content.size()] {
        Log::Info("... finished, wrote screenshot {} of size {}", filename, size);
    };
    Writer().Write(std::move(job));

    // The job owns its encoded bytes, so the texture and the picture can be dropped while the file
    // still waits to be written.
    if (!optimizeForManyScreenshots) {
        renderTexture.reset();
        screenShot.reset();
    }
}

// The name is taken by value because the sequence goes on after the caller's string is gone.
Sequence TakeScreenshot::CR_ReadPixels(std::string filename) {
    // Waits until the frame has been drawn, so that the capture holds the whole of it.
    co_await EndOfFrame();
    RenderSystem* render = RenderSystem::Current();
    if (!render) co_return Log::Error("There is no screen to capture");
    const Pixels picture = render->CaptureScreen();
    // Two waits of 15 frames come before the encoding and one after it, 45 in all, or about 0.75
    // seconds at 60 frames a second.
    co_await Frames(kReadPixelsSettleFrames);
    co_await Frames(kReadPixelsSettleFrames);
    std::string png = picture.ToPng();
    co_await Frames(kReadPixelsSettleFrames);

    Writer().Write({
        .file = filename,
        .content = std::move(png),
        .before =
            [filename] {
                Log::Info("Starting thread to write out screenshot from ReadPixels to {}", filename);
                // This sleep holds up the worker and the jobs queued behind it, but not the game.
                std::this_thread::sleep_for(kReadPixelsWriteDelay);
            },
        .after = [] { Log::Info("...finished thread to write out screenshot from ReadPixels."); },
    });
}

}  // namespace torvane
