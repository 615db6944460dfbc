/*
 * Discards the shared importer instance first, then lets the base command hide the window it was
 * given.
 */
#include "AbortDialogImportCmd.h"

#include "DialogImporter.h"

qev::AbortDialogImportCmd::AbortDialogImportCmd(const Qo_Int32& dialogID) : HideModalDialogCmd(dialogID)
{
}

qev::AbortDialogImportCmd::~AbortDialogImportCmd() = default;

void qev::AbortDialogImportCmd::Do()
{
    DialogImporter::DeleteInstance();
    HideModalDialogCmd::Do();
}
