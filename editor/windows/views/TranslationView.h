#ifndef TRANSLATIONVIEW_H
#define TRANSLATIONVIEW_H

#include "QEVTableView.h"

#include <vector>

namespace qev
{

class TextIDManager;

// The text dialog's translation table: per text ID its name, the text in
// the reference language and the text in the active language (rows 0 and 1
// are the built-in texts). Editing a name renames the text ID, editing an
// active-language text changes it; each accepted change rebuilds the table.
// Every other edit is refused and the cell keeps its text. The selected
// rows' names are what the remove button acts on, and it is grayed out
// while nothing or a built-in text is selected.
class TranslationView : public QEVTableView
{
public:
    // The dialog's button that removes the selected texts.
    static constexpr ObjectHandle_t REMOVE_BUTTON_ID = 602;

    // The manager is not owned.
    TranslationView(TextIDManager* pManager, CGUICompositeObject* pParent, const float& fX, const float& fY,
                    const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID);
    ~TranslationView() override;

    void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value) override;
    void SelectionChanged() override;

    // The ID names of the selected rows, in selection order.
    const std::vector<Qo_String>& GetSelectedIDNames() const { return m_SelectedIDNames; }

private:
    std::vector<Qo_String> m_SelectedIDNames;
    TextIDManager* m_pManager;
};

} // namespace qev

#endif
