/*
 * Binds the shared file-resource selector to the general-resource dialog and its type code; the
 * inherited Do() does the rest of the work.
 */
#include "ShowGenResSelectorCmd.h"

#include "AttributeRecord.h"

qev::ShowGenResSelectorCmd::ShowGenResSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                  Qo_Int32 iIDToSelect)
    : ShowFileResourceSelectorCmd(DIALOG_ID, ATTRIBUTE_GENERAL_RESOURCE_ID, pManager, attribute, iIDToSelect)
{
    SetTagName(Qo_String("ShowGenResSelectorCmd"));
}

qev::ShowGenResSelectorCmd::~ShowGenResSelectorCmd() = default;
