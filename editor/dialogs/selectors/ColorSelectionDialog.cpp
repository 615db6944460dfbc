#include "ColorSelectionDialog.h"

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "ColorSelectionCmd.h"
#include "CommonHelpers.h"
#include "MyGUI.h"
#include "PropertyIDManager.h"
#include "QEVController.h"
#include "Workspace.h"

namespace
{
constexpr Qo_UInt32 PICKER_START_COLOR = 0xFF000000u;
} // namespace

qev::ColorSelectionDialog::ColorSelectionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_SourceObjectID(0),
      m_uiCurrentColor(PICKER_START_COLOR)
{
    m_Attribute.position = 0;
    m_Attribute.index = 0;
    m_Attribute.type = ATTRIBUTE_BOOL;
    CreateMainObject(true);
}

qev::ColorSelectionDialog::~ColorSelectionDialog() = default;

void qev::ColorSelectionDialog::OnShow()
{
    QueuePreview();
}

void qev::ColorSelectionDialog::SetAttributeTarget(const AttributeIndex& attribute)
{
    m_Attribute = attribute;
    m_SourceObjectID = 0;
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    m_RestoreText = pGui->GetQEVController()->GetAttributeManager()->GetAttributeByIndex(attribute.index).value;
    if (attribute.type != ATTRIBUTE_INT && attribute.type != ATTRIBUTE_HEX && attribute.type != ATTRIBUTE_COLOR)
        return;
    const ColorOrProperty_t color = CommonHelpers::ParseColorText(m_RestoreText);
    if (CommonHelpers::HoldsHexNumber(m_RestoreText))
    {
        m_uiCurrentColor = color.value;
        return;
    }
    // A number that is a colour property of the project stands for the
    // colour the property holds.
    Workspace* pWorkspace = pGui->FindWorkspace();
    if (color.kind == 1 && pWorkspace != nullptr && pWorkspace->GetPropertyIDM()->HasID(static_cast<int>(color.value)))
        m_uiCurrentColor = static_cast<Qo_UInt32>(Properties()->GetGlobalPropertyInt(static_cast<int>(color.value)));
}

void qev::ColorSelectionDialog::SetObjectTarget(Qo_Int32 objectID)
{
    m_SourceObjectID = objectID;
    m_RestoreText = GetObjectColorText();
    m_uiCurrentColor = static_cast<Qo_UInt32>(CommonHelpers::StringToInt(m_RestoreText));
}

void qev::ColorSelectionDialog::SetCurrentColor(Qo_UInt32 uiColor)
{
    if (uiColor == m_uiCurrentColor)
        return;
    m_uiCurrentColor = uiColor;
    QueuePreview();
}

Qo_String qev::ColorSelectionDialog::GetObjectColorText() const
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return Qo_String();
    CGUIObject* pSource = pRoot->GetObjectByID(m_SourceObjectID, false);
    Qo_String text;
    if (auto* pSquare = dynamic_cast<CGUIGeometryObject*>(pSource))
        text = CommonHelpers::ToHexString(pSquare->GetFillColor());
    auto* pField = dynamic_cast<CGUIBaseInputField*>(pSource);
    if (pField != nullptr && CommonHelpers::HoldsHexNumber(pField->GetText()))
        text = pField->GetText();
    return text;
}

void qev::ColorSelectionDialog::QueuePreview() const
{
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new ColorSelectionCmd(GetDialogID(), CommonHelpers::ToHexString(m_uiCurrentColor), true)));
}
