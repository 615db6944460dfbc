#ifndef QEV_FINDUNUSEDRESOURCESDIALOG_H
#define QEV_FINDUNUSEDRESOURCESDIALOG_H

#include "CGUIObserver.h"
#include "Dialog.h"

namespace qev
{

// The modal window that lists the resource IDs of a chosen kind that
// nothing in the project uses, with buttons that search, remove all listed
// or the selected IDs, and close. Choosing another kind empties the list,
// so it never shows IDs of a kind other than the chosen one. The window can
// grow, not shrink below its first size.
class FindUnusedResourcesDialog : public Dialog, public CGUIObserver
{
public:
    static constexpr ObjectHandle_t KIND_COMBO_ID = 226;
    static constexpr ObjectHandle_t TABLE_ID = 248;
    static constexpr ObjectHandle_t SEARCH_BUTTON_ID = 249;
    static constexpr ObjectHandle_t CLOSE_BUTTON_ID = 250;
    static constexpr ObjectHandle_t NOTHING_FOUND_ID = 251;
    static constexpr ObjectHandle_t REMOVE_ALL_BUTTON_ID = 252;
    static constexpr ObjectHandle_t REMOVE_SELECTED_BUTTON_ID = 253;

    FindUnusedResourcesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~FindUnusedResourcesDialog() override;

    // Builds the controls at the first show; later shows keep the list.
    void OnShow() override;
    // Another kind in the combo box: the list and the nothing-found line go.
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    using CGUIObserver::OnNotification;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed, not at start-up.
    void BuildControls();

private:
    static constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
    static constexpr Qo_Int32 TITLE_TEXT = 152;
    static constexpr Qo_Int32 KIND_TEXT = 153;
    static constexpr Qo_Int32 NOTHING_FOUND_TEXT = 147;
    static constexpr Qo_Int32 REMOVE_ALL_TEXT = 154;
    static constexpr Qo_Int32 REMOVE_SELECTED_TEXT = 155;
    static constexpr Qo_Int32 SEARCH_TEXT = 132;
    static constexpr Qo_Int32 CLOSE_TEXT = 7;
    static constexpr Qo_UInt32 TABLE_BACKGROUND = 0xFF434343u;
    // How the remove command picks its IDs.
    static constexpr Qo_Int32 REMOVE_SELECTED = 1;
    static constexpr Qo_Int32 REMOVE_ALL = 2;

    CGUICompositeObject* ClientArea() const;
};

} // namespace qev

#endif
