#ifndef QEV_MANAGEFONTSDIALOG_H
#define QEV_MANAGEFONTSDIALOG_H

#include "FontIDManager.h"
#include "ManageFileResourceKindDialog.h"

namespace qev
{

// The modal dialog that lists the standard fonts and the fonts of the
// active font set, filters them, switches and manages the font sets, and
// adds, changes and removes fonts; it also picks a font for an attribute.
class ManageFontsDialog : public ManageFileResourceKindDialog<FontIDManager>
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 611;
    static constexpr ObjectHandle_t SET_COMBO = 612;
    static constexpr ObjectHandle_t SETS_BUTTON = 613;
    static constexpr ObjectHandle_t FILTER_FIELD = 589;
    static constexpr ObjectHandle_t LIST = 621;
    static constexpr ObjectHandle_t NEW_BUTTON = 618;
    static constexpr ObjectHandle_t REMOVE_BUTTON = 615;
    static constexpr ObjectHandle_t CHANGE_BUTTON = 616;
    static constexpr ObjectHandle_t OK_BUTTON = 619;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 620;
    // The lowest font ID: no entry stands for it.
    static constexpr int NO_FONT = -3;

    // The window, empty until it is first needed.
    ManageFontsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageFontsDialog() override;

protected:
    Command_t CreateShowChangeWindowCmd() override;
    Command_t CreateRemoveCmd() override;
};

} // namespace qev

#endif
