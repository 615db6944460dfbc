#ifndef QEV_SEARCHDIALOG_H
#define QEV_SEARCHDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal search window: what to search for (an attribute name, an ID of
// one of eight kinds, a control, command, behaviour or layouter class, or a
// string, integer, float or bool value, optionally under one attribute
// name), where (the current dialog or all dialogs), and the table of hits,
// whose rows open their dialog and select the object. Its controls are
// built with the window, which the Find menu entry formats and shows.
class SearchDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t SEARCH_FOR_COMBO_ID = 226;
    static constexpr ObjectHandle_t VALUE_FIELD_ID = 227;
    static constexpr ObjectHandle_t VALUE_COMBO_ID = 228;
    static constexpr ObjectHandle_t MATCH_NAME_CHECK_BOX_ID = 229;
    static constexpr ObjectHandle_t ATTRIBUTE_NAME_FIELD_ID = 230;
    static constexpr ObjectHandle_t SEARCH_IN_COMBO_ID = 232;
    static constexpr ObjectHandle_t SEARCH_BUTTON_ID = 233;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 234;
    static constexpr ObjectHandle_t RESULT_TABLE_ID = 235;
    static constexpr ObjectHandle_t NOTHING_FOUND_ID = 236;

    SearchDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& dialogID);
    ~SearchDialog() override;

private:
    void BuildControls(CGUICompositeObject& client);
};

} // namespace qev

#endif
