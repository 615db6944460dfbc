/*
 * Has the text ID manager of the open workspace rebuild the translation table; without the GUI or
 * a workspace the command does nothing.
 */
#include "RebuildTranslationTableCmd.h"

#include "MyGUI.h"
#include "TextIDManager.h"
#include "Workspace.h"

qev::RebuildTranslationTableCmd::RebuildTranslationTableCmd() : CGUICommand(0, 0, true) {}

qev::RebuildTranslationTableCmd::~RebuildTranslationTableCmd() = default;

void qev::RebuildTranslationTableCmd::Do()
{
    if (MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        if (Workspace* pWorkspace = pGui->GetWorkspace())
            pWorkspace->GetTextIDM()->UpdateTranslationTable();
}
