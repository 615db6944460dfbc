/*
 * Runs the search window's search as a state machine inside a queued command, one step for each Do
 * call. The idle step reads the window's controls, sets one criterion on a new reader, and then
 * either searches the current dialog at once or collects the names of all dialogs. Each reading
 * step searches one dialog, and the presenting step fills the result table or shows the
 * nothing-found text. The steps share m_iPhase, m_Results and the reader. SetFinished(false) asks
 * for another call, while Stop is the common exit after success, cancel, a rejected input or an
 * exception.
 */
#include "SearchInDialogsCmd.h"

#include "ApplicationObjects.h"
#include "AttributeManager.h"
#include "BehaviourAttributeManager.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CGUITrace.h"
#include "ChangeStateManager.h"
#include "CommandAttributeManager.h"
#include "ControlAttributeManager.h"
#include "DialogListController.h"
#include "IDManager.h"
#include "LayouterAttributeManager.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ProgressDialog.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "SearchResultTableView.h"
#include "Workspace.h"

namespace
{
// The search window itself is looked up among the application objects; the other IDs are looked up
// inside that window.
constexpr ObjectHandle_t SEARCH_WINDOW_ID = 225;
constexpr ObjectHandle_t SEARCH_FOR_ID = 226;
constexpr ObjectHandle_t SEARCH_TEXT_ID = 227;
constexpr ObjectHandle_t SEARCH_VALUE_ID = 228;
constexpr ObjectHandle_t SEARCH_MATCHNAME_ID = 229;
constexpr ObjectHandle_t SEARCH_NAME_ID = 230;
constexpr ObjectHandle_t SEARCH_IN_ID = 232;
constexpr ObjectHandle_t SEARCH_RESULT_TABLE_ID = 235;
constexpr ObjectHandle_t NOTHING_FOUND_ID = 236;

// The kinds of combo box 226.
constexpr int KIND_ATTRIBUTE_NAME = 0;
// The values are the combo box's row indices, and their order carries meaning. Kinds 1 to 8 index
// ID_KINDS and ID_CRITERIA after subtracting 1, and 9 to 12 go to ClassesOf. A new kind in between
// shifts the later ones, so both tables, the range checks and the combo box rows have to change
// with it.
constexpr int KIND_OBJECT_ID = 1;
constexpr int KIND_IMAGE_ID = 2;
constexpr int KIND_TEXT_ID = 3;
constexpr int KIND_FONT_ID = 4;
constexpr int KIND_SOUND_ID = 5;
constexpr int KIND_GENERAL_RESOURCE_ID = 6;
constexpr int KIND_DATAPOOL_ID = 7;
constexpr int KIND_PROPERTY_ID = 8;
constexpr int KIND_CONTROL_CLASS = 9;
constexpr int KIND_COMMAND_CLASS = 10;
constexpr int KIND_BEHAVIOUR_CLASS = 11;
constexpr int KIND_LAYOUTER_CLASS = 12;
constexpr int KIND_STRING = 13;
constexpr int KIND_INT = 14;
constexpr int KIND_FLOAT = 15;
constexpr int KIND_BOOL = 16;
// Combo box 232: the current dialog, else all dialogs.
constexpr int SCOPE_CURRENT_DIALOG = 0;

constexpr Qo_Int32 PROGRESS_TITLE_TEXT = 869;
constexpr Qo_Int32 PROGRESS_TEXT = 863;
constexpr Qo_Int32 PROGRESS_STEP_TEXT = 868;
constexpr Qo_Int32 NO_NUMBER_TITLE_TEXT = 150;
constexpr Qo_Int32 NO_NUMBER_TEXT = 151;
constexpr Qo_Int32 CANCELLED_TEXT = 835;

// Wraps the raw pointer in a shared pointer, so pass a newly created command and do not delete it
// afterwards.
void Queue(CGUICommand* pCommand)
{
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
}

// The control of the window, or null after the missing control's line.
template <typename T>
T* FindControl(CGUICompositeObject& window, ObjectHandle_t id, const char* pName)
{
    // A control that exists but has another type also gives null here, so it is logged as missing
    // too.
    auto* pControl = dynamic_cast<T*>(window.GetObjectByID(id, false));
    if (pControl == nullptr)
        LogError(Qo_String("SearchInDialogsCmd::Do: NULL pointer. ") + pName + " was not found.\n");
    return pControl;
}

// The ID manager of an ID kind of combo box 226 (1 to 8).
qev::IDManager* IDManagerOf(int iKind)
{
    // The entries must stay in the order of the kinds. Kind 3, the text ID, reads index 3 - 1 = 2,
    // which is KIND_TEXT. Nothing checks the index here; the caller has to pass 1 to 8.
    static constexpr qev::IDManagerKind_t ID_KINDS[] = {qev::KIND_OBJECT, qev::KIND_IMAGE,
                                                        qev::KIND_TEXT,   qev::KIND_FONT,
                                                        qev::KIND_SOUND,  qev::KIND_GENERAL_RESOURCE,
                                                        qev::KIND_DATAPOOL, qev::KIND_PROPERTY};
    return qev::Workspace::GetOpenWorkspace()->GetIDManager(ID_KINDS[iKind - KIND_OBJECT_ID]);
}

// The criterion setters of the ID kinds, in the kinds' order.
using IDCriterion_t = void (qev::SearchDialogStreamReader::*)(int, const Qo_String&);
// Indexed exactly like ID_KINDS: the two tables must agree entry by entry, or a name would be
// resolved in one ID space and searched for in another.
constexpr IDCriterion_t ID_CRITERIA[] = {&qev::SearchDialogStreamReader::SetObjectIDCriterion,
                                         &qev::SearchDialogStreamReader::SetImageIDCriterion,
                                         &qev::SearchDialogStreamReader::SetTextIDCriterion,
                                         &qev::SearchDialogStreamReader::SetFontIDCriterion,
                                         &qev::SearchDialogStreamReader::SetSoundIDCriterion,
                                         &qev::SearchDialogStreamReader::SetGeneralResourceIDCriterion,
                                         &qev::SearchDialogStreamReader::SetDatapoolIDCriterion,
                                         &qev::SearchDialogStreamReader::SetPropertyIDCriterion};

// The class attribute manager of a class kind and the tag of its class ID.
const qev::ExtensionAttributeManager* ClassesOf(int iKind, const char*& pTag)
{
    // The cast to a reference throws std::bad_cast if the running GUI is not a MyGUI.
    qev::AttributeManager* pAttributes =
        dynamic_cast<qev::MyGUI&>(*CGUI::GetInstance()).GetQEVController()->GetAttributeManager();
    switch (iKind)
    {
    case KIND_CONTROL_CLASS:
        pTag = "ControlClassID";
        return pAttributes->GetControlAttributeManager();
    case KIND_COMMAND_CLASS:
        pTag = "CommandClassID";
        return pAttributes->GetCommandAttributeManager();
    case KIND_BEHAVIOUR_CLASS:
        pTag = "BehaviourClassID";
        return pAttributes->GetBehaviourAttributeManager();
    // Stands for KIND_LAYOUTER_CLASS. SetCriterion handles the other kinds before it calls this
    // function, so only 9 to 12 arrive, and pTag is set on every path.
    default:
        pTag = "LayouterClassID";
        return pAttributes->GetLayouterAttributeManager();
    }
}

void NotANumber()
{
    Queue(new qev::MessageBoxCmd(qev::MessageBoxCmd::WARNING_ICON, NO_NUMBER_TITLE_TEXT, NO_NUMBER_TEXT,
                                 qev::MessageBoxCmd::OK_TEXT_ID, qev::MessageBoxCmd::Command_t()));
}
} // namespace

