#ifndef DIALOGEDITDESCRIPTION_H
#define DIALOGEDITDESCRIPTION_H

#include "AttributeRecord.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// The row of an edit of a dialog's objects in the project history, made from
// the dialog's records before and after the edit: with the command that made
// it (an editor text ID, 0 for none) the command and the objects it touched
// ("Paste: AID_BUTTON_2"); without, each changed object with its changed
// attributes ("AID_BUTTON_1: XPos, YPos"), the added and the removed ones.
// Objects are named by their object ID names, unnamed ones by their class,
// the dialog itself by its name.
Qo_String DescribeDialogEdit(const AttributeVector& before, const AttributeVector& after, Qo_Int32 iCommandTextID,
                             const Qo_String& dialogName);

} // namespace qev

#endif
