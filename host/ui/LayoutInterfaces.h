#pragma once
// The interfaces of the layout system. Components take part in layout by implementing them:
//   ILayoutElement      reports sizes (min, preferred, flexible per axis; -1 when it has no opinion);
//                       the element with the highest priority on an object decides each value.
//   ILayoutController   sets sizes and positions: a layout group places its children, a self
//                       controller (ContentSizeFitter) sizes its own rect.
//   ILayoutIgnorer      keeps an element out of its parent's layout group.
// A rebuild runs, per axis (horizontal first): every element's inputs bottom up, then every controller
// top down.

namespace host {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children (placed after the self controllers of the same object).
class ILayoutGroup : public ILayoutController {};

// A controller of its own rect (run before the groups of the same object).
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace host