namespace qev
{

SearchInDialogsCmd::SearchInDialogsCmd() : CGUICommand(0, 0, true) {}

SearchInDialogsCmd::~SearchInDialogsCmd() = default;

// Leaves m_Results alone, because Present stops the search first and hands over the hits
// afterwards.
void SearchInDialogsCmd::Stop()
{
    m_iPhase = PHASE_IDLE;
    SetFinished(true);
    // A reader is current as long as it lives: no other load may read
    // through it once the search is over.
    m_pReader.reset();
}

void SearchInDialogsCmd::Do()
{
    ProgressDialog* pProgress = ProgressDialog::Find();
    if (pProgress == nullptr)
        return;
    // Checked before the step, so a cancel takes effect between two dialogs and not in the middle
    // of one. The hits gathered so far are not shown; the next Start discards them.
    if (pProgress->IsCancelled())
    {
        Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, 0, CANCELLED_TEXT, MessageBoxCmd::OK_TEXT_ID,
                                MessageBoxCmd::Command_t()));
        pProgress->Hide();
        Stop();
        return;
    }
    // An exception from any step must not leave the progress window open or the reader current.
    // The state is put back to idle first, then the exception goes on to the caller.
    try
    {
        Step(*pProgress);
    }
    catch (...)
    {
        pProgress->Hide();
        Stop();
        throw;
    }
}

void SearchInDialogsCmd::Step(ProgressDialog& progress)
{
    switch (m_iPhase)
    {
    case PHASE_IDLE:
        Start(progress);
        break;
    case PHASE_READING:
        ReadNextDialog(progress);
        break;
    default:
        Present(progress);
        break;
    }
}

