#ifndef CGUILAYOUTER_H
#define CGUILAYOUTER_H

#include "CGUIStreamableObject.h"

class CGUIObject;

// A pluggable part that keeps one object's geometry in step with its
// surroundings. The object owns its layouter and tells it when its own
// geometry changes; the layouter moves or resizes the object in DoLayout.
// Without an object or without a parent a layouter does nothing.
class CGUILayouter : public CGUIStreamableObject
{
public:
    // Reasons: what changed (REASON_ALL: the object was added, re-parented,
    // read or attached).
    enum Reason_t
    {
        REASON_WIDTH = 0,
        REASON_HEIGHT = 1,
        REASON_XPOS = 2,
        REASON_YPOS = 3,
        REASON_ALL = 4
    };

    // Becomes the object's layouter unless the object is null.
    explicit CGUILayouter(CGUIObject* pObject);
    CGUILayouter(const CGUILayouter&) = delete;
    CGUILayouter& operator=(const CGUILayouter&) = delete;

    // --- virtual operations, in their fixed order ---------------------------

    // Leaves its object first.
    ~CGUILayouter() override;
    // True when the layouter is not re-run because its own composite changed
    // size.
    virtual bool IsDrivenByParent() = 0;
    virtual void DoLayout(const int& iReason) = 0;
    // The object's own geometry changed; nothing in the base.
    virtual void ObjectGeometryChanged(const int& iReason);
    // Becomes the object's layouter, or with null leaves the previous object,
    // which deletes this layouter.
    virtual void SetAssociatedObject(CGUIObject* pObject);
    virtual bool IsGroupLayouter();

    CGUIObject* GetAssociatedObject() const { return m_pAssociatedObject; }

protected:
    CGUIObject* m_pAssociatedObject;
};

#endif // CGUILAYOUTER_H
