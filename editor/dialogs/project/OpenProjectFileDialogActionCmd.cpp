#include "OpenProjectFileDialogActionCmd.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "LoadProjectCmd.h"

qev::OpenProjectFileDialogActionCmd::OpenProjectFileDialogActionCmd(bool bFlag)
    : FileDialogActionCmd(0, NSmartPtr::SharedPtr<CGUICommand>()),
      m_bFlag(bFlag)
{
    SetTagName(Qo_String("OpenProjectFileDialogActionCmd"));
}

qev::OpenProjectFileDialogActionCmd::~OpenProjectFileDialogActionCmd() = default;

void qev::OpenProjectFileDialogActionCmd::Do()
{
    if (GetSelectedPaths().empty())
        return;
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const Qo_String& path = GetSelectedPaths().front();
    const Qo_String fileName = pFiles->GetFileName(path);
    const Qo_String extension = pFiles->GetFileExtension(path);
    if (extension != Qo_String("qvp"))
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", Qo_String("OpenProjectFileDialogActionCmd::Do: ") + path + " is no project file.\n", "", "");
        return;
    }
    const Qo_String name = fileName.GetSubString(0, fileName.GetLength() - extension.GetLength() - 1);
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
        NSmartPtr::SharedPtr<CGUICommand>(new LoadProjectCmd(pFiles->GetDirectoryPart(path), name)));
}
