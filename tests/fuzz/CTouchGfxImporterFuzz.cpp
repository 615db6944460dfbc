// The TouchGFX importer's readers: the input up to its first 0 byte as the project file (JSON), what
// follows it as the text database (texts.xml), imported as the file dialog's open-project action
// imports them, into a project below HOME, which points at a folder of this process. Seeds: project
// files and text databases written by hand in the form the importer reads (application settings,
// screens, typographies, translations), projects in the designer's form (members at their defaults
// left out, every widget, container and interaction kind of the designer's newer projects, a display
// held in landscape), and variants with members of the wrong kind, deep nesting, names and font
// paths that lead out of their folders, a translation before any text and no 0 byte.

#include "FuzzTarget.h"

#include "CTouchGfxImporter.h"
#include "FuzzEditorProject.h"

#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzProjectFolder& folder = FuzzProjectFolder::Get();
    // The user settings take HOME when the editor is made, by the first input.
    static const bool s_bHome = ::setenv("HOME", (folder.Path() + "home").c_str(), 1) == 0 &&
                                std::filesystem::create_directories(folder.Path() + "home/");
    (void)s_bHome;
    FuzzEditorWorkspace();
    std::filesystem::create_directories(folder.Path() + "assets/texts");
    size_t split = 0;
    while (split < size && data[split] != 0)
        ++split;
    folder.Write("input.touchgfx", data, split);
    const std::string texts = folder.Path() + "assets/texts/texts.xml";
    if (split < size)
        folder.Write("assets/texts/texts.xml", data + split + 1, size - split - 1);
    else
        std::filesystem::remove(texts);
    try
    {
        CTouchGfxImporter importer;
        importer.Import(folder.Path() + "input.touchgfx");
    }
    catch (...)
    {
        // The framework's and the workspace's refusals, each after its log line.
    }
    FuzzForgetQueuedCommands();
    // A second import of a name goes into a folder of a new name: each input starts from an empty
    // import folder, so that the folders do not pile up.
    FuzzEditorWorkspace().Close(false);
    std::error_code ignored;
    std::filesystem::remove_all(folder.Path() + "home/workspace_import", ignored);
    return 0;
}
