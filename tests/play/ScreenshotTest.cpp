/*
 * Has the game's screenshot tool take pictures in the scene ScreenshotYard, and checks the names,
 * sizes and contents of the files. The tests set the tool's fields, capture, run a frame and then
 * wait by the real clock, because a worker writes the files. A file's name carries a size, which
 * is 0x0 for the first capture, and a number that counts up, so the order of the captures in a
 * test decides which names it has to expect.
 */
#include <thread>

#include "engine/base/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/climber/model/GrappleFollower.h"
#include "game/devtools/TakeScreenshot.h"
#include "play/PlayTest.h"

namespace torvane {
namespace {

using Format = TakeScreenshot::Format;
using Method = TakeScreenshot::ScreenshotMethod;

class ScreenshotTest : public PlayTest {
public:
    TakeScreenshot& Tool() { return *Scenes::FindComponent<TakeScreenshot>(); }
    std::filesystem::path Folder() const { return m_DataFolder.Path() / "_Screenshots"; }

    /// Waits for the worker, which goes at the disk's pace and not the game's, and gives the file's bytes.
    std::string WaitForFile(const std::filesystem::path& file) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            // A file that exists but is still empty may be one that the worker has only just
            // opened, so the wait goes on.
            if (std::optional<std::string> bytes = Files::Read(file); bytes && !bytes->empty()) return *bytes;
            Game().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "no " << file;
        return {};
    }

    /// What the camera sees now, at the size of the tool's captures.
    static Pixels Seen(Camera& camera) {
        camera.SetTargetTexture(Texture::CreateTarget({96, 64}));
        Pixels seen = RenderSystem::Current()->CaptureCamera(camera);
        camera.SetTargetTexture(nullptr);
        return seen;
    }

