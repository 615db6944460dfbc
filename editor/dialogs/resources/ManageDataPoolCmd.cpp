/*
 * Carries out one action of the data pool dialog per command, chosen by m_iAction. Do() collects
 * the controls, reads the selected entry and changes the pool; actions that alter the set of
 * entries or their names then refill the entry list through RebuildEntries, and ShowDetails brings
 * the rest of the dialog up to date. m_iEntryID links these steps: it must name the entry to show,
 * or be 0 for none, before ShowDetails runs. Sizes live both in CGUIDataPool and in the ID
 * manager, and a resize has to set both.
 */
#include "ManageDataPoolCmd.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUIDataPool.h"
#include "CGUIException.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "DataPoolIDManager.h"
#include "EditorTexts.h"
#include "DataPoolValueView.h"
#include "ManageDatapoolDialog.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "ResourceDialogAccess.h"
#include "ViewItemGeneratorInputField.h"
#include "Workspace.h"

#include <vector>

namespace manage_data_pool_cmd
{
using Dialog_t = qev::ManageDatapoolDialog;

constexpr Qo_UInt32 SELECTED_ITEM_COLOR = 0xFF363636u;
constexpr Qo_UInt32 VALUE_CELL_BACKGROUND = 0xFF000000u;
constexpr FontResource_t VALUE_CELL_FONT = 4;
constexpr float VALUE_COLUMN_WIDTH = 100.0f;
constexpr float VALUE_COLUMN_MIN_WIDTH = 50.0f;
// The data pool's two standard entries come before the project's.
constexpr Qo_Int32 USER_START_TAG_ID = 1;
constexpr char NO_OBJECT_NAME[] = "NO_HANDLE";

enum TextID_t : Qo_Int32
{
    TEXT_OK = 6,
    TEXT_NOT_AN_IDENTIFIER = 729,
    TEXT_INVALID_NAME = 832,
};

// Returns the control as a reference, so callers need no null test. An object of another type is
// logged and ends the action with a CGUIException.
template <typename T>
T& Checked(CGUICompositeObject& root, ObjectHandle_t id, const char* pName)
{
    auto* pControl = dynamic_cast<T*>(root.GetAndCheckObjectByID(id, Qo_String(pName)));
    if (pControl == nullptr)
    {
        LogError(Qo_String("ManageDataPoolCmd: The object with ID ") + Qo_String(static_cast<int>(id)) + " (" +
                 Qo_String(pName) + ") is not of its kind.\n");
        throw CGUIException();
    }
    return *pControl;
}

// Only appends the entry; the callers arrange the list once after the last one.
void AddItem(CGUIListBox& list, const Qo_String& text)
{
    CGUIListItem* pItem = ControlHelpers::CreateListItem(0.0f, text, 0, list.GetWidth());
    pItem->SetSelectedColor(SELECTED_ITEM_COLOR);
    list.AddItem(pItem, false);
}

// Numbers count from 0, like the data pool's own rows: the first row is labelled 0.
CGUIModelItem* RowNumber(Qo_UInt32 uiRow)
{
    return new CGUIModelItem(CGUIValue(Qo_String(uiRow), CGUIValue::STRING), false, true);
}
} // namespace manage_data_pool_cmd

// The dialog's controls that the actions read and change.
struct qev::ManageDataPoolCmd::Controls_t
{
    CGUICompositeObject* pRoot;
    CGUIListBox* pEntries;
    CGUIListBox* pObservers;
    CGUIComboBox* pObjects;
    CGUIBaseInputField* pName;
    CGUIBaseInputField* pDescription;
    CGUIBaseInputField* pRows;
    CGUIBaseInputField* pColumns;
    CGUICompositeObject* pDetails;
    // Only grayed out here, so the general type is enough and its kind is not checked.
    CGUIObject* pUnbind;
};

// The entry ID given here matters only to SHOW_DETAILS; the other valid actions set m_iEntryID
// themselves before the details are shown.
qev::ManageDataPoolCmd::ManageDataPoolCmd(const Qo_Int32& iAction, const Qo_Int32& iEntryID)
    : CGUICommand(0, 0, true), m_iAction(iAction), m_iEntryID(iEntryID)
{
}

