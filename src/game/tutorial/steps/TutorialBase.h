#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Button;
class Guide;
class Image;
struct TutorialConfigItem;

/// A step of the tutorial, for one row of its table. Steps outlive scenes, so they look controls up by name each time.
class TutorialBase : public Component {
public:
    static void Describe(Type<TutorialBase>& type);

    virtual const TutorialConfigItem* Config() const { return m_config; }
    /// A step whose goal is already met finishes here.
    virtual void Init(const TutorialConfigItem& row);
    virtual bool IsFinished() const;
    /// The player is where the step takes place, and has done the one before it.
    virtual bool IsAvailable() const;
    virtual bool IsRunning() const { return m_isRunning; }
    /// False if it is running already, or not available.
    virtual bool Run();
    /// Records the step, lets the next one start, and destroys this one.
    virtual void Finish();
    /// Stops it short, and takes away whatever it has put in the player's way.
    virtual void Abandon();

protected:
    virtual bool CheckAutoFinish() const { return false; }
    /// While the mask is open, no tap reaches the interface.
    virtual void OpenClickMask() { SetClickMask(true); }
    virtual void CloseClickMask() { SetClickMask(false); }

    /// The action, if any, runs on the first tap on the target's button. With `tap`, the guide points at it.
    void SetGuideTarget(const std::string& name, std::function<void()> action, bool tap);
    void RemoveListener();
    /// Empty if there is no such target.
    static Ref<Button> FindButton(const std::string& name);

    /// Shows one of the row's dialogs, by its place in the row.
    void ShowLine(size_t index, float fadeSeconds, float y) const;
    static void CloseDialog();
    /// Reports a step number, unless this installation already has.
    static void AnalyticsTutorialData(const std::string& id);

    static bool IsLevelCompleted(const std::string& levelId);
    /// Opens the selected zone if none has been open yet.
    void CheckMainPanel();
    /// Asks the map for the level, and lets taps through again.
    void DepartFor(const std::string& levelId);

    const TutorialConfigItem* m_config = nullptr;
    bool m_isRunning = false;
    Ref<Guide> guide;

private:
    void SetClickMask(bool blocks);
    Sequence OpenZone();

    Ref<Image> ClickMask;
    bool m_HasOpenedClickMask = false;
    Ref<Button> m_bt;
    Subscription m_action = Subscription::None;
};

}  // namespace torvane
