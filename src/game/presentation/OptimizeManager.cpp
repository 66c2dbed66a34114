/*
 * Judges the device, stores the outcome as preferences and applies it to post-processing, shadows,
 * resolution and frame rate, while a separate path samples the frame rate for analytics. A switch
 * is written first and then read back together with the power saving flag, so what takes effect
 * can be stricter than what is stored. The judgement runs once until the component is disabled,
 * which clears the savings and lets the next enabling judge again. The screen size must be
 * recorded before the judgement, because the judgement may change it.
 */
#include "game/presentation/OptimizeManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Lighting.h"
#include "game/core/P_GameManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

// The switches that are cleared on disabling and applied again when power saving changes.
// OptimizeCheck is left out because it has no effect to apply.
constexpr std::array kSavings{OptimizeKey::DisablePostProcessing, OptimizeKey::DisableShadow, OptimizeKey::LowFPS,
                              OptimizeKey::LowResolution};
constexpr int kDesktopCatchSize = 30;
constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;

// The defaults ask for no savings. CheckDevice fills in both sizes itself for a device that is not
// judged as a phone, as zero would be no usable height.
struct Verdict {
    bool noPostProcessing = false;
    bool noShadows = false;
    bool lowFrameRate = false;
    bool lowResolution = false;
    int downscaleHeight = 0;
    int catchSize = 0;
};

/// The older chips of that family, and the small ones of each generation.
bool IsWeakAdreno(std::string name) {
    if (!Contains(name, "Adreno")) return false;
    // Leaves just the digits, so "Adreno (TM) 530" becomes 530. The name was passed by value, so
    // the caller's copy stays whole.
    std::erase_if(name, [](char c) { return c < '0' || c > '9'; });
    const std::optional<int> number = ParseInt(name);
    // 430 is weak by the first test and 618 by the second, as 618 % 100 = 18, while 530 leaves 30
    // and passes both. A name that yields no number does not count as weak.
    return number && (*number <= 430 || *number % 100 <= 20);
}

// Expects the screen height from before any downscaling, since both the size tests and the target
// height depend on it.
Verdict JudgeAndroidPhone(const DeviceFacts& phone, int screenHeight) {
    const bool isTiny = screenHeight < 960;
    const bool isSlow = phone.processorMegahertz < 1536;
    // One weak point is enough. The model is lowercased first so that its spelling in capitals
    // makes no difference.
    const bool hasWeakGraphics = phone.graphicsMegabytes <= 512 || phone.shaderLevel < 40 ||
                                 IsWeakAdreno(phone.graphicsName) || Contains(ToLower(phone.model), "huawei");
    // Shadows go and the resolution drops on every phone judged here; only the degree varies. A
    // 1920 high screen is brought to 960, or to 720 if the processor is slow, and a 2400 high one
    // with a faster processor to 1280. The memory bounds are exclusive: 1024 MB already gives 12
    // and 2048 MB gives 16.
    return {
        .noPostProcessing = isTiny || hasWeakGraphics,
        .noShadows = true,
        .lowFrameRate = isTiny || isSlow,
        .lowResolution = true,
        .downscaleHeight = isSlow || screenHeight <= 1280 ? 720 : (screenHeight <= 1920 ? 960 : 1280),
        .catchSize = phone.systemMegabytes < 1024 ? 8 : (phone.systemMegabytes < 2048 ? 12 : 16),
    };
}

std::string ToText(Vec2i resolution) {
    // The rate is the device's own, whichever size is passed in.
    return fmt::format("{} x {} @ {}Hz", resolution.x, resolution.y, Device::Facts().refreshRate);
}

// Gathers a whole block into one string and logs it as a single entry, so other messages cannot
// land between its lines. The text goes in as an argument, not as the format, so braces in a
// device name are not read as placeholders.
void LogFacts(std::string heading, std::initializer_list<std::pair<const char*, TextArgument>> facts) {
    for (const auto& [label, value] : facts) heading += fmt::format("\n{} : {}", label, value.text);
    Log::Info("{}", heading);
}

}  // namespace

