// The save file as this game writes it: the stored record as JSON, wrapped in Base64.
#include "fuzz/FuzzWorld.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/core/save/SaveFile.h"

using namespace torvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::StartGame();
    const std::optional<GameDataSaveable> record =
        Util::ReadObject<GameDataSaveable>(Fuzz::AsStored(Fuzz::Bytes(data, size)));
    if (!record) return 0;

    const std::string written = Util::ToJson(*record, true);
    const std::optional<GameDataSaveable> again = Util::ReadObject<GameDataSaveable>(written);
    Fuzz::Check(again.has_value(), "a record that was read could not be read back");
    Fuzz::CheckSame(Util::ToJson(*record, false), Util::ToJson(*again, false), "a record changed on its way to disk");
    Fuzz::CheckKeepsItsGame(*record);
    return 0;
}
