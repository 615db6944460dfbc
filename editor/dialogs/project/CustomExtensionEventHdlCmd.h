#ifndef CUSTOMEXTENSIONEVENTHDLCMD_H
#define CUSTOMEXTENSIONEVENTHDLCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUICompositeObject;

namespace qev
{
class QEVExtensionGenerator;

// The command behind the custom-extension window, by its event kind: open
// the window with the command page and empty fields (0), write the
// project's custom standard factory (1), show the page of the kind chosen
// in the combo box (2), or write the header and source skeleton of a new
// custom command, layouter, behaviour, control or text type from the
// visible page's names (3 to 7). Every failure ends in a message box.
class CustomExtensionEventHdlCmd : public CGUICommand
{
public:
    enum EventKind_t
    {
        NEW_EXTENSION = 0,
        CUSTOM_FACTORY = 1,
        PAGE_SELECTED = 2,
        ADD_COMMAND = 3,
        ADD_LAYOUTER = 4,
        ADD_BEHAVIOUR = 5,
        ADD_CONTROL = 6,
        ADD_TEXT_TYPE = 7
    };

    CustomExtensionEventHdlCmd(const Qo_Int32& dialogID, const Qo_Int32& iEventKind);
    ~CustomExtensionEventHdlCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }
    Qo_Int32 GetEventKind() const { return m_iEventKind; }

private:
    void OpenDialog();
    void OnPageSelected();
    void ShowPage(ObjectHandle_t pageID);
    // Both fields of the page become empty.
    void ClearPage(ObjectHandle_t pageID);
    // The extension of the page's kind from its fields.
    void AddExtension(Qo_Int32 iEventKind);
    // True when both files were written.
    bool RunGenerator(QEVExtensionGenerator& generator);
    // The window; a missing one is logged and thrown.
    CGUICompositeObject& Window() const;

    Qo_Int32 m_DialogID;
    Qo_Int32 m_iEventKind;
};

} // namespace qev

#endif