REGISTER_COMPONENT(OptimizeManager);

void OptimizeManager::Describe(Type<OptimizeManager>& type) {
    // Starting values for the two sizes. CheckDevice replaces both on an Android phone, and the
    // catch size on a desktop.
    type.Field("m_LowResModeScreenHeightToDownscaleTo", &OptimizeManager::m_LowResModeScreenHeightToDownscaleTo);
    type.Field("m_EndlessCatchSize", &OptimizeManager::m_EndlessCatchSize);
    type.Field("m_FpsMeasurePeriod", &OptimizeManager::m_FpsMeasurePeriod);
    type.State("m_PowerSavingMode", &OptimizeManager::m_PowerSavingMode);
}

Ref<OptimizeManager> OptimizeManager::Instance() {
    // The template is loaded only while there is no manager. OnCreate, not this method, sets the
    // pointer, so the result is null if the template cannot be loaded.
    if (const Ref<Node> original = instance ? nullptr : LoadTemplate("Essentials/OptimizeManager"))
        Instantiate(original);
    return instance;
}

void OptimizeManager::OnCreate() {
    // A second manager removes its whole node before it can subscribe to events or touch the
    // settings.
    if (instance) return Destroy(GetNode());
    instance = this;
    GetNode().KeepAcrossScenes();

    // Frames in the first period are not counted. With a period of 0.5, a manager made at second
    // 10 starts counting at 10.5 and closes its first window after 11.
    m_TimeToStartSamplingFPS = Clock::RealTime() + m_FpsMeasurePeriod;
    m_FpsNextPeriod = m_TimeToStartSamplingFPS + m_FpsMeasurePeriod;
    // Must come before CheckDevice, which may lower the resolution: the phone rules and
    // OriginalScreenRes need the untouched size.
    m_originalScreenRes = Screen::Size();
    Log::Info("------- m_FpsNextPeriod: {}", m_FpsNextPeriod);
    Log::Info("------- m_originalScreenRes: {}", ToText(m_originalScreenRes));

    CheckDevice();
    Scenes::OnLoaded.Subscribe(this, &OptimizeManager::HandleSceneLoaded);
    LogInfo();
    // The report needs the game data, so it goes out at once if that is ready and otherwise waits
    // for the event.
    if (P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised) {
        AnalyticsEvent_PerformanceAnalysis();
    } else {
        P_GameManager::OnGameDataInitialised.Subscribe(this, &OptimizeManager::AnalyticsEvent_PerformanceAnalysis);
    }
}

// Makes the manager if need be, in which case OnCreate has already judged the device and the
// second call returns at once. On an existing manager it does work only after OnDisable has
// cleared m_isSetted.
void OptimizeManager::CheckAndReset() {
    if (Instance()) instance->CheckDevice();
}

void OptimizeManager::CheckDevice() {
    // OnCreate and OnEnable both lead here, and whichever comes first does the work. The flag is
    // tested and set in one step, after the instance test, so a duplicate never gets to write
    // preferences.
    if (instance != this || std::exchange(m_isSetted, true)) return;
    Log::Info("OptimizeManager first check");

    // A desktop plays by Android's rules, but is no phone.
    const bool isDesktop = Device::Facts().type == DeviceType::Desktop;
    // A device that is not an Android phone keeps the sizes set on the component, with every
    // saving off.
    Verdict verdict{.downscaleHeight = m_LowResModeScreenHeightToDownscaleTo, .catchSize = m_EndlessCatchSize};
    if (Application::Platform() == PlatformKind::Android && !isDesktop)
        verdict = JudgeAndroidPhone(Device::Facts(), m_originalScreenRes.y);

    // Has to be set before the LowResolution switch below, because SetLowResolutionMode reads this
    // member and not the verdict.
    m_LowResModeScreenHeightToDownscaleTo = verdict.downscaleHeight;
    // EndlessCatchSize() answers from this member, not from the stored preference.
    m_EndlessCatchSize = isDesktop ? kDesktopCatchSize : verdict.catchSize;
    Log::Info("OptimizeManager LowRes Height : {}", verdict.downscaleHeight);

    // These writes replace whatever an earlier run stored, including switches flipped by hand. One
    // save at the end covers them all.
    SetOptimize(OptimizeKey::OptimizeCheck, true);
    SetOptimize(OptimizeKey::DisablePostProcessing, verdict.noPostProcessing);
    SetOptimize(OptimizeKey::DisableShadow, verdict.noShadows);
    SetOptimize(OptimizeKey::LowFPS, verdict.lowFrameRate);
    SetOptimize(OptimizeKey::LowResolution, verdict.lowResolution);
    SetOptimizeValue(OptimizeKey::Downscale, verdict.downscaleHeight);
    SetOptimizeValue(OptimizeKey::EndlessCatchSize, verdict.catchSize);
    Preferences::Save();
}