// Validates everything before it shows the progress window, so the failing exits only need Stop.
// The order matters further down: criterion first, then up-to-date memory files, then the first
// read.
void SearchInDialogsCmd::Start(ProgressDialog& progress)
{
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(ApplicationObjects::Find(SEARCH_WINDOW_ID));
    if (pWindow == nullptr)
    {
        LogError(Qo_String("SearchInDialogsCmd::Do: NULL pointer. OBJ_WINDOW_SEARCH_DIALOG was not found.\n"));
        Stop();
        return;
    }
    // The nothing-found text of this window: another window uses its ID too.
    if (CGUIObject* pNothingFound = pWindow->GetObjectByID(NOTHING_FOUND_ID, false))
        pNothingFound->SetInvisible(true);
    SearchControls_t controls;
    if (!FindControls(*pWindow, controls))
    {
        Stop();
        return;
    }
    // Stop destroys the reader, so each search begins with a new one and carries over no criterion
    // from the search before.
    if (m_pReader == nullptr)
        m_pReader = std::make_unique<SearchDialogStreamReader>();
    if (!SetCriterion(controls))
    {
        Stop();
        return;
    }

    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    // The memory files hold what the dialogs are like now.
    if (pWorkspace->GetStateManager()->IsModified())
        pWorkspace->WriteToMemFiles();
    // Hits of the previous search, finished or cancelled, are kept up to this point.
    m_Results.clear();
    // A single dialog is searched within this call, without showing the progress window. The
    // presenting phase then follows on the next Do call, so both scopes share the same ending.
    if (controls.pScope->GetSelection() == SCOPE_CURRENT_DIALOG)
    {
        DialogListController* pDialogs =
            dynamic_cast<MyGUI&>(*CGUI::GetInstance()).GetQEVController()->GetDialogListController();
        m_pReader->SearchDialog(pDialogs->GetCurrentDialogName(), m_Results);
        m_iPhase = PHASE_PRESENTING;
        SetFinished(false);
        return;
    }
    // The list of names is taken once, and m_uiNextDialog walks through it over the following
    // calls. Its size is also the progress window's step count, matching the one Step call made
    // for each dialog.
    m_iPhase = PHASE_READING;
    m_DialogNames = pWorkspace->GetDialogManager()->GetDialogNames();
    m_uiNextDialog = 0;
    progress.Show(MessageBoxCmd::Text(PROGRESS_TITLE_TEXT), MessageBoxCmd::Text(PROGRESS_TITLE_TEXT),
                  MessageBoxCmd::Text(PROGRESS_TEXT),
                  static_cast<unsigned>(m_DialogNames.size()), true);
    SetFinished(false);
}

// Fills the controls structure from top to bottom and stops at the first control it cannot do
// without. The search value comes from the text field if that is visible, otherwise from the value
// combo box.
bool SearchInDialogsCmd::FindControls(CGUICompositeObject& window, SearchControls_t& controls)
{
    controls.pKind = FindControl<CGUIComboBox>(window, SEARCH_FOR_ID, "OBJ_SEARCH_FOR_COMBO");
    if (controls.pKind == nullptr)
        return false;
    // Looked up without FindControl, since a missing or hidden text field is no error here: the
    // combo box takes its place.
    auto* pText = dynamic_cast<CGUIBaseInputField*>(window.GetObjectByID(SEARCH_TEXT_ID, false));
    if (pText != nullptr && !pText->IsInvisible())
    {
        controls.value = pText->GetText();
    }
    else
    {
        // The value combo box hides itself once a value is chosen; the
        // choice stays its selection.
        auto* pValues = FindControl<CGUIComboBox>(window, SEARCH_VALUE_ID, "OBJ_SEARCH_ATTRIBUTE_VALUE_COMBO");
        if (pValues == nullptr)
            return false;
        controls.value = pValues->GetSelectedItemString();
    }
    auto* pMatchName = FindControl<CGUIBaseCheckBox>(window, SEARCH_MATCHNAME_ID, "OBJ_SEARCH_MATCHNAME_CHECKBOX");
    if (pMatchName == nullptr)
        return false;
    // With the box unchecked the attribute stays empty, and the name field is not even looked up.
    if (pMatchName->IsSelected())
    {
        auto* pName = FindControl<CGUIBaseInputField>(window, SEARCH_NAME_ID, "OBJ_SEARCH_ATTRIBUTE_NAME_INPUT");
        if (pName == nullptr)
            return false;
        controls.attribute = pName->GetText();
    }
    controls.pScope = FindControl<CGUIComboBox>(window, SEARCH_IN_ID, "OBJ_SEARCH_IN_COMBO");
    return controls.pScope != nullptr;
}

