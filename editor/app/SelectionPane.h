#ifndef SELECTIONPANE_H
#define SELECTIONPANE_H

#include "CGUICompositeObject.h"
#include "SelectionSubject.h"

namespace qev
{

// The transparent overlay of the canvas (object ID 77) that lies over the
// edited dialog and tells which of its objects is under the pointer. So far
// it handles no input and draws nothing.
class SelectionPane : public CGUICompositeObject, public SelectionSubject
{
public:
    static constexpr ObjectHandle_t OBJECT_ID = 77;

    // The dialog parent holds the edited dialog; not owned.
    SelectionPane(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, CGUICompositeObject* pDialogParent, const ObjectHandle_t& objectID);
    ~SelectionPane() override;

    // The topmost visible object of the edited dialog at the absolute point;
    // null when the point lies on none (or there is no dialog parent). The
    // pane's own hit test stays the composite's, so that the pointer's
    // events reach the pane.
    CGUIObject* GetEditedObjectAt(const float& fX, const float& fY) const;

    CGUICompositeObject* GetDialogParent() const { return m_pDialogParent; }

private:
    CGUICompositeObject* m_pDialogParent;

    // --- what the workspace controller asks of the pane --------------------
public:
    // The object becomes the only selected one, or none for null; the
    // observers are told, nothing happens when it is the only one already.
    void SelectSingle(CGUIObject* pObject);
    // Every selection frame fits itself to its object again.
    void RefreshFrames();
    // Deselects every framed object, telling the observers.
    void RemoveAllFrames();
    // While on, clicks reach the dialog's own controls.
    bool IsPassThrough() const { return m_bPassThrough; }
    void SetPassThrough(bool bPassThrough) { m_bPassThrough = bPassThrough; }

private:
    bool m_bPassThrough = false;
};

} // namespace qev

#endif
