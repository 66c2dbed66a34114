/*
 * Closes an overlay; onClosed is emptied before it is called, so a second Close answers nobody.
 */
#include "publisher/overlays/Overlay.h"

namespace torvane {

void Overlay::Describe(Type<Overlay>& type) {
    type.Operation("Close", &Overlay::Close);
    type.Operation("Dismiss", &Overlay::Dismiss);
}

void Overlay::Close(int choice) {
    if (const auto answer = std::exchange(onClosed, nullptr)) answer(choice);
    Destroy(GetNode());
}

}  // namespace torvane
