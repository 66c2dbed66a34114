/*
 * Connects a recording button to the recorder calls and keeps the state of its toggle. OnStart
 * finds the toggle on the button's node, and stopping reads it before switching it off.
 */
#include "game/services/share/RecordVideoManager.h"

#include "engine/ui/controls/Toggle.h"
#include "game/services/share/PelqoGxRecordVideo.h"

namespace torvane {

REGISTER_COMPONENT(RecordVideoManager);

void RecordVideoManager::Describe(Type<RecordVideoManager>& type) {
    type.Required("RecordVideoButton", &RecordVideoManager::RecordVideoButton);
    type.Field("recordVideoThumbnail", &RecordVideoManager::recordVideoThumbnail);
    type.Field("IOSRecordVideo", &RecordVideoManager::IOSRecordVideo);
    type.Operation("ShowRecordVideoButton", &RecordVideoManager::ShowRecordVideoButton);
    type.Operation("startRecordVideo", &RecordVideoManager::startRecordVideo);
    type.Operation("googleStartScreenRecorder", &RecordVideoManager::googleStartScreenRecorder);
    type.Operation("showRecordVideoThumbnail", &RecordVideoManager::showRecordVideoThumbnail);
    type.Operation("showScreenRecorder", &RecordVideoManager::showScreenRecorder);
    type.Operation("stopScreenRecorder", &RecordVideoManager::stopScreenRecorder);
}

void RecordVideoManager::OnStart() {
    // The button is used unchecked, so it has to be set in the scene, while its node may lack a
    // Toggle.
    toggle = RecordVideoButton->GetComponent<Toggle>();
}

void RecordVideoManager::showScreenRecorder() {
    PelqoGxRecordVideo::ShowRecordVideo();
}

void RecordVideoManager::stopScreenRecorder() {
    // Covers a button without a Toggle, and a call that comes before OnStart.
    if (!toggle) return;
    // The stop is asked for only if the toggle was on, so this must come before it is reset.
    if (toggle->IsOn()) PelqoGxRecordVideo::StopRecordVideo();
    toggle->SetOn(false);
}

}  // namespace torvane
