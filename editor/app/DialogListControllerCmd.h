#ifndef DIALOGLISTCONTROLLERCMD_H
#define DIALOGLISTCONTROLLERCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// One operation of the dialog list controller, chosen by its code. So far
// only the resize dialog opens (code 5); showing the previous or the next
// dialog (codes 7 and 8) needs an open project, and none can be open yet.
class DialogListControllerCmd : public CGUICommand
{
public:
    enum Code_t
    {
        RESIZE_DIALOG = 5,
        PREVIOUS_DIALOG = 7,
        NEXT_DIALOG = 8
    };
    // The resize dialog and its first input field.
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
