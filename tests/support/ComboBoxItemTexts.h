#ifndef COMBOBOXITEMTEXTS_H
#define COMBOBOXITEMTEXTS_H

#include "CGUIComboBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "LogCapture.h"

#include <string>

// The texts of a combo box's items in order, separated by blanks.
inline std::string ComboBoxItemTexts(CGUIComboBox& box)
{
    std::string texts;
    for (Qo_UInt32 i = 0; i < box.GetNumberOfItems(); ++i)
        texts += (i == 0 ? "" : " ") + ToUtf8(box.GetItem(i)->GetLabel()->GetText());
    return texts;
}

#endif
