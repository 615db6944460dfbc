/*
 * Drives the custom-extension window through commands of one class that hand over to each other.
 * Opening clears the pages and shows the first one; showing a page gives OK a new command with
 * that page's event kind; that command reads the page's two fields and runs the matching
 * generator. Nothing is remembered between runs except what the window's controls hold, because a
 * command carries just the dialog ID and its event kind. A control or window that can't be found
 * is thrown as an exception, which Do turns into the general failure box.
 */
#include "CustomExtensionEventHdlCmd.h"

#include "ApplicationObjects.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "ChangeStateManager.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "CustomExtensionDialog.h"
#include "DialogManager.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "QEVBehaviourExtensionGenerator.h"
#include "QEVCommandExtensionGenerator.h"
#include "QEVControlExtensionGenerator.h"
#include "QEVCustomStandardFactoryGenerator.h"
#include "QEVLayouterExtensionGenerator.h"
#include "QEVTextExtensionGenerator.h"
#include "ShowModalDialogCmd.h"
#include "Workspace.h"

#include <memory>

namespace custom_extension_event_hdl_cmd
{
constexpr Qo_Int32 FAILED_TITLE_TEXT = 825;
constexpr Qo_Int32 FAILED_TEXT = 731;
constexpr Qo_Int32 INVALID_NAMES_TITLE_TEXT = 751;
constexpr Qo_Int32 INVALID_NAMES_TEXT = 636;
constexpr Qo_Int32 NOT_WRITTEN_TITLE_TEXT = 750;
constexpr Qo_Int32 FILES_EXIST_TEXT = 637;
constexpr Qo_Int32 WRITTEN_TEXT = 639;
constexpr Qo_Int32 NOT_WRITTEN_TEXT = 640;
// Centred in the work area.
constexpr Qo_Int32 POSITION_CENTRED = 4;

// The raw pointer goes straight into a shared pointer, so callers pass a fresh allocation and must
// not delete it or queue it twice.
void Queue(CGUICommand* pCommand)
{
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
}

// The box gets an empty command, so confirming it starts no further step of this window.
void Box(Qo_Int32 iIcon, Qo_Int32 iTitle, Qo_Int32 iMessage)
{
    Queue(new qev::MessageBoxCmd(iIcon, iTitle, iMessage, qev::MessageBoxCmd::OK_TEXT_ID,
                                 qev::MessageBoxCmd::Command_t()));
}

// A missing control and one of the wrong type both fail the cast and end in the same log line and
// exception. Callers can therefore use the reference without a check, as long as they run under
// the try in Do.
template <typename T>
T& Control(CGUICompositeObject& window, ObjectHandle_t id, const char* pName)
{
    auto* pControl = dynamic_cast<T*>(window.GetObjectByID(id, false));
    if (pControl == nullptr)
    {
        const Qo_String message = Qo_String("CustomExtensionEventHdlCmd: NULL pointer. The ") + pName +
                                  " was not found.\n";
        LogError(message);
        throw CGUIException();
    }
    return *pControl;
}

// nullptr means that no page adds this kind, which callers have to test for.
const qev::CustomExtensionDialog::Page_t* PageOfEvent(Qo_Int32 iEventKind)
{
    for (const qev::CustomExtensionDialog::Page_t& page : qev::CustomExtensionDialog::Pages())
        if (page.addEvent == iEventKind)
            return &page;
    return nullptr;
}

// The default case stands for ADD_TEXT_TYPE, but it would also take any other number. AddExtension
// only gets here after finding a page for the kind, and a new kind needs its own case or it would
// be written as a text type.
std::unique_ptr<qev::QEVExtensionGenerator> MakeGenerator(Qo_Int32 iEventKind, const Qo_String& idName,
                                                          const Qo_String& className, const Qo_String& classID)
{
    using Cmd = qev::CustomExtensionEventHdlCmd;
    switch (iEventKind)
    {
    case Cmd::ADD_COMMAND:
        return std::make_unique<qev::QEVCommandExtensionGenerator>(idName, className, classID);
    case Cmd::ADD_LAYOUTER:
        return std::make_unique<qev::QEVLayouterExtensionGenerator>(idName, className, classID);
    case Cmd::ADD_BEHAVIOUR:
        return std::make_unique<qev::QEVBehaviourExtensionGenerator>(idName, className, classID);
    case Cmd::ADD_CONTROL:
        return std::make_unique<qev::QEVControlExtensionGenerator>(idName, className, classID);
    default:
        return std::make_unique<qev::QEVTextExtensionGenerator>(idName, className, classID);
    }
}
} // namespace custom_extension_event_hdl_cmd

