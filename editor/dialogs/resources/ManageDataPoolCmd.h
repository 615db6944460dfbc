#ifndef MANAGEDATAPOOLCMD_H
#define MANAGEDATAPOOLCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIBaseInputField;
class CGUICompositeObject;
class CGUIListBox;

namespace qev
{
class DataPoolIDManager;
class ManageDatapoolDialog;

// Carries out one action of the data-pool dialog (876) on the project's
// data-pool entries: it reads the dialog's controls by their object IDs,
// changes the entries through the project's data-pool ID manager and the
// framework's data pool, and shows the outcome in the dialog again (the
// entries list rebuilt where the list changed, then the details of the
// entry). A control missing from the dialog is logged under its name and
// throws CGUIException, which the command handler logs. GUI thread only.
class ManageDataPoolCmd : public CGUICommand
{
public:
    enum Action_t : Qo_Int32
    {
        // Rebuilds the entries list, then the details.
        REBUILD = 0,
        // The details of the entry whose ID the command carries.
        SHOW_DETAILS = 1,
        // A new entry, which is then selected.
        CREATE = 2,
        REMOVE_SELECTED = 3,
        // The selected entry takes the name in the name field.
        RENAME = 4,
        // The object chosen in the combo box is bound to the selected entry.
        BIND_OBJECT = 5,
        // The objects selected in the observers list are unbound from it.
        UNBIND_SELECTED = 6,
        // The selected entry takes the text of the description field.
        SET_DESCRIPTION = 7,
        // The selected entry takes the rows and columns of the size fields.
        RESIZE = 8
    };
    // The largest number of rows or of columns an entry may get.
    static constexpr Qo_UInt32 MAX_SIZE = 1024;

    // The entry ID is what action 1 shows; the other actions find their
    // entry in the dialog.
    ManageDataPoolCmd(const Qo_Int32& iAction, const Qo_Int32& iEntryID);
    ~ManageDataPoolCmd() override;

    void Do() override;

    Qo_Int32 GetAction() const { return m_iAction; }
    Qo_Int32 GetEntryID() const { return m_iEntryID; }

    // A number of rows or columns as the size fields hold it: leading blanks
    // and a "+" are passed over, the decimal digits up to the first other
    // character are taken. False, and the value left alone, for no digits,
    // 0 and anything above MAX_SIZE.
    static bool ReadSize(const Qo_String& text, Qo_UInt32& value);
    // The name of the first selected entry of the list; empty for none.
    static Qo_String FirstSelectedName(CGUIListBox& list);

private:
    struct Controls_t;

    // The entries list rebuilt from the manager: the entry of the name
    // selected (else the first one); the selected entry's ID, 0 for none.
    static Qo_Int32 RebuildEntries(const Controls_t& controls, const DataPoolIDManager& pool,
                                   const Qo_String& nameToSelect);
    void ShowDetails(const Controls_t& controls, const DataPoolIDManager& pool) const;
    static void RebuildValueTable(CGUICompositeObject& root, Qo_Int32 iEntryID);
    // Shows the entry's size as the data pool holds it in the size fields.
    static void ShowSize(const Controls_t& controls, Qo_Int32 iEntryID);

    Qo_Int32 m_iAction;
    Qo_Int32 m_iEntryID;
};

} // namespace qev

#endif
