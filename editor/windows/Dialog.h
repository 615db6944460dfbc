#ifndef QEV_DIALOG_H
#define QEV_DIALOG_H

#include "ObjectHandle_t.h"
#include "Qo_Types.h"

class CGUICompositeObject;
class CGUIObject;

namespace qev
{

// The record of one of the editor's own windows (a modal dialog or a tool
// window): where and under which DialogID it was requested, and the window
// object that carries its contents, which the record owns. The dialog
// registry calls the hooks at the points of the window's life; each is empty
// here and a subclass overrides those it needs. Not a GUI object itself.
class Dialog
{
public:
    // Stores the request; the subclass's constructor builds the window.
    Dialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
           const float& fHeight, const ObjectHandle_t& dialogID);
    // A record that keeps what it needs itself: no parent, geometry or ID.
    Dialog();
    // Deletes the window.
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // At the end of the registration.
    virtual void OnAdd();
    // First step of every show request.
    virtual void OnShow();
    // After the window was hidden.
    virtual void OnHide();
    // Before a cancelled or a confirmed window is hidden.
    virtual void OnCancel();
    virtual void OnConfirm();

    // The window; null until the subclass built it.
    CGUIObject* GetMainObject() const { return m_pMainObject; }
    CGUICompositeObject* GetParent() const { return m_pParent; }
    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    ObjectHandle_t GetDialogID() const { return m_DialogID; }

protected:
    // The window's frame: a qev::Window in the parent with the requested
    // geometry, carrying the DialogID as its object ID (its close action
    // hides the dialog registered under that ID). Modal dialogs wait
    // invisible until they are shown; tool windows show at once.
    // A title text ID of 0 leaves the title empty.
    void CreateMainObject(bool bInvisible, Qo_Int32 iTitleTextID = 0);
    // The frame of a tool window: a qev::DockableWindow with the floating
    // flags when the parent is the docking manager, else the plain frame
    // above.
    void CreateDockableMainObject(bool bInvisible, Qo_Int32 iTitleTextID = 0);

    CGUIObject* m_pMainObject;

private:
    CGUICompositeObject* m_pParent;
    float m_fX;
    float m_fY;
    float m_fWidth;
    float m_fHeight;
    ObjectHandle_t m_DialogID;
};

} // namespace qev

#endif
