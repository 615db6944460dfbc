#ifndef QEVNEWFOLDERDIALOG_H
#define QEVNEWFOLDERDIALOG_H

#include "CGUICompositeObject.h"
#include "Qo_Types.h"

#include <memory>

class CGUIButton;
class CGUIInputField;
class CGUIText;

namespace qev
{

// The panel inside the file dialog that asks for the name of a new folder:
// a title strip by which it is dragged (never out of its parent), a name
// field and the create and cancel buttons. It is modal while shown.
class QEVNewFolderDialog : public CGUICompositeObject
{
public:
    static constexpr float PANEL_WIDTH = 360.0f;
    static constexpr float PANEL_HEIGHT = 100.0f;
    static constexpr float TITLE_STRIP_HEIGHT = 15.0f;
    static constexpr Qo_UInt32 FRAME_COLOR = 0xFF006699u;
    static constexpr Qo_UInt32 BODY_COLOR = 0xFF535353u;

    QEVNewFolderDialog(CGUICompositeObject* pParent, const float& fX, const float& fY);
    ~QEVNewFolderDialog() override;

    // The frame, the body inside it below the title strip, the two texts.
    bool DoDraw() override;
    // Consumed; a press in the title strip starts dragging, one elsewhere
    // stops it.
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // Removing a control leaves the panel without it.
    bool RemoveObject(CGUIObject* pObject) override;

    // --- new virtual operation --------------------------------------------------

    // Builds the texts, the name field and the two buttons.
    virtual void CreateControls();

    CGUIInputField* GetNameField() const { return m_pNameField; }
    CGUIButton* GetCreateButton() const { return m_pCreateButton; }
    CGUIButton* GetCancelButton() const { return m_pCancelButton; }
    CGUIText* GetTitle() const { return m_pTitle.get(); }
    CGUIText* GetCaption() const { return m_pCaption.get(); }
    bool IsDragging() const { return m_bDragging; }

private:
    CGUIInputField* m_pNameField;
    CGUIButton* m_pCreateButton;
    CGUIButton* m_pCancelButton;
    std::unique_ptr<CGUIText> m_pTitle;
    std::unique_ptr<CGUIText> m_pCaption;
    bool m_bDragging;
};

} // namespace qev

#endif