qev::CustomExtensionEventHdlCmd::CustomExtensionEventHdlCmd(const Qo_Int32& dialogID, const Qo_Int32& iEventKind)
    : CGUICommand(0, 0, true), m_DialogID(dialogID), m_iEventKind(iEventKind)
{
}

qev::CustomExtensionEventHdlCmd::~CustomExtensionEventHdlCmd() = default;

// Each handled kind returns from inside the try. Errors the user can correct, such as bad names or
// existing files, get their own box further down and also return normally, so they don't cause a
// second box here.
void qev::CustomExtensionEventHdlCmd::Do()
{
    namespace local = custom_extension_event_hdl_cmd;
    try
    {
        switch (m_iEventKind)
        {
        case NEW_EXTENSION:
            OpenDialog();
            return;
        case CUSTOM_FACTORY:
        {
            // The factory tables are read from the dialogs' memory files,
            // which must hold the edits not yet written there.
            auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
            Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
            if (pWorkspace != nullptr && pWorkspace->GetStateManager()->IsModified())
                pWorkspace->WriteToMemFiles();
            QEVCustomStandardFactoryGenerator generator;
            generator.GenerateCustomStandardFactory();
            return;
        }
        case PAGE_SELECTED:
            OnPageSelected();
            return;
        case ADD_COMMAND:
        case ADD_LAYOUTER:
        case ADD_BEHAVIOUR:
        case ADD_CONTROL:
        case ADD_TEXT_TYPE:
            AddExtension(m_iEventKind);
            return;
        default:
            LogError(Qo_String("CustomExtensionEventHdlCmd::Do: unhandled m_eCustomExtensionCmd.\n"));
            break;
        }
    }
    catch (...)
    {
    }
    // Reached by the default case's break and by any exception, including those from Window and
    // Control. The catch keeps them from leaving Do.
    local::Box(MessageBoxCmd::ERROR_ICON, local::FAILED_TITLE_TEXT, local::FAILED_TEXT);
}

CGUICompositeObject& qev::CustomExtensionEventHdlCmd::Window() const
{
    auto* pWindow = ApplicationObjects::FindAs<CGUICompositeObject>(static_cast<ObjectHandle_t>(m_DialogID));
    if (pWindow == nullptr)
    {
        const Qo_String message("CustomExtensionEventHdlCmd: NULL pointer. The custom extension window was not found.\n");
        LogError(message);
        throw CGUIException();
    }
    return *pWindow;
}

void qev::CustomExtensionEventHdlCmd::OpenDialog()
{
    namespace local = custom_extension_event_hdl_cmd;
    // This has to precede the lookups below: the window's controls are made at the first opening,
    // and ClearPage would throw on a field that doesn't exist yet.
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pEditor != nullptr)
        if (auto* pDialog = dynamic_cast<CustomExtensionDialog*>(pEditor->GetDialogManager()->GetDialog(m_DialogID)))
            pDialog->BuildControls();
    CGUICompositeObject& window = Window();
    std::vector<Qo_String> kinds;
    for (const CustomExtensionDialog::Page_t& page : CustomExtensionDialog::Pages())
    {
        kinds.push_back(MessageBoxCmd::Text(page.kindText));
        ClearPage(page.page);
    }
    auto& combo = local::Control<CGUIComboBox>(window, CustomExtensionDialog::KIND_COMBO_ID, "custom extension combo");
    // The texts were collected in the order of Pages, so the front one names the same page that
    // ShowPage makes visible below. Both front calls need Pages to have at least one entry.
    ControlHelpers::FillComboBox(&combo, kinds, kinds.front());
    // The combo box queues its command only when its text changes: the
    // command page shows whatever page was visible before.
    ShowPage(CustomExtensionDialog::Pages().front().page);
    // Comes last, so the fields, the visible page and OK's command are already set when showing is
    // requested.
    local::Queue(new ShowModalDialogCmd(m_DialogID, 0, local::POSITION_CENTRED));
}

// Finds the page by comparing the combo box's text with each kind's text, so the kinds need
// different texts: with two equal ones the first page would win.
void qev::CustomExtensionEventHdlCmd::OnPageSelected()
{
    namespace local = custom_extension_event_hdl_cmd;
    auto& combo = local::Control<CGUIComboBox>(Window(), CustomExtensionDialog::KIND_COMBO_ID, "custom extension combo");
    const Qo_String text = combo.GetHeaderString();
    // With no text there is no choice to follow, so the visible page and OK's command stay as they
    // are.
    if (text.IsEmpty())
        return;
    // The first page is the fallback for a text that matches no kind.
    ObjectHandle_t pageID = CustomExtensionDialog::Pages().front().page;
    for (const CustomExtensionDialog::Page_t& page : CustomExtensionDialog::Pages())
    {
        if (MessageBoxCmd::Text(page.kindText) == text)
        {
            pageID = page.page;
            break;
        }
    }
    ShowPage(pageID);
}

