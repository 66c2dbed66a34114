#pragma once

#include "publisher/overlays/Overlay.h"

namespace torvane {

class Text;

/// A scrolling list of achievements or scores.
class ListOverlay final : public Overlay {
public:
    struct Row {
        std::string icon;
        std::string title;
        /// Shown at the right. Without one, a tick or a lock stands there.
        std::string score;
        bool earned = false;
    };

    static void Describe(Type<ListOverlay>& type);

    void Show(std::string title, std::string summary, std::span<const Row> rows);

private:
    void AddRow(const Row& row);

    Ref<Text> m_Title;
    Ref<Text> m_Summary;
    Ref<Node> m_Rows;
    Ref<Node> m_EarnedRow;
    Ref<Node> m_LockedRow;
};

}  // namespace torvane
