/*
 * Shows the lines that a receiver on the same node has gathered, as coloured text on an overlay
 * built when there is first something to show. Each late update compares the log's total count
 * with the one last shown and rebuilds the text only if they differ.
 */
#include "engine/ui/LogViewer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Text.h"

namespace torvane {
namespace {

constexpr size_t kLinesShown = 12;
constexpr size_t kLongestLine = 140;  // characters
constexpr int kAboveEverything = 30000;

std::string ToMarkup(const LogLine& line) {
    const char* color = line.level >= LogLevel::Error ? "red" : (line.level == LogLevel::Warning ? "yellow" : "white");
    // The message's own markup goes first, so it cannot upset the colour tag around it. Cutting
    // decoded characters, not bytes, keeps a long line from ending in half a character.
    const std::string text = EncodeUtf8(DecodeUtf8(StripMarkup(line.text)).substr(0, kLongestLine));
    return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace

REGISTER_COMPONENT(LogReceiver);
REGISTER_COMPONENT(LogViewer);

void LogReceiver::OnEnable() {
    m_Recent.emplace(kLinesShown);
}

void LogViewer::OnLateUpdate() {
    const Ref<LogReceiver> receiver = GetComponent<LogReceiver>();
    const RecentLog* log = receiver ? receiver->Recent() : nullptr;
    // Enabling resets the shown count to 0, so an empty log builds no overlay.
    if (!log || log->TotalCount() == m_ShownCount) return;
    m_ShownCount = log->TotalCount();

    std::vector<std::string> lines;
    std::ranges::transform(log->Lines(), std::back_inserter(lines), ToMarkup);
    // This also sets m_Lines, so it must come before the text is set.
    if (!m_Overlay) CreateOverlay();
    m_Lines->SetText(Join(lines, "\n"));
}

void LogViewer::CreateOverlay() {
    m_Overlay = Node::Create("LogViewer", GetNode());
    m_Overlay->AddComponent<Canvas>()->SetSortingOrder(kAboveEverything);

    const Ref<Node> sheet = Node::Create("Sheet", m_Overlay);
    sheet->AddComponent<RectTransform>(Value::Map{{"anchor", "fill-bottom"}});
    sheet->AddComponent<Image>(Value::Map{{"color", "#000000B0"}, {"raycast", false}});
    sheet->AddComponent<VerticalLayout>(Value::Map{{"padding", 12}, {"stretch", true}, {"fit", "Height"}});

    const Ref<Node> lines = Node::Create("Lines", sheet);
    lines->AddComponent<RectTransform>();
    m_Lines = lines->AddComponent<Text>(Value::Map{{"size", 20}, {"align", "top-left"}, {"fit", "Height"}});
}

}  // namespace torvane
