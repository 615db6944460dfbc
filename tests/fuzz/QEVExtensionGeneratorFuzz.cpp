// The custom-extension generators over an input: as the template of a command's header and source,
// filled into the player's folders, and as the copied header of the custom standard factory that
// gets its tables.

#include "FuzzTarget.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "FileNotFoundException.h"
#include "FuzzEditorProject.h"
#include "QEVCommandExtensionGenerator.h"
#include "WorkspaceSettings.h"

#include <filesystem>
#include <memory>
#include <string>

namespace
{

// The player's two extension folders, made once.
Qo_String FuzzPlayerFolder()
{
    static const Qo_String s_Folder = [] {
        const Qo_String folder = FuzzProjectFolder::Get().Text() + "player";
        const std::unique_ptr<char[]> pPath(folder.ToUTF8Copy());
        std::filesystem::create_directories(std::filesystem::path(pPath.get()) / "Include" / "CustomExtension");
        std::filesystem::create_directories(std::filesystem::path(pPath.get()) / "Source" / "CustomExtension");
        return folder;
    }();
    return s_Folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qev::Workspace& workspace = FuzzEditorWorkspace();
    const FuzzProjectFolder& folder = FuzzProjectFolder::Get();
    workspace.GetSettings()->SetSimulatorSourcePath(FuzzPlayerFolder());
    folder.Write("template.tpl", data, size);
    folder.Write("factory.h", data, size);

    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    pResources->RegisterGeneralResource(folder.Text() + "template.tpl", 1, false);
    pResources->RegisterGeneralResource(folder.Text() + "template.tpl", 2, false);
    qev::QEVCommandExtensionGenerator generator(Qo_String("FUZZCMD"), Qo_String("CFuzzCmd"),
                                                qev::QEVExtensionGenerator::GenerateClassID(Qo_String("CFuzzCmd")));
    generator.GenerateFiles();
    try
    {
        qev::QEVExtensionGenerator::InsertIntoTextBlock(folder.Text() + "factory.h",
                                                        Qo_String("STRIPPED_RESOURCES_DEFINES_BLK"),
                                                        Qo_String("\n#define STRIPPED_CONTROL_TABLE \n"));
    }
    catch (const FileNotFoundException&)
    {
        // Not for a file that was just written; the refusal of one that could not be.
    }
    FuzzForgetQueuedCommands();
    return 0;
}
