/*
 * Binds the shared file-resource selector to the font dialog and the font type code; the inherited
 * Do() does the work.
 */
#include "ShowFontSelectorCmd.h"

#include "AttributeRecord.h"

qev::ShowFontSelectorCmd::ShowFontSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                              Qo_Int32 iIDToSelect)
    : ShowFileResourceSelectorCmd(DIALOG_ID, ATTRIBUTE_FONT_ID, pManager, attribute, iIDToSelect)
{
    SetTagName(Qo_String("ShowFontSelectorCmd"));
}

qev::ShowFontSelectorCmd::~ShowFontSelectorCmd() = default;
