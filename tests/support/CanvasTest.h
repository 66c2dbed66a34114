/*
 * Sets up a canvas under the engine fixture, and drives the pointer by queuing input and then
 * running frames so that the engine sees it.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace torvane {

MATCHER_P2(IsAt, x, y, "") {
    return Distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

/// An overlay canvas on a screen of the reference size, where a unit is a pixel.
class CanvasTest : public EngineTest {
public:
    CanvasTest() {
        // The engine already has a screen by now, so the size is replaced before the canvas is
        // spawned.
        Screen::Reset(Canvas::kReferenceSize);
        m_Canvas = Spawn("Canvas: {}");
    }

    Ref<Node> Add(const std::string& yaml) const { return Spawn(yaml, m_Canvas); }

    template <class T = RectTransform>
    Ref<T> Find(std::string_view name) const {
        return m_Canvas->FindDescendant(name)->GetComponent<T>();
    }

    // Leaves the pointer pressed until Release. An offset of 100 over 10 frames moves 10 a frame,
    // ending exactly at from + offset.
    static void DragBy(Vec2 from, Vec2 offset, int frames = 10) {
        Input::QueuePress(from);
        RunFrames();
        for (int i = 1; i <= frames; ++i) {
            Input::QueueMove(from + offset * static_cast<float>(i) / static_cast<float>(frames));
            RunFrames();
        }
    }

    static void Release() {
        Input::QueueRelease();
        RunFrames();
    }

protected:
    static constexpr Vec2 kMiddle{375, 667};

    Ref<Node> m_Canvas;
};

}  // namespace torvane