qev::ManageDataPoolCmd::~ManageDataPoolCmd() = default;

// Reads a size from 1 to MAX_SIZE by hand: blanks and one plus sign may lead, and reading ends at
// the first character that is no digit, so " +12 x" gives 12. An empty text, "-3" and "0" are
// refused. The output is written only on success, so a caller keeps its old value after a refusal.
bool qev::ManageDataPoolCmd::ReadSize(const Qo_String& text, Qo_UInt32& value)
{
    const unsigned length = text.GetLength();
    const char16_t* pUnits = text.GetBuffer();
    unsigned i = 0;
    while (i < length && (pUnits[i] == u' ' || pUnits[i] == u'\t'))
        ++i;
    if (i < length && pUnits[i] == u'+')
        ++i;
    Qo_UInt32 read = 0;
    bool bDigits = false;
    for (; i < length && pUnits[i] >= u'0' && pUnits[i] <= u'9'; ++i)
    {
        bDigits = true;
        read = read * 10 + static_cast<Qo_UInt32>(pUnits[i] - u'0');
        // Stopped here, so that a long row of digits cannot overflow.
        if (read > MAX_SIZE)
            return false;
    }
    if (!bDigits || read == 0)
        return false;
    value = read;
    return true;
}

// Gives an empty string when nothing is selected; the actions in Do() and ShowDetails test for
// that to mean "no entry".
Qo_String qev::ManageDataPoolCmd::FirstSelectedName(CGUIListBox& list)
{
    const std::vector<Qo_String> names = ControlHelpers::GetSelectedTexts(list);
    return names.empty() ? Qo_String() : names.front();
}

