// The record that the publisher's cloud storage hands back: a summary of the game, and the stored game itself.
#include "fuzz/FuzzWorld.h"
#include "game/core/cloud/CloudData.h"
#include "game/core/save/GameData.h"
#include "game/core/save/SaveFile.h"

using namespace torvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::StartGame();
    std::optional<CloudData> record = Util::ReadObject<CloudData>(Fuzz::AsStored(Fuzz::Bytes(data, size)));
    if (!record) return 0;

    const std::optional<CloudData> again = Util::ReadObject<CloudData>(Util::ToJson(*record, true));
    Fuzz::Check(again.has_value(), "a cloud record that was read could not be read back");
    Fuzz::CheckSame(Util::ToJson(*record, false), Util::ToJson(*again, false), "a cloud record changed on its way");

    GameData game;
    if (record->FlushGameData(game)) Fuzz::CheckKeepsItsGame(*record->m_gameDataSaveable);
    return 0;
}
