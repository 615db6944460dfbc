#include "ColorSelectionCmd.h"

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUIBaseInputField.h"
#include "CGUIGeometryObject.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "ColorSelectionDialog.h"
#include "CommonHelpers.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "QEVController.h"

qev::ColorSelectionCmd::ColorSelectionCmd(const Qo_Int32& dialogID, const Qo_String& valueText, const bool& bUseText)
    : CGUICommand(0, 0, true),
      m_DialogID(dialogID),
      m_ValueText(valueText),
      m_bUseText(bUseText)
{
}

qev::ColorSelectionCmd::~ColorSelectionCmd() = default;

void qev::ColorSelectionCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    auto* pPicker = dynamic_cast<ColorSelectionDialog*>(pGui->GetDialogManager()->GetDialog(m_DialogID));
    if (pPicker == nullptr)
        return;

    if (const Qo_Int32 objectID = pPicker->GetSourceObjectID(); objectID != 0)
    {
        CGUIObject* pTarget = pGui->GetObjectByID(objectID, false);
        if (auto* pSquare = dynamic_cast<CGUIGeometryObject*>(pTarget))
        {
            Qo_UInt32 uiColor = pPicker->GetCurrentColor();
            if (m_bUseText)
            {
                const ColorOrProperty_t color = CommonHelpers::ParseColorText(m_ValueText);
                uiColor = color.kind == 1
                              ? static_cast<Qo_UInt32>(Properties()->GetGlobalPropertyInt(static_cast<int>(color.value)))
                              : color.value;
            }
            pSquare->SetFillColor(uiColor);
            pSquare->InvalidateArea();
        }
        if (auto* pField = dynamic_cast<CGUIBaseInputField*>(pTarget))
        {
            pField->SetText(m_bUseText ? m_ValueText : CommonHelpers::ToHexString(pPicker->GetCurrentColor()));
            pField->InvalidateArea();
        }
        return;
    }

    m_Attribute = pPicker->GetAttributeTarget();
    AttributeManager* pAttributes = pGui->GetQEVController()->GetAttributeManager();
    if (m_bUseText)
    {
        // The preview and the restore leave no undo step.
        if (m_Attribute.type == ATTRIBUTE_INT || m_Attribute.type == ATTRIBUTE_HEX ||
            m_Attribute.type == ATTRIBUTE_COLOR || m_Attribute.type == ATTRIBUTE_COLOR_ID)
            pAttributes->ChangeAttribute(m_Attribute, m_ValueText);
        pAttributes->UpdateObject(false);
        return;
    }
    const Qo_UInt32 uiColor = pPicker->GetCurrentColor();
    switch (m_Attribute.type)
    {
    case ATTRIBUTE_HEX:
    case ATTRIBUTE_COLOR:
        pAttributes->ChangeAttribute(m_Attribute, CommonHelpers::ToHexString(uiColor));
        break;
    case ATTRIBUTE_INT:
        pAttributes->ChangeAttribute(m_Attribute, Qo_String(uiColor));
        break;
    case ATTRIBUTE_COLOR_ID:
        pAttributes->ChangeAttribute(m_Attribute, Qo_String(static_cast<Qo_Int32>(uiColor)));
        break;
    default:
        break;
    }
    pAttributes->UpdateObject(true);
}