void qev::ManageDataPoolCmd::Do()
{
    using namespace manage_data_pool_cmd;
    // The dialog makes its controls when it is first needed; the menu runs
    // this command before it shows the dialog.
    Dialog_t* pDialog = ResourceDialogAccess::FindBuiltDialog<Dialog_t>(Dialog_t::DIALOG_ID);
    CGUICompositeObject* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return;
    CGUICompositeObject& root = *pRoot;
    // The values are matched to the fields of Controls_t by position. Both lists share a type, as
    // do the four input fields, so a changed order would compile and mix them up. All these
    // lookups come before the switch, so a missing control throws while the pool is still
    // unchanged.
    const Controls_t controls = {
        pRoot,
        &Checked<CGUIListBox>(root, Dialog_t::ENTRIES_LIST, "datapool entries listbox"),
        &Checked<CGUIListBox>(root, Dialog_t::OBSERVERS_LIST, "datapool entry observers listbox"),
        &Checked<CGUIComboBox>(root, Dialog_t::OBJECT_COMBO, "objectID comobox"),
        &Checked<CGUIBaseInputField>(root, Dialog_t::NAME_FIELD, "description name field"),
        &Checked<CGUIBaseInputField>(root, Dialog_t::DESCRIPTION_FIELD, "description input field"),
        &Checked<CGUIBaseInputField>(root, Dialog_t::ROWS_FIELD, "rows input field"),
        &Checked<CGUIBaseInputField>(root, Dialog_t::COLUMNS_FIELD, "columns input field"),
        &Checked<CGUICompositeObject>(root, Dialog_t::DETAILS_PANEL, "details view"),
        root.GetAndCheckObjectByID(Dialog_t::UNBIND_BUTTON, Qo_String("remove observer button")),
    };
    MyGUI* pEditor = ResourceDialogAccess::FindEditor();
    if (pEditor == nullptr || pDialog == nullptr)
        return;
    Workspace& workspace = *pEditor->GetWorkspace();
    DataPoolIDManager& pool = *workspace.GetDataPoolIDM();

    // Read before the switch, because a rebuild empties the list and with it the selection.
    const Qo_String selected = FirstSelectedName(*controls.pEntries);
    bool bRebuild = false;
    Qo_String createdName;
    switch (m_iAction)
    {
    case REBUILD:
        bRebuild = true;
        break;
    // Nothing to change: the details of the entry already in m_iEntryID are shown.
    case SHOW_DETAILS:
        break;
    case CREATE:
        // The name is kept so that the rebuild selects the new entry and not the one still shown
        // in the name field.
        createdName = pDialog->NextEntryName(pool);
        pool.AddDataPoolEntry(createdName, Qo_String());
        bRebuild = true;
        break;
    case REMOVE_SELECTED:
    {
        const std::vector<Qo_String> names = ControlHelpers::GetSelectedTexts(*controls.pEntries);
        if (!names.empty() && !names.front().IsEmpty())
            for (const Qo_String& name : names)
                pool.RemoveDataPoolEntry(name);
        bRebuild = true;
        break;
    }
    case RENAME:
    {
        if (selected.IsEmpty())
            return;
        const Qo_String newName = controls.pName->GetText();
        if (!CommonHelpers::IsValidCIdentifier(newName))
            ResourceDialogAccess::Queue(
                new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, TEXT_INVALID_NAME, TEXT_NOT_AN_IDENTIFIER, TEXT_OK,
                                  NSmartPtr::SharedPtr<CGUICommand>()));
        if (!pool.RenameDataPoolEntry(selected, newName))
        {
            // The pool refused the new name, so the field goes back to the name the entry still
            // has.
            controls.pName->SetText(selected);
            return;
        }
        // createdName stays empty here, so the rebuild looks for the text of the name field, which
        // is the entry's new name, and the renamed entry stays selected.
        bRebuild = true;
        break;
    }
    case BIND_OBJECT:
    {
        if (selected.IsEmpty())
            return;
        m_iEntryID = pool.GetID(selected, false);
        const ObjectHandle_t objectID =
            workspace.GetObjectIDM()->GetID(controls.pObjects->GetSelectedItemString(), true);
        pool.AddObserver(m_iEntryID, objectID);
        break;
    }
    case UNBIND_SELECTED:
    {
        const std::vector<Qo_String> objects = ControlHelpers::GetSelectedTexts(*controls.pObservers);
        if (selected.IsEmpty() || objects.empty())
            return;
        m_iEntryID = pool.GetID(selected, false);
        for (const Qo_String& name : objects)
            pool.RemoveObserver(m_iEntryID, workspace.GetObjectIDM()->GetID(name, false));
        // ShowDetails refills the list of observers and so drops its selection, which leaves
        // nothing to unbind until the user selects again.
        controls.pUnbind->SetGrayedOut(true);
        break;
    }
    case SET_DESCRIPTION:
        if (selected.IsEmpty())
            return;
        m_iEntryID = pool.GetID(selected, false);
        pool.SetDescription(m_iEntryID, controls.pDescription->GetText());
        break;
    case RESIZE:
    {
        if (selected.IsEmpty())
            return;
        m_iEntryID = pool.GetID(selected, false);
        Qo_UInt32 uiRows = 0;
        Qo_UInt32 uiColumns = 0;
        // A size refused shows the entry's own again, so that the fields,
        // the data pool and the manager's stored size agree.
        if (!ReadSize(controls.pRows->GetText(), uiRows) || !ReadSize(controls.pColumns->GetText(), uiColumns))
            ShowSize(controls, m_iEntryID);
        else
        {
            // Mind the order of the arguments: CGUIDataPool takes columns before rows, the manager
            // rows before columns. For 3 rows and 5 columns the calls pass 5, 3 and then 3, 5.
            CGUIDataPool::SetMaxSize(m_iEntryID, uiColumns, uiRows, true);
            pool.SetSize(m_iEntryID, uiRows, uiColumns);
        }
        break;
    }
    default:
        // An unknown action returns before the refresh and leaves the dialog as it is.
        LogError(Qo_String("ManageDataPoolCmd: Illegal CommandAction. \n"));
        return;
    }
    // Must come before ShowDetails, which reads the m_iEntryID set here. After a removal the name
    // field may still hold a name that is gone; RebuildEntries then falls back to the first entry.
    if (bRebuild)
        m_iEntryID = RebuildEntries(controls, pool, createdName.IsEmpty() ? controls.pName->GetText() : createdName);
    ShowDetails(controls, pool);
}

