#ifndef CGUIPRIMITIVEBUTTON_H
#define CGUIPRIMITIVEBUTTON_H

#include "CGUICompositeObject.h"
#include "NSmartPtrSharedPtr.h"

#include <memory>

class CGUICommand;
class CGUIText;

// A button whose looks are its own children: for each of its five states
// it names one child by object ID, shows that child and hides the others.
// It may have a centred label and runs its command on a click. The events
// go on to the parents as well.
class CGUIPrimitiveButton : public CGUICompositeObject
{
public:
    enum State_t
    {
        STATE_PRESSED = 0,
        STATE_HIGHLIGHTED = 1,
        STATE_STANDARD = 2,
        STATE_GRAYED_OUT = 3,
        STATE_FOCUSED = 4
    };

    // For streaming.
    CGUIPrimitiveButton();
    CGUIPrimitiveButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const Qo_String& label, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                        const ObjectHandle_t& objectID);
    // The children, the label, then the command.
    ~CGUIPrimitiveButton() override;

    // The streamed children replace the present ones.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    void GetFocus() override;
    void LoseFocus() override;
    // Hands the command to the command handler.
    bool DoClick(const float& fX, const float& fY) override;
    void SetGrayedOut(const bool& bGrayedOut) override;
    using CGUICompositeObject::SetGrayedOut;
    // The label; the children paint themselves.
    bool DoDraw() override;

    // Shows the child of the current state and hides the other named
    // children; IDs without a child are skipped.
    virtual void UpdateState();

    // An empty text removes the label.
    void SetLabel(const Qo_String& text);
    CGUIText* GetLabel() const { return m_pLabel.get(); }
    // The child IDs of the five states.
    void SetStateObjects(ObjectHandle_t standard, ObjectHandle_t pressed, ObjectHandle_t highlighted,
                         ObjectHandle_t grayedOut, ObjectHandle_t focused);
    Qo_UInt32 GetState() const { return m_uiState; }

private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    void InitButton();
    void SetState(Qo_UInt32 uiState);

    Qo_UInt32 m_uiState;
    ObjectHandle_t m_Standard;
    ObjectHandle_t m_Pressed;
    ObjectHandle_t m_Highlighted;
    ObjectHandle_t m_GrayedOut;
    ObjectHandle_t m_Focused;
    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
    std::unique_ptr<CGUIText> m_pLabel;
};

#endif // CGUIPRIMITIVEBUTTON_H
