/*
 * Fills the PSD processing window from the document the importer holds and then shows it through
 * the base class. Do gives OK a new ProcessPSDFileCmd, shows the file name and lists the top-level
 * entries in the table, where that command later reads the user's choice.
 */
#include "ShowProcessPSDFileDialogCmd.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "CPSDImporter.h"
#include "DialogManager.h"
#include "MessageBoxCmd.h"
#include "ImportWindow.h"
#include "ProcessPSDFileCmd.h"

qev::ShowProcessPSDFileDialogCmd::ShowProcessPSDFileDialogCmd(const std::string& fileName)
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW), m_FileName(fileName)
{
}

qev::ShowProcessPSDFileDialogCmd::~ShowProcessPSDFileDialogCmd() = default;

void qev::ShowProcessPSDFileDialogCmd::Do()
{
    try
    {
        CGUICompositeObject& dialog = ImportWindow::Find(GetDialogID(), "process dialog", true);
        auto& ok = ImportWindow::Control<CGUIBaseButton>(dialog, OK_BUTTON_ID, "ok button");
        ok.SetLabel(static_cast<int>(MessageBoxCmd::OK_TEXT_ID));
        ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ProcessPSDFileCmd(GetDialogID())));

        ImportWindow::Control<CGUIBaseInputField>(dialog, FILE_FIELD_ID, "filename")
            .SetText(Qo_String(m_FileName.c_str(), 0, Qo_String::ENCODING_UTF8));
        CGUITableModel* pModel = ImportWindow::Control<CGUITableView>(dialog, TABLE_ID, "tableview").GetModel();
        if (pModel != nullptr)
        {
            // Rows from an earlier document must go first, or the new rows would no longer start
            // at index 0.
            pModel->RemoveAllRows();
            const CPSDImporter& importer = *CPSDImporter::GetInstance();
            for (Qo_UInt32 i = 0; i < importer.GetTopLevelEntryCount(); ++i)
            {
                // Layer names are kept one byte a character, as the importer
                // read them.
                const Qo_String name(importer.GetTopLevelEntryName(i).c_str());
                // Rows are added in entry order, because ProcessPSDFileCmd::Start passes the row
                // number to the importer as the entry's index.
                const Qo_UInt32 row = pModel->AddRow();
                // Column 0 holds the choice that Start reads with ToBool; it begins as true, so
                // every entry is imported unless the user deselects it.
                pModel->SetItem(row, 0, new CGUIModelItem(CGUIValue(true), true, true));
                pModel->SetItem(row, 1, new CGUIModelItem(CGUIValue(name, CGUIValue::STRING), false, true));
            }
        }
    }
    catch (const CGUIException& exception)
    {
        ImportWindow::LogError("ShowProcessPSDFileDialogCmd::Do: Failed filling the import dialog: " +
                               exception.GetDescription() + "\n");
    }
    ShowModalDialogCmd::Do();
}
