#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace torvane {

enum class CollectionStatus { NotPicked, Picked, Completed };
ENUM_NAMES(CollectionStatus, NotPicked, Picked, Completed)

/// The saved state of one lost item or survivor.
struct CollectionData {
    void SetStaticData(std::string_view collectionId) { m_id = collectionId; }
    void SetDefaultSaveData() { m_Status = CollectionStatus::NotPicked; }

    std::string m_id;
    CollectionStatus m_Status = CollectionStatus::NotPicked;
};

}  // namespace torvane