void OptimizeManager::OnDisable() {
    if (IsEnabled()) return;  // it is only being taken down with the game
    // Lets the next OnEnable judge the device again. The savings below are stored as off, though
    // power saving, if active, still keeps them in effect.
    m_isSetted = false;
    for (const OptimizeKey key : kSavings) SetOptimize(key, false);
}

void OptimizeManager::Toggle() {
    // The work happens in the callbacks: disabling clears the savings, and enabling runs
    // CheckDevice again.
    if (instance) instance->SetEnabled(!instance->IsEnabled());
}

void OptimizeManager::SetPowerSavingMode(bool active) {
    if (!instance) return;
    // The flag must change before Refresh, which works out each effect from it.
    instance->m_PowerSavingMode = active;
    Refresh();
}

void OptimizeManager::Refresh() {
    // Each switch is stored with the value it already has; the point is to apply it again. With
    // LowFPS stored as 0, turning power saving on sets 30 frames per second and turning it off
    // returns to 60, and the stored 0 never changes.
    for (const OptimizeKey key : kSavings) ReloadOptimize(key);
}

int OptimizeManager::GetOptimizeValue(OptimizeKey key) {
    return Preferences::GetInt(EnumName(key));
}

void OptimizeManager::SetOptimizeValue(OptimizeKey key, int value) {
    Log::Info("OptimizeManager {0} : {1}", EnumName(key), value);
    Preferences::SetInt(EnumName(key), value);
}

void OptimizeManager::SetOptimize(OptimizeKey key, bool value) {
    // Stored first, because IsInEffect below reads the preference back. Without a manager the
    // switch is stored but not applied.
    SetOptimizeValue(key, value ? 1 : 0);
    if (!instance) return;

    // May differ from the value passed in: storing false during power saving still applies the
    // saving.
    const bool saving = IsInEffect(key);
    switch (key) {
        case OptimizeKey::DisablePostProcessing: SetDisablePostEffect(saving); break;
        case OptimizeKey::DisableShadow: RenderQuality::Current().shadows = !saving; break;
        case OptimizeKey::LowResolution: instance->SetLowResolutionMode(saving); break;
        case OptimizeKey::LowFPS: Screen::SetTargetFrameRate(saving ? kLowFrameRate : kFullFrameRate); break;
        // OptimizeCheck and the two sizes are only stored.
        default: break;
    }
}

void OptimizeManager::SetDisablePostEffect(bool disabled) {
    // Post-processing is switched through a node under the UI root. If the root or that child is
    // absent, nothing happens.
    const Ref<Node> volumes = UIRoot::Instance ? UIRoot::Instance->GetNode().FindChild("PostProcess") : nullptr;
    if (volumes) volumes->SetActive(!disabled);
}

