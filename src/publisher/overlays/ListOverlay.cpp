/*
 * Fills a list by copying one of two row templates under m_Rows for each entry and setting its
 * parts by name, so both templates need an Emblem, Name, Score and State.
 */
#include "publisher/overlays/ListOverlay.h"

#include "engine/ui/text/Icon.h"
#include "engine/ui/text/Text.h"

namespace torvane {

REGISTER_COMPONENT(ListOverlay);

void ListOverlay::Describe(Type<ListOverlay>& type) {
    type.Extends<Overlay>();
    type.Required("m_Title", &ListOverlay::m_Title);
    type.Required("m_Summary", &ListOverlay::m_Summary);
    type.Required("m_Rows", &ListOverlay::m_Rows);
    type.Required("m_EarnedRow", &ListOverlay::m_EarnedRow);
    type.Required("m_LockedRow", &ListOverlay::m_LockedRow);
}

void ListOverlay::Show(std::string title, std::string summary, std::span<const Row> rows) {
    m_Title->SetText(std::move(title));
    m_Summary->SetText(std::move(summary));
    // Rows are added to what is there and nothing clears m_Rows, so Show is meant for one call per
    // overlay.
    for (const Row& row : rows) AddRow(row);
}

void ListOverlay::AddRow(const Row& row) {
    const Ref<Node> card = Instantiate(row.earned ? m_EarnedRow : m_LockedRow, m_Rows);
    card->FindDescendant("Emblem")->GetComponent<Icon>()->SetIcon(row.icon);
    card->FindChild("Name")->GetComponent<Text>()->SetText(row.title);
    card->FindChild("Score")->GetComponent<Text>()->SetText(row.score);
    // State gives way to a score: "120" hides it, an empty score shows it.
    card->FindChild("State")->SetActive(row.score.empty());
}

}  // namespace torvane
