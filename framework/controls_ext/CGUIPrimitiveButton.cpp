/*
 * Shows a button through its own child objects and runs a command on a click. Mouse, focus and
 * graying events are turned into a state number by SetState, and UpdateState then makes the child
 * named for that state visible and hides the others. The states refer to children by object ID and
 * hold no pointers, so each update looks the children up again. The label is kept apart from the
 * children and is drawn by the button itself. Streaming writes the command, the label and the five
 * IDs after the base class's data.
 */
#include "CGUIPrimitiveButton.h"

#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUILabelUtils.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned PRIMITIVE_CLASS_VERSION = 1;
constexpr unsigned PRIMITIVE_OLDEST_VERSION = 1;

} // namespace

// --- construction ----------------------------------------------------------------------

const Qo_String& CGUIPrimitiveButton::SharedClassTagName()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIPrimitiveButton");
    return ClassTagName;
}

CGUIPrimitiveButton::CGUIPrimitiveButton() : CGUICompositeObject()
{
    InitButton();
}

CGUIPrimitiveButton::CGUIPrimitiveButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                         const float& fWidth, const float& fHeight, const Qo_String& label,
                                         NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    // Resets the state and the IDs before the command and the label are put in.
    InitButton();
    m_pCommand = pCommand;
    SetLabel(label);
}

void CGUIPrimitiveButton::InitButton()
{
    SetClassTagName(SharedClassTagName());
    // Until SetStateObjects or a stream names children, the five IDs stay 0 and the state is
    // standard.
    m_uiState = STATE_STANDARD;
    m_Standard = 0;
    m_Pressed = 0;
    m_Highlighted = 0;
    m_GrayedOut = 0;
    m_Focused = 0;
}

CGUIPrimitiveButton::~CGUIPrimitiveButton()
{
    DeleteChildren();
    m_pLabel.reset();
    m_pCommand = NSmartPtr::SharedPtr<CGUICommand>();
}

void CGUIPrimitiveButton::SetLabel(const Qo_String& text)
{
    m_pLabel.reset();
    if (!text.IsEmpty())
    {
        // The old label is already gone here, so an empty text simply leaves the button without
        // one.
        m_pLabel = CGUILabelUtils::NewLabel(this, text);
        m_pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    }
    SetClassTagName(SharedClassTagName());
    InvalidateArea();
}

void CGUIPrimitiveButton::SetStateObjects(ObjectHandle_t standard, ObjectHandle_t pressed, ObjectHandle_t highlighted,
                                          ObjectHandle_t grayedOut, ObjectHandle_t focused)
{
    m_Standard = standard;
    m_Pressed = pressed;
    m_Highlighted = highlighted;
    m_GrayedOut = grayedOut;
    m_Focused = focused;
    // Applies the new IDs at once to the state the button is in. A child named only by the old IDs
    // keeps the visibility it had.
    UpdateState();
}

// --- states ----------------------------------------------------------------------------

void CGUIPrimitiveButton::UpdateState()
{
    // By state number: pressed, highlighted, standard, grayed out, focused.
    const ObjectHandle_t byState[5] = {m_Pressed, m_Highlighted, m_Standard, m_GrayedOut, m_Focused};
    // The state number is the index, so the array must keep the order of State_t: state 1 picks
    // m_Highlighted. A number above 4 falls back to the standard look.
    const ObjectHandle_t shown = m_uiState <= STATE_FOCUSED ? byState[m_uiState] : m_Standard;
    CGUIObject* pShown = nullptr;
    for (ObjectHandle_t id : byState)
    {
        // Looked up on every update, so a child that was added or removed since the last one needs
        // no extra care.
        CGUIObject* pChild = GetObjectByID(id, false);
        // Only children are looks; the button never hides itself.
        if (pChild == nullptr || pChild == this)
            continue;
        // Remembered and not shown yet, because a later entry of the loop may still hide a child.
        if (id == shown)
            pShown = pChild;
        else
            pChild->SetInvisible(true);
    }
    // Last, in case another state names the same child.
    if (pShown != nullptr)
        pShown->SetInvisible(false);
}

// Takes the state without a check and updates the children even if the number is the same as
// before.
void CGUIPrimitiveButton::SetState(Qo_UInt32 uiState)
{
    m_uiState = uiState;
    UpdateState();
}

bool CGUIPrimitiveButton::DoButtonDown(const float&, const float&)
{
    SetState(STATE_PRESSED);
    return false;
}

bool CGUIPrimitiveButton::DoButtonUp(const float&, const float&)
{
    // The look after a release depends on whether the button still counts as highlighted.
    SetState(IsHighlighted() ? STATE_HIGHLIGHTED : STATE_STANDARD);
    return false;
}

