/*
 * Makes the publisher's overlays from templates, stacks them, and keeps input from the game while
 * the stack holds one. Push puts each on top, and TakeInput drops those that have gone and gives
 * the back key to the top one. The toast stays off the stack, so it withholds nothing.
 */
#include "publisher/overlays/Overlays.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Icon.h"
#include "engine/ui/text/Text.h"

namespace torvane {

Ref<Node> Overlays::Create(std::string_view name) {
    const Ref<Node> node = Instantiate(LoadTemplate(fmt::format("Publisher/{}", name)));
    node->SetName(fmt::format("Publisher{}", name));
    node->KeepAcrossScenes();
    return node;
}

Ref<Overlay> Overlays::Push(std::string_view name, OnClosed onClosed) {
    const Ref<Overlay> overlay = Create(name)->GetComponent<Overlay>();
    overlay->onClosed = std::move(onClosed);
    // The last one may be destroyed but not yet erased, as that waits for TakeInput; the new
    // overlay then keeps its template's order. Otherwise it goes one above, say 11 over 10.
    if (!m_Stack.empty() && m_Stack.back())
        overlay->GetComponent<Canvas>()->SetSortingOrder(m_Stack.back()->GetComponent<Canvas>()->SortingOrder() + 1);
    return m_Stack.emplace_back(overlay);
}

void Overlays::Alert(const AlertOverlay::Words& words, OnClosed onClosed, std::string_view name) {
    Open<AlertOverlay>(name, std::move(onClosed)).Show(words);
}

void Overlays::Toast(const std::string& icon, std::string text) {
    Destroy(m_Toast);
    m_Toast = Create("Toast");
    m_Toast->GetComponentInChildren<Icon>()->SetIcon(icon);
    m_Toast->GetComponentInChildren<Text>()->SetText(std::move(text));
}

void Overlays::TakeInput() {
    // One that closed in this frame is still there, so the game does not see the click that closed it either.
    std::erase(m_Stack, nullptr);
    if (m_Stack.empty()) return;
    if (Input::WasKeyPressed(Input::kBackKey)) m_Stack.back()->Dismiss();
    Input::WithholdFrame();
}

}  // namespace torvane
