#ifndef DIALOGLISTCONTROLLERCMD_H
#define DIALOGLISTCONTROLLERCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// One operation of the dialog list controller, chosen by its code; other
// codes do nothing. The operations on dialogs need an open project.
class DialogListControllerCmd : public CGUICommand
{
public:
    enum Code_t
    {
        CREATE_DIALOG = 0,
        REMOVE_DIALOG = 1,
        NEW_DIALOG = 2,
        TOGGLE_VIEWS = 3,
        SET_START_DIALOG = 4,
        RESIZE_DIALOG = 5,
        APPLY_RESIZE = 6,
        PREVIOUS_DIALOG = 7,
        NEXT_DIALOG = 8
    };
    // The new-dialog window and the resize window, each with its first input
    // field.
    static constexpr Qo_Int32 NEW_DIALOG_ID = 210;
    static constexpr Qo_Int32 NEW_DIALOG_FOCUS_ID = 211;
    static constexpr Qo_Int32 RESIZE_DIALOG_ID = 220;
    static constexpr Qo_Int32 RESIZE_DIALOG_FOCUS_ID = 221;

    explicit DialogListControllerCmd(const Qo_Int32& iCode);
    ~DialogListControllerCmd() override;

    void Do() override;

    Qo_Int32 GetCode() const { return m_iCode; }

private:
    Qo_Int32 m_iCode;
};

} // namespace qev

#endif
