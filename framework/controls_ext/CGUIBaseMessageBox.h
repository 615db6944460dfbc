#ifndef CGUIBASEMESSAGEBOX_H
#define CGUIBASEMESSAGEBOX_H

#include "CGUICompositeObject.h"

class CGUIBaseButton;
class CGUIBaseTextField;
class CGUIGeometryObject;

// The framework's plain message box: a composite that builds a white
// background, a multi-line text area and an "OK" button, comes to the front
// of its siblings with the input focus, can be dragged inside its parent and
// deletes itself when its OK button is clicked. Applications fill and
// restyle the parts through the children; the parts are ordinary children,
// the pointers only refer to them. Optionally the box covers its parent with
// a translucent layer and holds the dialog in an inner composite.
class CGUIBaseMessageBox : public CGUICompositeObject
{
public:
    // For the standard factory: a 100 x 100 box at (0, 0).
    CGUIBaseMessageBox();

    // Version 2; a streamed box finds only its OK button again: its first
    // child that is a button.
    void ReadFromStream() override;
    // No group of its own: the composite's block with all children.
    void WriteToStream(const bool& bWriteClassID) override;
    // A click on the OK button deletes the box: nothing of it may be touched
    // after this returns true.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Moves the dialog with the pointer, kept inside the parent.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;

    // Builds the parts; see the class comment.
    void Init(float fX, float fY, float fWidth, float fHeight, bool bDarkenParent);

    CGUIGeometryObject* GetBackground() const { return m_pBackground; }
    CGUICompositeObject* GetDialogArea() const { return m_pDialogArea; }
    CGUIBaseTextField* GetTextField() const { return m_pTextField; }
    CGUIBaseButton* GetOKButton() const { return m_pOKButton; }
    bool DarkensParent() const { return m_bDarkenParent; }

private:
    CGUIBaseButton* FindOKButton() const;

    CGUIGeometryObject* m_pBackground;
    CGUICompositeObject* m_pDialogArea;
    CGUIBaseTextField* m_pTextField;
    CGUIBaseButton* m_pOKButton;
    bool m_bDarkenParent;
    float m_fGrabOffsetX;
    float m_fGrabOffsetY;
};

#endif // CGUIBASEMESSAGEBOX_H
