#ifndef SHOWRESOURCESELECTORCMD_H
#define SHOWRESOURCESELECTORCMD_H

#include "AttributeIndex.h"
#include "Qo_Types.h"
#include "ShowModalDialogCmd.h"

namespace qev
{
class AttributeManager;

// What every command that opens a resource kind's management dialog to pick
// an ID for one attribute carries: the attribute manager (not owned), a copy
// of the attribute, and the ID to preselect when the attribute's current
// value is no number. The dialog opens modally, with no object to focus and
// placed by position mode 4; each kind names its dialog.
class ShowResourceSelectorCmd : public ShowModalDialogCmd
{
public:
    ShowResourceSelectorCmd(Qo_Int32 dialogID, AttributeManager* pManager, const AttributeIndex& attribute,
                            Qo_Int32 iIDToSelect);
    ~ShowResourceSelectorCmd() override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }
    Qo_Int32 GetIDToSelect() const { return m_iIDToSelect; }

protected:
    // The attribute's current ID, when it holds one, replaces the one given.
    void SetIDToSelect(Qo_Int32 iID) { m_iIDToSelect = iID; }

    // When the attribute's current value reads as a decimal integer, that
    // integer becomes the ID to select; a value that is no number, or an
    // attribute that is gone, keeps the ID given.
    void TakeAttributeID();

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
    Qo_Int32 m_iIDToSelect;
};
} // namespace qev

#endif
