#ifndef KEYBOARDEDITORVIEW_H
#define KEYBOARDEDITORVIEW_H

#include "QEVTreeView.h"

namespace qev
{

class KeyboardEditorDialog;

// The keyboard editor's tree of the edited layout: the layout, its pages,
// their rows and keys, each row holding its layout element as a pointer in
// model column 1. Selecting a row brings it into sight and hands its depth,
// its element and its model index to the dialog, which shows the element.
class KeyboardEditorView : public QEVTreeView
{
public:
    // The dialog is not owned.
    KeyboardEditorView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID, KeyboardEditorDialog* pDialog);
    ~KeyboardEditorView() override;

    void SelectionChanged() override;

    KeyboardEditorDialog* GetKeyboardEditorDialog() const { return m_pDialog; }

private:
    KeyboardEditorDialog* m_pDialog;
};

} // namespace qev

#endif
