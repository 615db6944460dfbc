#ifndef QEV_RESOURCEDIALOGROWS_H
#define QEV_RESOURCEDIALOGROWS_H

#include "CGUICommand.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

#include <vector>

class CGUICompositeObject;
class CGUIObject;
class CGUIObserver;

namespace qev
{

// The rows that the management dialogs of the file resources and of the
// properties share: the set row and the filter row at their top, the bar
// of buttons at their bottom, and the keys of their window.
class ResourceDialogRows
{
public:
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

    struct TopRows_t
    {
        float fLabelWidth;
        Qo_Int32 setLabelText;
        ObjectHandle_t setCombo;
        ObjectHandle_t setsButton;
        Qo_Int32 filterLabelText;
    };
    struct Button_t
    {
        ObjectHandle_t id;
        Qo_Int32 iTextID;
        Command_t pCommand;
    };

    ResourceDialogRows() = delete;

    // At y 10 the set label, the set combo box (it switches the kind's
    // active set) and the button that manages the sets of the dialog's
    // kind; at y 40 the filter label and the filter field, which tells the
    // observer of every change.
    static void CreateTopRows(CGUICompositeObject* pClient, ObjectHandle_t dialogID, const TopRows_t& rows,
                              CGUIObserver* pFilter);
    // The bar along the client area's bottom edge with the buttons from x
    // 10, in order.
    static void CreateButtonBar(CGUICompositeObject* pClient, const std::vector<Button_t>& buttons);
    // On the window: Delete runs the removal question, Insert the command
    // that shows the new dialog.
    static void AddKeys(CGUIObject* pWindow, ObjectHandle_t dialogID, Command_t pRemoveQuestion, Command_t pShowNew);
};

} // namespace qev

#endif