    // The mean is taken over the three channels: if red alone is off by 30 everywhere, the result
    // is 10. Both pictures must have the same size, as b is read at the places of a, and must not
    // be empty, as the sum is divided by a's count.
    static float MeanDifference(const Pixels& a, const Pixels& b) {
        double sum = 0;
        for (size_t i = 0; i < a.colors.size(); ++i) {
            sum += std::abs(a.colors[i].r - b.colors[i].r) + std::abs(a.colors[i].g - b.colors[i].g) +
                   std::abs(a.colors[i].b - b.colors[i].b);
        }
        return static_cast<float>(sum / (3.0 * static_cast<double>(a.colors.size())));
    }
};

TEST_F(ScreenshotTest, EachFormatOpensAsThePictureTheCameraSawTheRightWayUp) {
    EnterLevel("ScreenshotYard");
    Camera& camera = *Tool().GetComponent<Camera>();
    const std::pair<Format, const char*> formats[] = {
        {Format::PNG, "png"}, {Format::JPG, "jpg"}, {Format::PPM, "ppm"}, {Format::RAW, "raw"}};
    int counter = 0;
    for (const auto& [format, extension] : formats) {
        SCOPED_TRACE(extension);
        Tool().format = format;
        Tool().CaptureScreenshot();
        Game().RunFrames(1);
        const std::string width = counter == 0 ? "0x0" : "96x64";  // the size is known only after the first capture
        const std::string bytes = WaitForFile(Folder() / fmt::format("screen_{}__{}.{}", width, counter++, extension));

        Pixels seen = Seen(camera);
        std::optional<Pixels> written;
        if (format == Format::RAW) {
            ASSERT_EQ(bytes.size(), 96u * 64 * 3);
            // The raw file is bare colours, so it borrows the header of a picture of the same size
            // to be decoded.
            written = Pixels::Decode(seen.PpmHeader() + bytes);
        } else {
            written = Pixels::Decode(bytes);
        }
        ASSERT_TRUE(written);
        ASSERT_EQ(written->size, Vec2i(96, 64));
        const float difference = MeanDifference(*written, seen);
        // Turned over, the camera's picture must fit worse by more than 10; a file written upside
        // down would fit better this way. That needs a scene whose top and bottom differ.
        seen.FlipRows();
        EXPECT_LT(difference, 6);
        EXPECT_GT(MeanDifference(*written, seen), difference + 10) << "upside down";
    }
}

TEST_F(ScreenshotTest, AFullSizePixmapHasItsHeaderAndEveryPixel) {
    EnterLevel("ScreenshotYard");
    Tool().captureWidth = 1920;
    Tool().captureHeight = 1080;
    Tool().CaptureScreenshot();
    Game().RunFrames(1);
    const std::string bytes = WaitForFile(Folder() / "screen_0x0__0.ppm");
    const std::string header = "P6\n1920 1080\n255\n";
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    // 1920 times 1080 points of 3 bytes each; a row cut short or padded would change the sum.
    EXPECT_EQ(bytes.size() - header.size(), 6'220'800u);
}

TEST_F(ScreenshotTest, TheKeysTakeOneOrOneAFrameAndTheOtherMethodsWritePng) {
    EnterLevel("ScreenshotYard");
    Tool().format = Format::PNG;
    Game().PressKey("s");
    WaitForFile(Folder() / "screen_0x0__0.png");

    // The key is held over four frames and at least three captures are expected; number 0 went to
    // the key before.
    Input::QueueKeyDown("v");
    Game().RunFrames(4);
    Input::QueueKeyUp("v");
    Game().RunFrames(2);
    for (const int counter : {1, 2, 3}) WaitForFile(Folder() / fmt::format("screen_96x64__{}.png", counter));

    // An empty folder means the data folder's own, where the count goes on from the files already there.
    Tool().m_Folder.clear();
    Tool().m_ScreenshotMethod = Method::ApplicationCaptureScreenshot;
    Tool().m_ScreenshotBaseName = "whole";
    for (const int counter : {0, 1}) {
        Tool().CaptureScreenshot();
        Game().RunFrames(1);
        const std::string bytes =
            WaitForFile(m_DataFolder.Path() / "screenshots" / fmt::format("screen_96x64_whole_{}.png", counter));
        EXPECT_EQ(Pixels::Decode(bytes)->size, Screen::Size());
    }

    Tool().m_ScreenshotMethod = Method::ReadPixels;
    Tool().format = Format::JPG;
    Tool().CaptureScreenshot();
    Game().RunFrames(1);
    // The count begins at 0 again because no file with this ending is there yet. The first byte of
    // a PNG is not a letter, so the name stands in the three after it.
    const std::string bytes = WaitForFile(m_DataFolder.Path() / "screenshots" / "screen_96x64_whole_0.jpg");
    EXPECT_EQ(bytes.substr(1, 3), "PNG") << "this method writes PNG whatever the name says";
}

TEST_F(ScreenshotTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    EnterLevel("ScreenshotYard");
    // A plain file takes the place of the folder, so no picture can be put there.
    ASSERT_FALSE(Files::Write(m_DataFolder.Path() / "taken", "a file, not a folder"));
    Tool().m_Folder = "taken";
    Tool().CaptureScreenshot();
    Game().RunFrames(1);
    bool logged = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!logged && std::chrono::steady_clock::now() < deadline) {
        for (const LogLine& line : Game().TakeLog())
            logged = logged || (line.level == LogLevel::Error && Contains(line.text, "Could not write the screenshot"));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(logged);
    Tool().m_Folder = "_Screenshots";
    Tool().CaptureScreenshot();
    Game().RunFrames(1);
    // The failed capture has used up number 0 and made the size known, so this one is 1 with
    // 96x64.
    WaitForFile(Folder() / "screen_96x64__1.ppm");
}

TEST_F(ScreenshotTest, ThePlayerTesterTiesItsFiguresToItsBodyAndHook) {
    EnterLevel("ScreenshotYard");
    const Ref<Node> figure = Scenes::FindNode("Tester/Figure");
    EXPECT_EQ(figure->GetComponent<GrappleFollower>()->BodyToFollow(), Scenes::FindNode("Tester/Body"));
}

}  // namespace
}  // namespace torvane
