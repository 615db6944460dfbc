#ifndef QEV_MANAGEIMAGESDIALOG_H
#define QEV_MANAGEIMAGESDIALOG_H

#include "CGUIObserver.h"
#include "Dialog.h"
#include "ObjectHandle_t.h"

#include <memory>

namespace qev
{
class ManageImagesFilterObserver;
class ManageResourcesListBox;

// The modal dialog that lists the images of the active image set with their
// previews (the standard images and the entry for no image too), filters
// them, switches the image set and the controls pack, and adds, changes and
// removes images. The command that shows it chooses whether it manages the
// images or picks one for an attribute.
class ManageImagesDialog : public Dialog, public CGUIObserver
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 698;
    static constexpr ObjectHandle_t SET_COMBO = 699;
    static constexpr ObjectHandle_t SETS_BUTTON = 700;
    static constexpr ObjectHandle_t CONTROLS_PACK_COMBO = 830;
    static constexpr ObjectHandle_t FILTER_FIELD = 589;
    static constexpr ObjectHandle_t SHOW_STANDARD_BOX = 590;
    static constexpr ObjectHandle_t MARK_UNREFERENCED_BOX = 591;
    static constexpr ObjectHandle_t LIST = 707;
    static constexpr ObjectHandle_t NEW_BUTTON = 704;
    static constexpr ObjectHandle_t REMOVE_BUTTON = 702;
    static constexpr ObjectHandle_t CHANGE_BUTTON = 703;
    static constexpr ObjectHandle_t OK_BUTTON = 705;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 706;
    // The ID to select that stands for the entry selected now.
    static constexpr int KEEP_SELECTION = -78;
    // The images of the editor the list uses.
    static constexpr int LOCK_ICON = 758;
    // The controls-pack combo's name of the standard pack.
    static constexpr const char* STANDARD_PACK_NAME = "<standard>";
    // The standard images' IDs run from here to -1.
    static constexpr int FIRST_STANDARD_IMAGE = -77;

    // The window, empty until it is first needed.
    ManageImagesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageImagesDialog() override;

    // Every control, made once: the skinned controls request the editor's
    // images, so they are made when the window is first needed, not at
    // start-up.
    void BuildControls();
    // Rebuilds the list and renews the set combo.
    void OnShow() override;

    // The list of the active image set, rebuilt (or, without the flag and
    // with entries, only its marks renewed), with the entry of the ID
    // selected after the current event; then the controls-pack combo and
    // the filter. Nothing before the controls are made.
    void UpdateList(bool bRebuild, int iIDToSelect);
    // The image sets, the active one chosen.
    void UpdateSetCombo();
    // The controls packs, the current one chosen.
    void UpdateControlsPackCombo();

    // The list's selection changed: change and remove are offered only for
    // what they can work on.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIObject* pObject) override;

private:
    ManageResourcesListBox* m_pList;
    std::unique_ptr<ManageImagesFilterObserver> m_pFilter;
};

} // namespace qev

#endif