// Expects a page ID from Pages. With any other, all pages would end up hidden and OK would keep
// its earlier command.
void qev::CustomExtensionEventHdlCmd::ShowPage(ObjectHandle_t pageID)
{
    namespace local = custom_extension_event_hdl_cmd;
    CGUICompositeObject& window = Window();
    // Looked up before any page is hidden, so a missing button throws while the window still shows
    // its former page.
    auto& ok = local::Control<CGUIBaseButton>(window, CustomExtensionDialog::OK_BUTTON_ID, "ok button");
    for (const CustomExtensionDialog::Page_t& page : CustomExtensionDialog::Pages())
        local::Control<CGUIObject>(window, page.page, "page").SetInvisible(true);
    for (const CustomExtensionDialog::Page_t& page : CustomExtensionDialog::Pages())
    {
        if (page.page != pageID)
            continue;
        // This is how OK learns the chosen kind: on the behaviour page, for example, it gets a
        // command with event kind 5, whose Do calls AddExtension(5). Page and command must change
        // together, or OK would read the fields of a hidden page.
        ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CustomExtensionEventHdlCmd(m_DialogID, page.addEvent)));
        local::Control<CGUIObject>(window, page.page, "page").SetInvisible(false);
    }
    window.InvalidateArea();
}

void qev::CustomExtensionEventHdlCmd::ClearPage(ObjectHandle_t pageID)
{
    namespace local = custom_extension_event_hdl_cmd;
    CGUICompositeObject& window = Window();
    for (const CustomExtensionDialog::Page_t& page : CustomExtensionDialog::Pages())
    {
        if (page.page != pageID)
            continue;
        // The name is emptied before the ID because an observer may write the ID field whenever
        // the name field gets a text. In this order the ID ends up empty whatever the observer
        // wrote.
        local::Control<CGUIBaseInputField>(window, page.nameField, "name field").SetText(Qo_String());
        local::Control<CGUIBaseInputField>(window, page.idField, "ID field").SetText(Qo_String());
    }
}

void qev::CustomExtensionEventHdlCmd::AddExtension(Qo_Int32 iEventKind)
{
    namespace local = custom_extension_event_hdl_cmd;
    const CustomExtensionDialog::Page_t* pPage = local::PageOfEvent(iEventKind);
    if (pPage == nullptr)
        return;
    CGUICompositeObject& window = Window();
    const Qo_String idName = local::Control<CGUIBaseInputField>(window, pPage->idField, "ID field").GetText();
    const Qo_String className = local::Control<CGUIBaseInputField>(window, pPage->nameField, "name field").GetText();
    // Both names must be valid C identifiers and must differ: CMyWidget with CMYWIDGET passes,
    // while CMyWidget-2 fails on its hyphen and WIDGET with WIDGET on being equal. The window
    // stays open with the entries, so they can be corrected.
    if (idName.IsEmpty() || className.IsEmpty() || !CommonHelpers::IsValidCIdentifier(idName) ||
        !CommonHelpers::IsValidCIdentifier(className) || idName == className)
    {
        local::Box(MessageBoxCmd::WARNING_ICON, local::INVALID_NAMES_TITLE_TEXT, local::INVALID_NAMES_TEXT);
        return;
    }
    // The class ID is computed from the class name alone; the ID name has no influence on it.
    const std::unique_ptr<QEVExtensionGenerator> pGenerator =
        local::MakeGenerator(iEventKind, idName, className, QEVExtensionGenerator::GenerateClassID(className));
    RunGenerator(*pGenerator);
}

bool qev::CustomExtensionEventHdlCmd::RunGenerator(QEVExtensionGenerator& generator)
{
    namespace local = custom_extension_event_hdl_cmd;
    // Asked before anything is generated, so that files already there are reported and
    // GenerateFiles isn't called.
    if (generator.FilesExist())
    {
        local::Box(MessageBoxCmd::ERROR_ICON, local::NOT_WRITTEN_TITLE_TEXT, local::FILES_EXIST_TEXT);
        return false;
    }
    if (!generator.GenerateFiles())
    {
        local::Box(MessageBoxCmd::ERROR_ICON, local::NOT_WRITTEN_TITLE_TEXT, local::NOT_WRITTEN_TEXT);
        return false;
    }
    local::Box(MessageBoxCmd::WARNING_ICON, 0, local::WRITTEN_TEXT);
    // Only success hides the window. After either failure above it stays open, and the names can
    // be changed and OK pressed again.
    local::Queue(new HideModalDialogCmd(m_DialogID));
    return true;
}