bool CGUIPrimitiveButton::DoMouseEnter(const float&, const float&)
{
    // Entering with the button still pressed brings back the pressed look.
    SetState(IsPressed() ? STATE_PRESSED : STATE_HIGHLIGHTED);
    return false;
}

bool CGUIPrimitiveButton::DoMouseLeave(const float&, const float&)
{
    // Once the pointer has gone, a button that holds the focus shows that and not the standard
    // look.
    SetState(IsFocussed() ? STATE_FOCUSED : STATE_STANDARD);
    return false;
}

void CGUIPrimitiveButton::GetFocus()
{
    CGUICompositeObject::GetFocus();
    // Highlighting goes before focus: a button that is both shows the highlighted child until the
    // pointer leaves.
    SetState(IsHighlighted() ? STATE_HIGHLIGHTED : STATE_FOCUSED);
}

void CGUIPrimitiveButton::LoseFocus()
{
    CGUICompositeObject::LoseFocus();
    SetState(IsHighlighted() ? STATE_HIGHLIGHTED : STATE_STANDARD);
}

void CGUIPrimitiveButton::SetGrayedOut(const bool& bGrayedOut)
{
    CGUICompositeObject::SetGrayedOut(bGrayedOut);
    // Graying out beats every other look. When it ends, the flags are asked in a fixed order,
    // highlighted, pressed, then focused, and the first that holds decides.
    if (bGrayedOut)
        SetState(STATE_GRAYED_OUT);
    else if (IsHighlighted())
        SetState(STATE_HIGHLIGHTED);
    else if (IsPressed())
        SetState(STATE_PRESSED);
    else if (IsFocussed())
        SetState(STATE_FOCUSED);
    else
        SetState(STATE_STANDARD);
}

bool CGUIPrimitiveButton::DoClick(const float&, const float&)
{
    // A button without a command takes the click and does nothing with it.
    if (m_pCommand)
        Registry()->GetCommandHandler()->ExecuteFor(this, m_pCommand);
    return false;
}

bool CGUIPrimitiveButton::DoDraw()
{
    if (m_pLabel != nullptr)
        m_pLabel->DoDraw();
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIPrimitiveButton::WriteToStream(const bool& bWriteClassID)
{
    // ReadFromStream reads the fields in this same order, so a change here needs the same change
    // there and a new class version.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_PRIMITIVE_BUTTON, PRIMITIVE_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIPrimitiveButton");
    pWriter->WriteGUICommand(m_pCommand);
    pWriter->WriteGUIText(m_pLabel.get());
    pWriter->WriteObjectID(m_Standard, "Standard");
    pWriter->WriteObjectID(m_Pressed, "Pressed");
    pWriter->WriteObjectID(m_Highlighted, "Highlighted");
    pWriter->WriteObjectID(m_GrayedOut, "GrayedOut");
    pWriter->WriteObjectID(m_Focused, "Focused");
    pWriter->WriteCommentTag("/GUIPrimitiveButton");
    WriteClassFooter(bWriteClassID);
}

void CGUIPrimitiveButton::ReadFromStream()
{
    ReadAndCheckClassVersion(PRIMITIVE_CLASS_VERSION, PRIMITIVE_OLDEST_VERSION);
    // Old children and the old label go before the base class reads, so they cannot mix with the
    // streamed ones.
    DeleteChildren();
    m_pLabel.reset();
    CGUICompositeObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
    pReader->DeleteCommentTag("GUIPrimitiveButton");
    // The values wait in locals until the closing tag is read. If a read throws, the command and
    // the IDs are still the old ones, and the unique_ptr frees the new label.
    NSmartPtr::SharedPtr<CGUICommand> pCommand = pFactories->LoadCommandFromStream();
    std::unique_ptr<CGUIText> pLabel(pFactories->LoadTextFromStream());
    const ObjectHandle_t standard = pReader->ReadObjectID("Standard");
    const ObjectHandle_t pressed = pReader->ReadObjectID("Pressed");
    const ObjectHandle_t highlighted = pReader->ReadObjectID("Highlighted");
    const ObjectHandle_t grayedOut = pReader->ReadObjectID("GrayedOut");
    const ObjectHandle_t focused = pReader->ReadObjectID("Focused");
    pReader->DeleteCommentTag("/GUIPrimitiveButton");
    m_pCommand = pCommand;
    m_pLabel = std::move(pLabel);
    if (m_pLabel != nullptr)
        m_pLabel->SetOwner(this);
    m_Standard = standard;
    m_Pressed = pressed;
    m_Highlighted = highlighted;
    m_GrayedOut = grayedOut;
    m_Focused = focused;
    // Only graying survives streaming; pressed, highlighted and focused looks start again as
    // standard.
    m_uiState = IsGrayedOut() ? STATE_GRAYED_OUT : STATE_STANDARD;
    // Comes last, since it needs the new IDs, the new state and the streamed children together.
    UpdateState();
}
