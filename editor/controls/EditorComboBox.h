#ifndef EDITORCOMBOBOX_H
#define EDITORCOMBOBOX_H

#include "CGUIComboBox.h"
#include "CSafeGUIObjectPtr.h"

namespace qev
{

// The combo box of the editor's own windows. Its open list shows every entry
// whole: at least as wide as its widest entry, above the window when it lies
// in a scroll view (a table's cell) that would cut it, and never past an edge
// of the screen, where a long list scrolls instead. The header
// keeps its place and width; closing the list gives the combo box back its
// place and width in its own window. Built by the control helpers, which
// give it the editor's skin.
class EditorComboBox : public CGUIComboBox
{
public:
    // Room beside an entry's text: its inset on either side.
    static constexpr float TEXT_MARGIN = 6.0f;

    EditorComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const float& fButtonWidth, const ObjectHandle_t& objectID);
    ~EditorComboBox() override;
    EditorComboBox(const EditorComboBox&) = delete;
    EditorComboBox& operator=(const EditorComboBox&) = delete;

    void Open() override;
    // Closes the list as the combo box does, then puts it back into its own
    // window as it was.
    void UpdateHeaderString() override;

    // The width the open list wants: the widest entry's text with its
    // margins, and the scroll bar when the list scrolls.
    float WidestEntryWidth() const;

private:
    // Out of a scroll view that would cut the list, into the top modal
    // dialog or the application, at the same place on the screen.
    void LiftAboveWindows();
    void ReturnToWindow();
    // The list as wide as its entries, moved left as far as the screen's
    // right edge asks.
    void Widen();
    // With bMoveBack the combo box also moves back right as far as the
    // widening moved it left.
    void Narrow(bool bMoveBack);
    void SetListWidth(float fWidth);

    CSafeGUIObjectPtr m_Home;
    float m_fHomeX;
    float m_fHomeY;
    float m_fClosedWidth;
    float m_fShift;
    bool m_bWidened;
};

} // namespace qev

#endif
