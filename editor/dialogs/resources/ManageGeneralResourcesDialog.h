#ifndef QEV_MANAGEGENERALRESOURCESDIALOG_H
#define QEV_MANAGEGENERALRESOURCESDIALOG_H

#include "GeneralResourceIDManager.h"
#include "ManageFileResourceKindDialog.h"

namespace qev
{

// The modal dialog that lists the standard general resources and those of
// the active set, filters them, switches and manages the sets, and adds,
// changes and removes general resources (files of any kind that the
// framework loads by ID); it also picks one for an attribute.
class ManageGeneralResourcesDialog : public ManageFileResourceKindDialog<GeneralResourceIDManager>
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 634;
    static constexpr ObjectHandle_t SET_COMBO = 635;
    static constexpr ObjectHandle_t SETS_BUTTON = 636;
    static constexpr ObjectHandle_t FILTER_FIELD = 589;
    static constexpr ObjectHandle_t LIST = 644;
    static constexpr ObjectHandle_t NEW_BUTTON = 641;
    static constexpr ObjectHandle_t REMOVE_BUTTON = 639;
    static constexpr ObjectHandle_t CHANGE_BUTTON = 640;
    static constexpr ObjectHandle_t OK_BUTTON = 642;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 643;
    // The lowest ID: no entry stands for it.
    static constexpr int NO_RESOURCE = -5;

    // The window, empty until it is first needed.
    ManageGeneralResourcesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageGeneralResourcesDialog() override;

protected:
    Command_t CreateShowChangeWindowCmd() override;
    Command_t CreateRemoveCmd() override;
};

} // namespace qev

#endif
