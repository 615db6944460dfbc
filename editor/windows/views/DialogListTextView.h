#ifndef DIALOGLISTTEXTVIEW_H
#define DIALOGLISTTEXTVIEW_H

#include "CGUITableView.h"

namespace qev
{

class DialogListController;

// The dialog list window's table of dialogs (object ID 377): the start
// marker and the name of every dialog of the project, in list order, from
// the dialog list controller's model. Selecting a row shows that dialog;
// editing a name renames the dialog, as one undo step.
class DialogListTextView : public CGUITableView
{
public:
    static constexpr ObjectHandle_t OBJECT_ID = 377;
    // The button that makes the shown dialog the start dialog.
    static constexpr ObjectHandle_t START_BUTTON_ID = 375;
    static constexpr float START_COLUMN_WIDTH = 30.0f;
    static constexpr float NAME_COLUMN_MIN_WIDTH = 50.0f;
    static constexpr float ROW_HEIGHT = 24.0f;

    // Hands itself to the editor's dialog list controller, when there is one.
    DialogListTextView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID);
    ~DialogListTextView() override;

    // The name column takes the width the start column and the vertical
    // scroll bar leave.
    void SetWidth(const float& fWidth) override;
    // An edited name renames its dialog; other cells as in every table.
    void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value) override;
    // One selected row shows its dialog; the start button is enabled only
    // for one selected row that is not the start dialog.
    void SelectionChanged() override;

private:
    float NameColumnWidth(float fWidth) const;
};

} // namespace qev

#endif