void OptimizeManager::SetLowResolutionMode(bool on) const {
    const int refresh = Device::Facts().refreshRate;
    Log::Info("Current resolution is width: {}, height: {}, refresh: {} go to low res mode: {}", Screen::RenderSize().x,
              Screen::RenderSize().y, refresh, BoolToText(on));

    const int height = m_LowResModeScreenHeightToDownscaleTo;
    // Keeps the screen's proportions: 1080 x 1920 with a target height of 960 gives 1080 * 960 /
    // 1920 = 540 wide. Multiplying first matters, since 960 / 1920 in whole numbers would be 0.
    // The lower bound of 1 prevents a division by zero.
    Screen::SetResolution(on ? std::optional(Vec2i(Screen::Width() * height / std::max(Screen::Height(), 1), height))
                             : std::nullopt);
    Log::Info("Low res mode active: {}, new resolution is width: {}, height: {}, refresh: {}", BoolToText(on),
              Screen::RenderSize().x, Screen::RenderSize().y, refresh);
}

void OptimizeManager::HandleSceneLoaded(Scene&, LoadMode mode) {
    // The effect sits on a node, not in a global setting, so it is applied again after a full
    // scene load; additive loads are passed over. The switch is read when the callback runs, so a
    // change made in between counts.
    if (mode == LoadMode::Single)
        UIRoot::CallAtNextFrame([] { SetDisablePostEffect(IsInEffect(OptimizeKey::DisablePostProcessing)); });
}

Vec2i OptimizeManager::OriginalScreenRes() {
    // Without a manager nothing has been recorded, so the present size stands in.
    return instance ? instance->m_originalScreenRes : Screen::Size();
}

void OptimizeManager::OnUpdate() {
    if (Clock::RealTime() < m_TimeToStartSamplingFPS) return;
    ++m_FpsAccumulator;
    if (Clock::RealTime() <= m_FpsNextPeriod) return;

    // Frames counted divided by the period: 30 frames in 0.5 seconds make 60 per second. The same
    // step resets the counter for the next window.
    m_CurrentFps = static_cast<float>(std::exchange(m_FpsAccumulator, 0)) / m_FpsMeasurePeriod;
    // Moves on from the old deadline, not from the present time, so a window that closes slightly
    // late does not shift the ones after it.
    m_FpsNextPeriod += m_FpsMeasurePeriod;
    // Running mean that needs no history. Samples of 60 and then 30 give 0 + 60 / 1 = 60, then 60
    // + (30 - 60) / 2 = 45. Counting up before dividing keeps the divisor above zero.
    m_AverageFps += (m_CurrentFps - m_AverageFps) / static_cast<float>(++m_NumTimesSampledFrameRate);
}

void OptimizeManager::AnalyticsEvent_PerformanceAnalysis() {
    // Drops the subscription so that the event firing again sends no second report. On the direct
    // call from OnCreate there is none to drop.
    P_GameManager::OnGameDataInitialised.UnsubscribeAll(this);
    const DeviceFacts& device = Device::Facts();
    const std::string extraInfo = fmt::format(
        "{}, OS: {}, OS family: {}, battery lvl: {}, pro type: {}, pro count: {}, default screen res: {}x{}",
        P_GameManager::instance->GetBuildAndVersionNumber(), device.operatingSystem, device.operatingSystemFamily,
        device.batteryLevel, device.processorType, device.processorCount, m_originalScreenRes.x, m_originalScreenRes.y);
    const std::string performanceInfo = fmt::format(
        "Device name: {}, refresh rate: {}, graphics name: {}, graphics ver: {}, graphics mem: {}, system mem: {}",
        device.name, device.refreshRate, device.graphicsName, device.graphicsVersion, device.graphicsMegabytes,
        device.systemMegabytes);

    // The width and height sent are the render size after any downscaling, while the original size
    // travels in the extra info. The average is 0 until a first sampling window has closed.
    P_AnalyticsManager::ModifiedCustomEvent("PerformanceAnalysis",
                                            Value::Map{
                                                {"AutoSwitchedToLowResMode", GetOptimize(OptimizeKey::LowResolution)},
                                                {"AverageFPS", GetAverageFPS()},
                                                {"ScreenHeight", Screen::RenderSize().y},
                                                {"ScreenWidth", Screen::RenderSize().x},
                                                {"DeviceModel", device.model},
                                                {"DeviceType", EnumName(device.type)},
                                                {"DeviceExtraInfo", extraInfo},
                                                {"DevicePerformanceInfo", performanceInfo},
                                            });
}