// Refills the list in ID order without the standard entries, selects the wanted name, or the first
// entry if that name is not found, and returns the ID of the selection. An empty list gives 0,
// which ShowDetails takes as "no entry".
Qo_Int32 qev::ManageDataPoolCmd::RebuildEntries(const Controls_t& controls, const DataPoolIDManager& pool,
                                                const Qo_String& nameToSelect)
{
    using namespace manage_data_pool_cmd;
    CGUIListBox& list = *controls.pEntries;
    list.RemoveAllItems();
    std::vector<Qo_String> names;
    pool.GetIDNamesByID(names);
    Qo_UInt32 uiToSelect = 0;
    for (const Qo_String& name : names)
    {
        if (pool.GetID(name, false) <= USER_START_TAG_ID)
            continue;
        // The count before adding is the index this entry is about to get. If the entries with IDs
        // 2, 3 and 5 are listed and 5 is wanted, two are in the list by then, so index 2 is
        // selected.
        if (name == nameToSelect)
            uiToSelect = list.GetNumberOfItems();
        AddItem(list, name);
    }
    list.ArrangeItems();
    if (list.GetNumberOfItems() == 0)
        return 0;
    list.SelectItem(uiToSelect);
    if (CGUIListItem* pItem = list.GetItem(uiToSelect))
        list.ScrollToObject(pItem);
    list.InvalidateArea();
    // Taken from the selection and not from nameToSelect, so that the ID is also right after
    // falling back to the first entry.
    return pool.GetID(FirstSelectedName(list), false);
}

// Shows the size the data pool itself holds, which is why a refused resize can call this to undo
// what was typed.
void qev::ManageDataPoolCmd::ShowSize(const Controls_t& controls, Qo_Int32 iEntryID)
{
    unsigned uiColumns = 0;
    unsigned uiRows = 0;
    CGUIDataPool::GetMaxSize(iEntryID, uiColumns, uiRows);
    controls.pRows->SetText(Qo_String(uiRows));
    controls.pColumns->SetText(Qo_String(uiColumns));
}

// Refreshes everything beside the entry list from m_iEntryID and the list's current selection, so
// both must refer to the same entry by now. Without a selection it stops early, with the details
// grayed out and a hint in the name field.
void qev::ManageDataPoolCmd::ShowDetails(const Controls_t& controls, const DataPoolIDManager& pool) const
{
    using namespace manage_data_pool_cmd;
    const bool bNoEntry = m_iEntryID == 0;
    CGUIBaseInputField* const fields[] = {controls.pName, controls.pDescription, controls.pRows, controls.pColumns};
    for (CGUIBaseInputField* pField : fields)
    {
        if (bNoEntry)
            pField->SetText(Qo_String());
        pField->SetGrayedOut(bNoEntry);
    }
    controls.pDetails->SetGrayedOut(bNoEntry);
    controls.pObservers->RemoveAllItems();
    controls.pObservers->SetGrayedOut(bNoEntry);
    controls.pObjects->SetGrayedOut(bNoEntry);

    const Qo_String selected = FirstSelectedName(*controls.pEntries);
    if (selected.IsEmpty())
    {
        controls.pDetails->SetGrayedOut(true, true);
        controls.pName->SetText(EditorText(EditorTextID::DATA_POOL_NO_ENTRY_HINT));
        return;
    }
    controls.pDetails->SetGrayedOut(false, false);
    controls.pName->SetText(selected);
    controls.pDescription->SetText(pool.GetDescription(m_iEntryID));
    // After a resize the fields already agree with the pool: they hold either the accepted numbers
    // or the old size that Do() put back.
    if (m_iAction != RESIZE)
        ShowSize(controls, m_iEntryID);
    RebuildValueTable(*controls.pRoot, m_iEntryID);

    // Every object ID but the one that stands for none.
    const IDManager& objectIDs = *ResourceDialogAccess::FindEditor()->GetWorkspace()->GetObjectIDM();
    std::vector<Qo_String> all;
    objectIDs.GetAllIDNames(all);
    std::vector<Qo_String> offered;
    for (const Qo_String& name : all)
        if (name != Qo_String(NO_OBJECT_NAME))
            offered.push_back(name);
    ControlHelpers::FillComboBox(controls.pObjects, offered, offered.empty() ? Qo_String() : offered.front());

    // An object can be registered more than once for an entry but is listed once, at its first
    // place: 7, 9, 7 gives 7, 9.
    const Qo_TListDoubleLinked<ObjectHandle_t> bound = CGUIDataPool::GetRegisteredObjects(m_iEntryID);
    std::vector<ObjectHandle_t> listed;
    for (const auto* pNode = bound.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        bool bListed = false;
        for (const ObjectHandle_t id : listed)
            bListed = bListed || id == pNode->m_Element;
        if (bListed)
            continue;
        listed.push_back(pNode->m_Element);
        // UNBIND_SELECTED turns these names back into handles through the same object ID manager,
        // so the text of an item must stay the plain ID name.
        AddItem(*controls.pObservers, objectIDs.GetIDName(static_cast<int>(pNode->m_Element)));
    }
    controls.pObservers->ArrangeItems();
}

