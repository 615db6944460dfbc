#ifndef CGUIBASEBUTTON_H
#define CGUIBASEBUTTON_H

#include "CGUICommand.h"
#include "CGUIObject.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"

#include <memory>

class CGUIText;
class CGUIValue;

// The root of every button-like control: a command that a click queues and
// an optional label. Drawn on its own it is a bar with round ends in the
// framework's default colours, pressed with a second bar inset. The event
// handler keeps the pressed, highlighted and focussed object; a button only
// reads that state when it draws.
class CGUIBaseButton : public CGUIObject
{
public:
    // An empty label text gives no label; otherwise the label is centred.
    CGUIBaseButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const Qo_String& label, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                   const ObjectHandle_t& objectID);
    // Text ID 0 or one the localisation table does not hold (logged) gives
    // no label; otherwise the label is centred and bound to the ID.
    CGUIBaseButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, int iLabelTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                   const ObjectHandle_t& objectID);
    CGUIBaseButton(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& label,
                   NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID);
    CGUIBaseButton(CGUICompositeObject* pParent, const CGUIRect& rect, int iLabelTextID,
                   NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID);
    // For streaming: no parent, empty, no command, no label.
    CGUIBaseButton();
    CGUIBaseButton(const CGUIBaseButton&) = delete;
    CGUIBaseButton& operator=(const CGUIBaseButton&) = delete;

    ~CGUIBaseButton() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Queues the command; false, so that the parents see the click too.
    bool DoClick(const float& fX, const float& fY) override;
    // Repaint for the pressed look; false.
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    // The label keeps its margins: its size changes by what the button's
    // does.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    bool DoDraw() override;
    // The label shows the value's text; the value then goes to the data
    // pool as for every object. True.
    bool SetValue(const CGUIValue& value) override;

    CGUIText* GetLabel() const { return m_pLabel.get(); }
    // A label is created when there is none (the text object's own
    // alignment); an unchanged text changes nothing.
    void SetLabel(const Qo_String& text);
    // An ID the localisation table does not hold is logged and used anyway.
    void SetLabel(int iTextID);
    void SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand);
    // Null when the button runs no command.
    CGUICommand* GetCommand() const { return m_pCommand.Get(); }

protected:
    // Draws the label, if any.
    void DrawLabel();

private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    void InitLabel(const Qo_String& label);
    void InitLabel(int iLabelTextID);

    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
    std::unique_ptr<CGUIText> m_pLabel;
};

#endif // CGUIBASEBUTTON_H