bool SearchInDialogsCmd::SetCriterion(const SearchControls_t& controls)
{
    const Qo_String& value = controls.value;
    const Qo_String& attribute = controls.attribute;
    const int iKind = controls.pKind->GetSelection();
    // The table lookups below rely on this range check.
    if (iKind < KIND_ATTRIBUTE_NAME || iKind > KIND_BOOL)
    {
        LogError(Qo_String("SearchInDialogsCmd::Do: Unexpected index in OBJ_SEARCH_FOR_COMBO.\n"));
        return false;
    }
    int iNumber = 0;
    float fNumber = 0.0f;
    // The conversion is tried only for the matching kind. Text that does not convert ends the
    // search before the reader gets a criterion; for other kinds both numbers stay 0 and unused.
    if ((iKind == KIND_INT && !value.ToInt(iNumber)) || (iKind == KIND_FLOAT && !value.ToFloat(fNumber)))
    {
        NotANumber();
        return false;
    }
    SearchDialogStreamReader& reader = *m_pReader;
    if (iKind >= KIND_OBJECT_ID && iKind <= KIND_PROPERTY_ID)
    {
        // The kind's name becomes its ID, which must exist.
        (reader.*ID_CRITERIA[iKind - KIND_OBJECT_ID])(IDManagerOf(iKind)->GetID(value, true), attribute);
        return true;
    }
    switch (iKind)
    {
    case KIND_ATTRIBUTE_NAME:
        reader.SetAttributeNameCriterion(value);
        break;
    case KIND_STRING:
        reader.SetStringCriterion(value, attribute);
        break;
    case KIND_INT:
        reader.SetIntCriterion(iNumber, attribute);
        break;
    case KIND_FLOAT:
        reader.SetFloatCriterion(fNumber, attribute);
        break;
    case KIND_BOOL:
        // Any value that does not equal "True" searches for false.
        reader.SetBoolCriterion(value == Qo_String("True"), attribute);
        break;
    default:
    {
        // A class is found by its class ID under the class-ID tag.
        const char* pTag = nullptr;
        // GetName returns the class ID as an int here. ClassesOf sets pTag during this call, so
        // the next line can use it. The attribute name from the window plays no part for class
        // kinds.
        const int iClassID = ClassesOf(iKind, pTag)->GetName(value);
        reader.SetIntCriterion(iClassID, Qo_String(pTag));
        break;
    }
    }
    return true;
}

// With three dialogs, the calls after Start read indices 0, 1 and 2; the fourth finds 3 >= 3 and
// only changes the phase, and a fifth one presents. An empty list changes the phase on the first
// of these calls.
void SearchInDialogsCmd::ReadNextDialog(ProgressDialog& progress)
{
    SetFinished(false);
    if (m_uiNextDialog >= m_DialogNames.size())
    {
        m_iPhase = PHASE_PRESENTING;
        return;
    }
    const Qo_String& name = m_DialogNames[m_uiNextDialog++];
    progress.Step();
    progress.SetStepText(MessageBoxCmd::Text(PROGRESS_STEP_TEXT) + name + "...");
    m_pReader->SearchDialog(name, m_Results);
}

// Hides the progress window and stops before looking for the table, so the search is over even if
// the table or its model is missing.
void SearchInDialogsCmd::Present(ProgressDialog& progress)
{
    progress.Hide();
    Stop();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(ApplicationObjects::Find(SEARCH_WINDOW_ID));
    auto* pTable = pWindow != nullptr ? dynamic_cast<SearchResultTableView*>(
                                            pWindow->GetObjectByID(SEARCH_RESULT_TABLE_ID, false))
                                      : nullptr;
    if (pTable == nullptr)
    {
        LogError(Qo_String("SearchInDialogsCmd::Do: NULL pointer. OBJ_SEARCH_RESULT_TABLE was not found.\n"));
        return;
    }
    if (pTable->GetModel() == nullptr)
    {
        LogError(Qo_String("SearchInDialogsCmd::Do: NULL pointer. No model is set for the result view.\n"));
        return;
    }
    if (!m_Results.empty())
    {
        pTable->SetResults(m_Results);
        return;
    }
    // SetResults is not called for an empty result, so the rows of an earlier search have to be
    // removed here.
    pTable->GetModel()->RemoveAllRows();
    if (CGUIObject* pNothingFound = pWindow->GetObjectByID(NOTHING_FOUND_ID, false))
        pNothingFound->SetInvisible(false);
}

} // namespace qev