// Needs no manager, as OriginalScreenRes has a fallback. Memory is converted from megabytes, so
// 3072 prints as 3.00 GB.
void OptimizeManager::LogInfo() {
    const DeviceFacts& device = Device::Facts();
    LogFacts("OptimizeManager LogInfo :",
             {
                 {"platform", EnumName(Application::Platform())},
                 {"currentResolution", ToText(Screen::RenderSize())},
                 {"m_originalScreenRes", ToText(OriginalScreenRes())},
                 {"graphicsDeviceType", device.graphicsApi},
                 {"systemMemorySize", fmt::format("{:.2f} GB", device.systemMegabytes / 1024.0)},
                 {"graphicsMemorySize", fmt::format("{} MB", device.graphicsMegabytes)},
                 {"processorCount", device.processorCount},
                 {"processorFrequency", fmt::format("{:.2f}GHz", device.processorMegahertz / 1024.0)},
                 {"graphicsShaderLevel", device.shaderLevel},
                 {"graphicsUVStartsAtTop", false},
                 {"maxCubemapSize", device.maxCubemapSize},
                 {"maxTextureSize", device.maxTextureSize},
             });
    LogFacts("Graphics info", {
                                  {"graphicsDeviceID", device.graphicsDeviceId},
                                  {"graphicsDeviceName", device.graphicsName},
                                  {"graphicsDeviceVendor", device.graphicsVendor},
                                  {"graphicsDeviceVendorID", device.graphicsVendorId},
                                  {"graphicsDeviceVersion", device.graphicsVersion},
                                  {"graphicsMultiThreaded", device.multiThreadedRendering},
                              });
    const DeviceSupport& can = device.supports;
    LogFacts("Other info", {
                               {"deviceModel", device.model},
                               {"deviceName", device.name},
                               {"deviceType", EnumName(device.type)},
                               {"deviceUniqueIdentifier", device.uniqueIdentifier},
                               {"supportsNonPowerOfTwoTextures", can.nonPowerOfTwoTextures},
                               {"operatingSystem", device.operatingSystem},
                               {"operatingSystemFamily", device.operatingSystemFamily},
                               {"processorType", device.processorType},
                               {"supportedRenderTargetCount", device.renderTargetCount},
                               {"supports2DArrayTextures", can.arrayTextures},
                               {"supports3DRenderTextures", can.renderTo3DTextures},
                               {"supports3DTextures", can.textures3D},
                               {"supportsAccelerometer", can.accelerometer},
                               {"supportsAudio", can.audio},
                               {"supportsComputeShaders", can.computeShaders},
                               {"supportsCubemapArrayTextures", can.cubemapArrays},
                               {"supportsGyroscope", can.gyroscope},
                               {"supportsImageEffects", can.imageEffects},
                               {"supportsInstancing", can.instancing},
                               {"supportsLocationService", can.locationService},
                               {"supportsMotionVectors", can.motionVectors},
                               {"supportsRawShadowDepthSampling", can.rawShadowDepthSampling},
                               {"supportsRenderToCubemap", can.renderToCubemap},
                               {"supportsShadows", can.shadows},
                               {"supportsSparseTextures", can.sparseTextures},
                               {"supportsVibration", can.vibration},
                               {"usesReversedDepthBuffer", can.reversedDepthBuffer},
                               {"supportsRgba32RenderTextures", can.rgba32RenderTextures},
                               {"supportsRgba32Textures", can.rgba32Textures},
                           });
}

}  // namespace torvane
