// The save file of older builds, in the object-serialisation form. A launch that reads one writes it anew as JSON.
#include "fuzz/FuzzWorld.h"
#include "game/core/save/LegacySaveReader.h"
#include "game/core/save/SaveFile.h"

using namespace torvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::StartGame();
    const std::optional<GameDataSaveable> record = LegacySaveReader::Read(Fuzz::Bytes(data, size));
    if (!record) return 0;

    const std::optional<GameDataSaveable> again = Util::ReadObject<GameDataSaveable>(Util::ToJson(*record, true));
    Fuzz::Check(again.has_value(), "an old save could not be written in the new form");
    Fuzz::CheckSame(Util::ToJson(*record, false), Util::ToJson(*again, false), "an old save changed in the new form");
    Fuzz::CheckKeepsItsGame(*record);
    return 0;
}
