#include "CGUIBaseCheckBox.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned BASE_CHECK_BOX_CLASS_VERSION = 4;
} // namespace

CGUIBaseCheckBox::CGUIBaseCheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                   const float& fWidth, const float& fHeight, const bool& bSelected,
                                   const ObjectHandle_t& objectID)
    : CGUIBaseButton(pParent, fX, fY, fWidth, fHeight, Qo_String(), NSmartPtr::SharedPtr<CGUICommand>(), objectID)
{
    Init(bSelected);
}

CGUIBaseCheckBox::CGUIBaseCheckBox(CGUICompositeObject* pParent, const CGUIRect& rect, const bool& bSelected,
                                   const ObjectHandle_t& objectID)
    : CGUIBaseButton(pParent, rect, Qo_String(), NSmartPtr::SharedPtr<CGUICommand>(), objectID)
{
    Init(bSelected);
}

CGUIBaseCheckBox::CGUIBaseCheckBox() : CGUIBaseButton()
{
    Init(false);
}

CGUIBaseCheckBox::~CGUIBaseCheckBox() = default;

void CGUIBaseCheckBox::Init(bool bSelected)
{
    m_TagName = Qo_String("GUIBaseCheckBox");
    m_bSelected = bSelected;
    m_iCheckBoxLayout = ICON_LEFT_AUTOSCALE;
    m_IconRect = CGUIRect();
}

void CGUIBaseCheckBox::SetSelected(const bool& bSelected)
{
    if (bSelected == m_bSelected)
        return;
    m_bSelected = bSelected;
    InvalidateArea();
}

bool CGUIBaseCheckBox::IsSelected() const
{
    return m_bSelected;
}

bool CGUIBaseCheckBox::DoClick(const float& fX, const float& fY)
{
    SetSelected(!IsSelected());
    CGUIBaseButton::DoClick(fX, fY);
    return false;
}

void CGUIBaseCheckBox::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BASECHECKBOX, BASE_CHECK_BOX_CLASS_VERSION);
    CGUIBaseButton::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIBaseCheckBox");
    pWriter->WriteBool(m_bSelected, "Selected");
    pWriter->WriteInt(m_iCheckBoxLayout, "CheckBoxLayout");
    m_IconRect.WriteToStream();
    pWriter->WriteCommentTag("/GUIBaseCheckBox");
    WriteClassFooter(bWriteClassID);
}

void CGUIBaseCheckBox::ReadFromStream()
{
    ReadAndCheckClassVersion(BASE_CHECK_BOX_CLASS_VERSION, BASE_CHECK_BOX_CLASS_VERSION);
    CGUIBaseButton::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIBaseCheckBox");
    const bool bSelected = pReader->ReadBool("Selected");
    const int iLayout = pReader->ReadInt("CheckBoxLayout");
    CGUIRect iconRect;
    iconRect.ReadFromStream();
    pReader->DeleteCommentTag("/GUIBaseCheckBox");
    m_bSelected = bSelected;
    m_iCheckBoxLayout = iLayout;
    m_IconRect = iconRect;
    InvalidateArea();
}
