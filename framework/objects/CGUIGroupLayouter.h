#ifndef CGUIGROUPLAYOUTER_H
#define CGUIGROUPLAYOUTER_H

#include "CGUILayouter.h"

class CGUICompositeObject;

// A layouter that arranges the children of the composite it is attached to.
// With TakeOverParentLayout the composite first fills its parent's whole
// area; it is then driven by that parent's layout and not re-run by it.
class CGUIGroupLayouter : public CGUILayouter
{
public:
    CGUIGroupLayouter();
    CGUIGroupLayouter(CGUIObject* pObject, bool bTakeOverParentLayout);

    bool IsDrivenByParent() override;
    void ObjectGeometryChanged(const int& iReason) override;
    // Logs when the object is no composite; the association is made all the
    // same and the layout then arranges nothing.
    void SetAssociatedObject(CGUIObject* pObject) override;
    bool IsGroupLayouter() override;

    bool GetTakeOverParentLayout() const { return m_bTakeOverParentLayout; }
    void SetTakeOverParentLayout(bool bTakeOver) { m_bTakeOverParentLayout = bTakeOver; }

protected:
    // The first step of every layout: false without an object, or when the
    // parent's area is to be taken over and there is no parent.
    bool PrepareLayout();
    // The associated object as a composite, or null.
    CGUICompositeObject* AssociatedComposite() const;
    // The inner block every group layouter carries: its own "ClassVersion"
    // (1) and "TakeOverParentLayout".
    void WriteGroupPart();
    void ReadGroupPart();

private:
    bool m_bTakeOverParentLayout;
};

#endif // CGUIGROUPLAYOUTER_H
