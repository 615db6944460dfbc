/*
 * Holds the steps from which the OK commands of the object-ID windows are put together: read a
 * field, check the managers, check the name, write the ID. The derived commands keep to that
 * order, because AcceptsNewName and WriteIDIntoAttribute use the managers without testing them.
 * Errors in the set-up are logged and thrown as CGUIException, while a name the user can correct
 * only brings up a warning box.
 */
#include "ApplyObjectIDCmd.h"

#include "AttributeManager.h"
#include "AttributeView.h"
#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "CommonHelpers.h"
#include "IDManager.h"
#include "MessageBoxCmd.h"

namespace
{
constexpr Qo_Int32 NAME_REFUSED_TITLE_TEXT = 556;
constexpr Qo_Int32 NAME_USED_TEXT = 557;
constexpr Qo_Int32 NAME_NO_IDENTIFIER_TEXT = 729;
// The attribute view's column of values.
constexpr Qo_UInt32 VALUE_COLUMN = 2;

// The update mode while it lives, when the manager was idle.
class UpdatingScope
{
public:
    // A manager that is already in another mode is left in it, so the scope does not override what
    // an enclosing step has set.
    explicit UpdatingScope(qev::AttributeManager& attributes)
        : m_Attributes(attributes), m_iPreviousMode(attributes.GetSetMode())
    {
        if (m_iPreviousMode == qev::AttributeManager::SET_MODE_IDLE)
            m_Attributes.SetSetMode(qev::AttributeManager::SET_MODE_UPDATE);
    }
    // Puts the remembered mode back on every way out of the block, an exception included.
    ~UpdatingScope() { m_Attributes.SetSetMode(m_iPreviousMode); }
    // A copy would restore the mode a second time, perhaps long after the block has ended.
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    qev::AttributeManager& m_Attributes;
    int m_iPreviousMode;
};

void RefuseName(Qo_Int32 iMessageTextID)
{
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::WARNING_ICON, qev::MessageBoxCmd::Text(NAME_REFUSED_TITLE_TEXT),
                              qev::MessageBoxCmd::Text(iMessageTextID));
}
} // namespace

qev::ApplyObjectIDCmd::ApplyObjectIDCmd(const Qo_Int32& dialogID, AttributeManager* pAttributes,
                                        const AttributeIndex& attribute, IDManager* pObjectIDs)
    : HideModalDialogCmd(dialogID), m_pAttributes(pAttributes), m_Attribute(attribute), m_pObjectIDs(pObjectIDs)
{
}

qev::ApplyObjectIDCmd::~ApplyObjectIDCmd() = default;

Qo_String qev::ApplyObjectIDCmd::ReadField(ObjectHandle_t fieldID, const char* pDescription)
{
    CGUIObject* pField = CGUI::GetInstance()->GetAndCheckObjectByID(fieldID, Qo_String(pDescription));
    auto* pInput = dynamic_cast<CGUIBaseInputField*>(pField);
    if (pInput == nullptr)
    {
        LogError(Qo_String("ApplyObjectIDCmd::ReadField: ") + pDescription + " is no input field.\n");
        throw CGUIException();
    }
    return pInput->GetText();
}

void qev::ApplyObjectIDCmd::CheckManagers(const char* pCaller) const
{
    if (m_pObjectIDs != nullptr && m_pAttributes != nullptr)
        return;
    LogError(Qo_String(pCaller) + ": NULL pointer.\n");
    throw CGUIException();
}

// Use is tested before form, so a name that fails both tests is reported as used.
bool qev::ApplyObjectIDCmd::AcceptsNewName(const Qo_String& name) const
{
    // The ID's own name is taken as well: renaming to it changes nothing.
    if (m_pObjectIDs->HasName(name))
    {
        RefuseName(NAME_USED_TEXT);
        return false;
    }
    if (!CommonHelpers::IsValidCIdentifier(name))
    {
        RefuseName(NAME_NO_IDENTIFIER_TEXT);
        return false;
    }
    return true;
}

void qev::ApplyObjectIDCmd::WriteIDIntoAttribute(int iID) const
{
    // Without a view or with a negative index there is no cell to remake, and only the attribute
    // is changed. The test also makes the cast of the index to an unsigned row valid.
    if (AttributeView* pView = m_pAttributes->GetAttributeView(); pView != nullptr && m_Attribute.index >= 0)
    {
        // The remade cell reports its value as an edit, which must change
        // nothing.
        const UpdatingScope updating(*m_pAttributes);
        pView->RegenerateViewItem(CGUIViewIndex(VALUE_COLUMN, static_cast<Qo_UInt32>(m_Attribute.index)));
    }
    // The updating scope has ended here, so this change is made in the manager's previous mode and
    // counts as a real edit.
    m_pAttributes->ChangeAttribute(m_Attribute, Qo_String(iID));
    m_pAttributes->UpdateObject(true);
}
