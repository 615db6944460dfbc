#ifndef CGUIBASEINPUTFIELD_H
#define CGUIBASEINPUTFIELD_H

#include "CGUICommand.h"
#include "CGUICompositeObject.h"
#include "CGUISubject.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"

#include <memory>

class CGUIEdit;
class CGUIObserver;
class CGUIText;
class CGUIValidator;
class CGUIValue;

// A one-line input field: a frame around an edit (its child), the switch
// between showing and editing, the clipboard keys, a command run on the
// action key, an optional validator applied when editing ends, and two
// subjects that tell when editing starts and when it is committed.
//
// While it shows its text, the edit lets clicks pass to the field and
// cannot take the focus. Editing begins with a click on the edit's area, a
// printable key or the focus reaching the field: the edit then takes the
// focus with its whole text selected. Editing ends when the focus goes
// anywhere but into the edit: the validator puts the text right, and the
// commit observers and the data pool hear the text.
class CGUIBaseInputField : public CGUICompositeObject
{
  public:
    // The edit lies 2 px inside the field; iAcceptedCharSet is the edit's
    // character set.
    CGUIBaseInputField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const Qo_String& text, int iAcceptedCharSet,
                       const ObjectHandle_t& objectID);
    CGUIBaseInputField(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& text, int iAcceptedCharSet,
                       const ObjectHandle_t& objectID);
    // For streaming: the edit comes with the children.
    CGUIBaseInputField();

    ~CGUIBaseInputField() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // A press on the edit's area of a usable field begins editing.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // The focus reaching the field begins editing.
    void GetFocus() override;
    // The focus going anywhere but into the edit ends editing.
    void LoseFocus() override;
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    // Every key is taken.
    bool DoKeyUp(const int& iKey, const int& iModifiers) override;
    // The edit keeps its margins.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // A frame in the framework's default colours; the edit draws itself.
    bool DoDraw() override;
    // The edit shows the value's text; the value then goes to the data pool.
    // True.
    bool SetValue(const CGUIValue& value) override;
    // Removing the edit leaves the field without one.
    bool RemoveObject(CGUIObject* pObject) override;

    // --- new virtual operations, in their fixed order ---------------------

    // Handed to the edit when it differs from the field's text.
    virtual void SetText(const Qo_String& text);
    // Nothing without an edit or while the edit has the focus.
    virtual void BeginEditing();

    // The edit's text as it was typed (a shaped right-to-left text in its
    // logical form); empty without an edit.
    Qo_String GetText() const;
    CGUIText* GetTextObject() const;
    CGUIEdit* GetEdit() const { return m_pEdit; }
    void SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand);
#ifndef VELTRA_PLAYER_BUILD
    // The field owns the validator; the one before is deleted.
    void SetValidator(CGUIValidator* pValidator);
    CGUIValidator* GetValidator() const
    {
        return m_pValidator.get();
    }
#endif
    // The edit at (left, top), the rest of the field beside the margins.
    void SetEditMargins(float fLeft, float fRight, float fTop, float fBottom);
    void SetEditMargins(float fMargin);
    // Told the text, the field as sender, when editing ends.
    void AddCommitObserver(CGUIObserver* pObserver);
    // Told the text when editing begins.
    void AddEditingStartedObserver(CGUIObserver* pObserver);
    // Told every change of the edit's text.
    void AddEditObserver(CGUIObserver* pObserver);

  private:
    void Init();
    void CreateEdit(const Qo_String& text, int iAcceptedCharSet);
    // The state of showing: clicks pass through the edit, which takes no
    // focus.
    void MakeEditPassive();

    CGUIEdit* m_pEdit;
    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
    CGUISubject m_EditingStartedSubject;
    CGUISubject m_CommitSubject;
#ifndef VELTRA_PLAYER_BUILD
    std::unique_ptr<CGUIValidator> m_pValidator;
#endif
};

#endif // CGUIBASEINPUTFIELD_H
