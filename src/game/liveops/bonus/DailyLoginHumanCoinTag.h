#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace torvane {

class Image;
class Text;

enum class DailyLoginCoinType { GroupCoin = 0, SingleCoin = 1 };
ENUM_NAMES(DailyLoginCoinType, GroupCoin, SingleCoin)

/// The coins that one survivor, or one whole group, pays: a number over their heads that pops when it is counted.
class DailyLoginHumanCoinTag final : public Component {
public:
    static void Describe(Type<DailyLoginHumanCoinTag>& type);

    void Init(int amount);
    void StartAnim(DailyLoginCoinType type);

private:
    Ref<Image> coinTag;
    Ref<Text> numTxt;
    DailyLoginCoinType coinType = DailyLoginCoinType::SingleCoin;
};

}  // namespace torvane
