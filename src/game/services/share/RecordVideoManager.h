#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Toggle;

/// The shell of a screen-recording button. No platform that the game runs on records, so most of it does nothing.
class RecordVideoManager final : public Component {
public:
    static void Describe(Type<RecordVideoManager>& type);

    static bool supportRecorderVideo() { return false; }
    void ShowRecordVideoButton(bool show) { RecordVideoButton->SetActive(show); }
    void startRecordVideo() {}
    void googleStartScreenRecorder() {}
    void showRecordVideoThumbnail() {}
    void showScreenRecorder();
    void stopScreenRecorder();

    Ref<Node> RecordVideoButton;

private:
    void OnStart() override;

    Ref<Toggle> toggle;
    Ref<Node> recordVideoThumbnail;
    bool IOSRecordVideo = false;
};

}  // namespace torvane
