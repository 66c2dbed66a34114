#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class Texture;

/// One front page in a list of news. It can be opened only once its story is known.
class UINewsEntry final : public UIGroup {
public:
    using UINewsEntryOnClickDelegate = std::function<void(const std::string& id)>;

    static void Describe(Type<UINewsEntry>& type);

    void Initialise(std::string arg_id, std::shared_ptr<const Texture> icon,
                    UINewsEntryOnClickDelegate onItemClickCallback, bool know);
    void ButtonItemClick();

private:
    void SetKnow();

    Ref<Node> m_Know;
    Ref<Node> m_Unknow;
    Ref<Image> collectionIcon;

    std::string id;
    bool m_KnowIndex = false;
    UINewsEntryOnClickDelegate onItemClick;
};

}  // namespace torvane