// Adapts the table to the entry's size by adding or removing only the difference in rows and
// columns, then writes every cell anew. The size is read from CGUIDataPool, so a resize has to be
// stored there first.
void qev::ManageDataPoolCmd::RebuildValueTable(CGUICompositeObject& root, Qo_Int32 iEntryID)
{
    using namespace manage_data_pool_cmd;
    auto& table = Checked<DataPoolValueView>(root, Dialog_t::VALUE_TABLE, "value table-view");
    CGUITableModel* pModel = table.GetModel();
    if (pModel == nullptr)
        return;
    table.SetDataPoolID(iEntryID);
    unsigned uiColumns = 0;
    unsigned uiRows = 0;
    CGUIDataPool::GetMaxSize(iEntryID, uiColumns, uiRows);

    // Model column 0 numbers the rows; model column k + 1 is the entry's
    // column k, shown in view column k + 1.
    const Qo_UInt32 uiShownRows = pModel->GetRowCount();
    if (uiRows < uiShownRows)
        pModel->RemoveRows(uiRows, uiShownRows);
    for (Qo_UInt32 row = uiShownRows; row < uiRows; ++row)
        pModel->SetItem(pModel->AddRow(), 0, RowNumber(row));
    // The column of row numbers does not count as a data column. The test keeps the unsigned
    // subtraction from wrapping round when the model has no columns yet.
    const Qo_UInt32 uiShownColumns = pModel->GetColumnCount() > 0 ? pModel->GetColumnCount() - 1 : 0;
    // Goes from the last column down, so that model and view lose the same one each time and the
    // lower indices stay valid. From 4 columns to 2 it removes view columns 4 and 3.
    for (Qo_UInt32 column = uiShownColumns; column > uiColumns; --column)
    {
        pModel->RemoveColumn();
        table.RemoveColumn(column);
    }
    // From 2 columns to 4 this adds the entry's columns 2 and 3, titled with these numbers, as
    // view columns 3 and 4. Each gets its own generator for its input fields.
    for (Qo_UInt32 column = uiShownColumns; column < uiColumns; ++column)
    {
        pModel->AddColumn(Qo_String(column));
        table.AddColumn(column + 1, VALUE_COLUMN_WIDTH, VALUE_COLUMN_MIN_WIDTH, 0, CGUITableView::TRIGGER_CLICK);
        auto* pCells = new ViewItemGeneratorInputField();
        pCells->SetBackgroundColor(VALUE_CELL_BACKGROUND);
        pCells->SetFont(VALUE_CELL_FONT);
        table.SetColumnViewItemGenerator(column + 1, pCells);
    }

    // Rows and columns that were kept are filled again too, since they may still show the values
    // of the entry displayed before.
    for (Qo_UInt32 row = 0; row < uiRows; ++row)
    {
        pModel->SetItem(row, 0, RowNumber(row));
        for (Qo_UInt32 column = 0; column < uiColumns; ++column)
        {
            CGUIValue value;
            // The data pool takes the column before the row, the model the row before the column.
            // The value is declared inside the loop, so nothing carries over from the cell before.
            CGUIDataPool::Get(iEntryID, value, column, row);
            pModel->SetItem(row, column + 1, new CGUIModelItem(value, true, false));
        }
    }
}
