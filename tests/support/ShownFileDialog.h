#ifndef SHOWNFILEDIALOG_H
#define SHOWNFILEDIALOG_H

// The editor's file dialog that the user sees last below an object: the
// last visible one in drawing order, or null.

#include "CGUICompositeObject.h"
#include "QEVFileDialog.h"

inline qev::QEVFileDialog* LastShownFileDialog(CGUIObject* pObject)
{
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pObject);
    for (Qo_UInt32 i = pComposite != nullptr ? pComposite->GetChildCount() : 0; i > 0; --i)
        if (qev::QEVFileDialog* pFound = LastShownFileDialog(pComposite->GetChild(i - 1)))
            return pFound;
    auto* pDialog = dynamic_cast<qev::QEVFileDialog*>(pObject);
    return pDialog != nullptr && !pDialog->IsInvisible() ? pDialog : nullptr;
}

#endif
