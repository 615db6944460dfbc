#include "ShowExportDialogCmd.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIException.h"
#include "CGUIScrollView.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "ChangeStateManager.h"
#include "DialogManager.h"
#include "ExportResourcesCmd.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace
{
// The export window's controls.
enum ShowExportControl_t
{
    SHOWEXPORT_PATH_TEXT = 503,
    SHOWEXPORT_DIRECTORY_FIELD = 504,
    SHOWEXPORT_OK_BUTTON = 505,
    SHOWEXPORT_CANCEL_BUTTON = 506,
    SHOWEXPORT_CHOOSE_DIRECTORY_BUTTON = 507,
    SHOWEXPORT_DEFAULT_PLAYER = 509,
    SHOWEXPORT_CUSTOM_PLAYER = 510,
    SHOWEXPORT_OVERWRITE_PLAYER = 512,
    SHOWEXPORT_COPY_PLAYER = 513,
    SHOWEXPORT_STATISTICS = 514,
    SHOWEXPORT_REPLACE_DUPLICATES = 515,
    SHOWEXPORT_ADVICE_TEXT = 516,
    SHOWEXPORT_ADVICE_VIEW = 517,
    SHOWEXPORT_HEADER_TEXT = 457,
    SHOWEXPORT_FILE_TEXT = 458
};

// The texts of the editor's language file.
enum ShowExportText_t
{
    SHOWEXPORT_TEXT_CANCEL = 3,
    SHOWEXPORT_TEXT_OK = 6,
    SHOWEXPORT_TEXT_TITLE = 86,
    SHOWEXPORT_TEXT_PATH = 372,
    SHOWEXPORT_TEXT_HEADER = 381,
    SHOWEXPORT_TEXT_FILE = 384,
    SHOWEXPORT_TEXT_ADVICE = 452
};

// Room below the advice for the dialog's buttons.
constexpr float SHOWEXPORT_BOTTOM_SPACE = 100.0f;

template <class T>
T& ShowExportControl(Qo_Int32 objectID, const char* pName)
{
    return qev::ExportResourcesCmd::FindControl<T>(qev::ExportResourcesCmd::Application(), objectID, pName);
}
} // namespace

qev::ShowExportDialogCmd::ShowExportDialogCmd(const Qo_Int32& dialogID)
    : ShowModalDialogCmd(dialogID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowExportDialogCmd::~ShowExportDialogCmd() = default;

void qev::ShowExportDialogCmd::Do()
{
    ShowAdvice();
    try
    {
        Fill();
    }
    catch (const CGUIException&)
    {
        // The dialog shows all the same, with what it holds.
        LogError("ShowExportDialogCmd::Do: Failed while filling the export dialog.\n");
    }
    ShowModalDialogCmd::Do();
    if (CGUIObject* pCancel = ExportResourcesCmd::Application().GetObjectByID(SHOWEXPORT_CANCEL_BUTTON, false))
        pCancel->RequestFocus();
}

void qev::ShowExportDialogCmd::ShowAdvice()
{
    CGUICompositeObject& application = ExportResourcesCmd::Application();
    auto* pAdvice = dynamic_cast<CGUIBaseTextField*>(application.GetObjectByID(SHOWEXPORT_ADVICE_TEXT, false));
    auto* pView = dynamic_cast<CGUIScrollView*>(application.GetObjectByID(SHOWEXPORT_ADVICE_VIEW, false));
    CGUIObject* pWindow = application.GetObjectByID(GetDialogID(), false);
    if (pAdvice == nullptr || pView == nullptr || pWindow == nullptr)
        return;
    if (Workspace::GetOpenWorkspace()->GetStateManager()->GetIDsChanged())
    {
        pAdvice->SetLabel(SHOWEXPORT_TEXT_ADVICE);
        if (CGUIText* pText = pAdvice->GetLabel())
            pAdvice->SetHeight(pText->GetTextHeightForWidth(0.0f));
        pView->AdjustScrollBars();
        pView->SetInvisible(false);
        pWindow->SetHeight(pView->GetYPos() + pView->GetHeight() + SHOWEXPORT_BOTTOM_SPACE);
    }
    else
    {
        pView->SetInvisible(true);
        pWindow->SetHeight(pView->GetYPos() + SHOWEXPORT_BOTTOM_SPACE);
    }
}

void qev::ShowExportDialogCmd::Fill()
{
    const Qo_Int32 dialogID = GetDialogID();
    // The settings window has texts of the same IDs: these are the export
    // window's own.
    auto& window = ShowExportControl<CGUICompositeObject>(dialogID, "export window");
    ExportResourcesCmd::FindControl<CGUIBaseTextField>(window, SHOWEXPORT_HEADER_TEXT, "Res file header text2")
        .SetLabel(SHOWEXPORT_TEXT_HEADER);
    ExportResourcesCmd::FindControl<CGUIBaseTextField>(window, SHOWEXPORT_FILE_TEXT, "Res file text2")
        .SetLabel(SHOWEXPORT_TEXT_FILE);
    ShowExportControl<CGUIBaseTextField>(SHOWEXPORT_PATH_TEXT, "path text").SetLabel(SHOWEXPORT_TEXT_PATH);
    CGUIBaseButton& ok = ShowExportControl<CGUIBaseButton>(SHOWEXPORT_OK_BUTTON, "ok button");
    CGUIBaseButton& cancel = ShowExportControl<CGUIBaseButton>(SHOWEXPORT_CANCEL_BUTTON, "cancel button");
    ok.SetLabel(SHOWEXPORT_TEXT_OK);
    cancel.SetLabel(SHOWEXPORT_TEXT_CANCEL);
    ShowExportControl<Window>(dialogID, "export window").SetTitle(MessageBoxCmd::Text(SHOWEXPORT_TEXT_TITLE));

    ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ExportResourcesCmd(dialogID)));
    cancel.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new HideModalDialogCmd(dialogID)));

    const WorkspaceSettings& settings = *Workspace::GetOpenWorkspace()->GetSettings();
    ShowExportControl<CGUIObject>(SHOWEXPORT_CHOOSE_DIRECTORY_BUTTON, "choosedir button").SetInvisible(false);
    CGUIBaseInputField& directory = ShowExportControl<CGUIBaseInputField>(SHOWEXPORT_DIRECTORY_FIELD, "input field");
    directory.SetInvisible(false);
    directory.SetText(settings.GetExportPath());

    if (settings.GetUseCustomizedSimulator())
        ShowExportControl<CGUIBaseRadioButton>(SHOWEXPORT_CUSTOM_PLAYER, "RB custom simulator").SelectInGroup();
    else
        ShowExportControl<CGUIBaseRadioButton>(SHOWEXPORT_DEFAULT_PLAYER, "RB default simulator").SelectInGroup();

    const struct
    {
        Qo_Int32 objectID;
        const char* pName;
        bool bSelected;
    } boxes[] = {
        {SHOWEXPORT_OVERWRITE_PLAYER, "Overwrite Ravelrun checkbox", settings.GetOverwriteRavelrun()},
        {SHOWEXPORT_COPY_PLAYER, "Copy Simulator checkbox", settings.GetCopySimulator()},
        {SHOWEXPORT_STATISTICS, "show export-statistics checkbox", settings.GetShowExportStatistics()},
        {SHOWEXPORT_REPLACE_DUPLICATES, "Replace duplicate resources checkbox", settings.GetReplaceDuplicates()},
    };
    for (const auto& box : boxes)
        ShowExportControl<CGUIBaseCheckBox>(box.objectID, box.pName).SetSelected(box.bSelected);
}
