#pragma once

#include "engine/render/ListedComponent.h"

namespace torvane {

class Camera;
class DrawList;

/// What the renderer knows of a canvas: something that lists its own draws, to be painted in just that order, over
/// the scene and untouched by its fog, shadows and grading. Cameras pass over the renderers below its node; it adds
/// them to its list itself, and they are lit by a fixed studio light.
class CanvasLayer : public ListedComponent<CanvasLayer> {
public:
    /// It is drawn through this camera, right after that camera's scene. With none it is an overlay, drawn last, and
    /// its world units are screen pixels.
    virtual Ref<Camera> DrawingCamera() const = 0;
    /// Canvases of one camera are drawn by rising order.
    virtual int SortingOrder() const = 0;
    virtual void Submit(DrawList& list) = 0;
    /// Where it lies flat over the screen: the screen pixels that a unit of its own graphics covers at most, since
    /// none of them is drawn larger than its picture's size. Zero where its graphics may come any size.
    virtual float ScreenPixelsPerUnit() const { return 0; }

    void OnEnable() override;
};

}  // namespace torvane
