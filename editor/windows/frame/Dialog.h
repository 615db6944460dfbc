#ifndef QEV_DIALOG_H
#define QEV_DIALOG_H

#include "AttributeIndex.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUICompositeObject;
class CGUIObject;

namespace qev
{

// The tagged value a command and a dialog exchange through the dialog
// registry: a number (kind 1) or a reference to one attribute of the
// selected object (kind 2). The dialog decides by the name what it takes.
struct DialogValue_t
{
    enum Kind_t
    {
        KIND_VALUE = 1,
        KIND_ATTRIBUTE = 2
    };
    // The attribute type that an unused reference carries.
    static constexpr Qo_Int32 UNUSED_ATTRIBUTE_TYPE = 8;

    DialogValue_t() : DialogValue_t(0) {}
    explicit DialogValue_t(Qo_Int32 iNumber)
        : kind(KIND_VALUE),
          value(iNumber),
          attribute{0, 0, Qo_String(), UNUSED_ATTRIBUTE_TYPE}
    {
    }

    Qo_Int32 kind;
    Qo_Int32 value;
    Qo_String text;
    AttributeIndex attribute;
};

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
    // A value a command hands over before it shows the window; a name the
    // dialog does not know is ignored.
    virtual void SetParameter(const Qo_String& name, const DialogValue_t& value);
    // A value the dialog gives back after it was confirmed; for a name it
    // does not know the value stays as the caller prepared it.
    virtual void GetResult(const Qo_String& name, DialogValue_t& value);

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
