/*
 * Asks the colour picker for its target and colour, then applies either the picked colour or the
 * given text. A nonzero "ObjectID" answer selects the object path, which ends the command;
 * otherwise the "Index" answer names an attribute, changed through the attribute manager. The
 * picker must still be registered under the DialogID when Do runs, because its answers are read
 * then.
 */
#include "ColorSelectionCmd.h"

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUIBaseInputField.h"
#include "CGUIGeometryObject.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CommonHelpers.h"
#include "Dialog.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "QEVController.h"

// The attribute starts with the unused type and is filled in by Do.
qev::ColorSelectionCmd::ColorSelectionCmd(const Qo_Int32& dialogID, const Qo_String& valueText, const bool& bUseText)
    : CGUICommand(0, 0, true),
      m_DialogID(dialogID),
      m_ValueText(valueText),
      m_bUseText(bUseText),
      m_Attribute{0, 0, Qo_String(), DialogValue_t::UNUSED_ATTRIBUTE_TYPE}
{
}

qev::ColorSelectionCmd::~ColorSelectionCmd() = default;

void qev::ColorSelectionCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    DialogManager* pDialogs = pGui->GetDialogManager();
    // No picker under the DialogID: nothing to ask, nothing to colour.
    if (pDialogs->GetDialog(m_DialogID) == nullptr)
        return;
    // Each call starts from a fresh answer, so no value carries over from an earlier question.
    const auto ask = [&](const char* pName) {
        DialogValue_t answer;
        pDialogs->GetDialogResult(m_DialogID, Qo_String(pName), answer);
        return answer;
    };

    if (const Qo_Int32 objectID = ask("ObjectID").value; objectID != 0)
    {
        const auto uiPicked = static_cast<Qo_UInt32>(ask("Color").value);
        // A missing object gives null, both casts below then fail, and nothing is coloured.
        CGUIObject* pTarget = pGui->GetObjectByID(objectID, false);
        if (auto* pSquare = dynamic_cast<CGUIGeometryObject*>(pTarget))
        {
            Qo_UInt32 uiColor = uiPicked;
            if (m_bUseText)
            {
                const ColorOrProperty_t color = CommonHelpers::ParseColorText(m_ValueText);
                // Kind 1 means the value is a property ID: a value of 12 fetches global property
                // 12 as the colour. Other kinds carry the colour itself.
                uiColor = color.kind == 1
                              ? static_cast<Qo_UInt32>(Properties()->GetGlobalPropertyInt(static_cast<int>(color.value)))
                              : color.value;
            }
            pSquare->SetFillColor(uiColor);
            pSquare->InvalidateArea();
        }
        if (auto* pField = dynamic_cast<CGUIBaseInputField*>(pTarget))
        {
            // The field shows the text unresolved, so a property reference stays a reference here.
            pField->SetText(m_bUseText ? m_ValueText : CommonHelpers::ToHexString(uiPicked));
            pField->InvalidateArea();
        }
        return;
    }

    m_Attribute = ask("Index").attribute;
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
    const auto uiColor = static_cast<Qo_UInt32>(ask("Color").value);
    switch (m_Attribute.type)
    {
    case ATTRIBUTE_HEX:
    case ATTRIBUTE_COLOR:
        pAttributes->ChangeAttribute(m_Attribute, CommonHelpers::ToHexString(uiColor));
        break;
    // The two number forms differ in sign: the picked value 0xFFFFFFFF is passed on as 4294967295
    // for ATTRIBUTE_INT but as -1 for ATTRIBUTE_COLOR_ID.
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
