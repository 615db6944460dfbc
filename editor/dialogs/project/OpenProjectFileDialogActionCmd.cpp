#include "OpenProjectFileDialogActionCmd.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CTouchGfxImporter.h"
#include "LoadProjectCmd.h"

#include <memory>
#include <string>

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
    // Compared as written: "QVP" is no project file of the editor's.
    const Qo_String extension = pFiles->GetFileExtension(path);
    if (extension == Qo_String("qvp"))
    {
        const Qo_String fileName = pFiles->GetFileName(path);
        const Qo_String name = fileName.GetSubString(0, fileName.GetLength() - extension.GetLength() - 1);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
            NSmartPtr::SharedPtr<CGUICommand>(new LoadProjectCmd(pFiles->GetDirectoryPart(path), name)));
    }
    else if (extension == Qo_String("touchgfx"))
    {
        const std::unique_ptr<char[]> pPath(path.ToUTF8Copy());
        CTouchGfxImporter importer;
        importer.Import(std::string(pPath.get()));
    }
}
