// The dialog import's readers of another project's export: the input as each of the export's files
// in turn — the image, font, sound and general-resource lists, the language file, the animations
// file and a dialog stream — read by the importers of one import, every ID that a list stored
// mapped, then the dialog loaded with every ID passing through them. The import goes into an open
// project, as the editor's does: a listed file that lies in the export is copied into the project's
// folder of its kind on its first reference and registered there (a file of the same content is
// found again, so the project stays as small as the export's few files). The export holds the files
// the seeds name; every other listed file maps to the dummy ID after its log line. The seeds are
// files of an XML export that the editor's own exporter wrote from its sample project (scripts/run.sh:
// build/editor_sample/export), cut to a few entries, lists whose project entries name a sound and
// general resources of the export (so that those copiers are reached too), a dialog nested deeper
// than the project's readers take, and variants with a wrong version, a count beyond the file and
// paths that leave the export.

#include "FuzzTarget.h"

#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "DialogImporter.h"
#include "DialogImporterException.h"
#include "FuzzEditorProject.h"
#include "ImportResourceType.h"
#include "ResourceAnimationChainImporter.h"
#include "ResourceFileImporter.h"
#include "ResourceImportHandler.h"
#include "ResourceTextImporter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The export's own files that its lists name, and the open project the import goes into; once per
// process.
bool MakeExportAndProject(const FuzzProjectFolder& folder)
{
    static const char* const FILES[] = {
        "images/logo.rle",
        "images/badge.raw",
        "fonts/DejaVuSans.ttf",
        "sounds/click.wav",
        "other_resources/Standard/keyboard_layout_english.bin",
        "other_resources/Standard/keyboard_layout_german.bin",
    };
    std::filesystem::create_directories(folder.Path() + "project");
    for (const char* pFile : FILES)
    {
        std::filesystem::create_directories(std::filesystem::path(folder.Path() + pFile).parent_path());
        const std::string bytes = std::string("the export's ") + pFile;
        folder.Write(pFile, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    FuzzEditorWorkspace().Create(folder.Text() + "project", Qo_String("Fuzz"));
    return !FuzzEditorWorkspace().IsUninitialized();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzProjectFolder& folder = FuzzProjectFolder::Get();
    static const bool s_bProject = MakeExportAndProject(folder);
    (void)s_bProject;
    folder.Write("input.xml", data, size);
    const Qo_String input = folder.Text() + "input.xml";
    qev::DialogImporter& importer = *qev::DialogImporter::GetInstance();
    qev::ResourceImportHandler& handler = importer.GetHandler();
    for (Qo_Int32 type : {qev::IMPORT_IMAGE, qev::IMPORT_FONT, qev::IMPORT_SOUND, qev::IMPORT_GENERAL_RESOURCE,
                          qev::IMPORT_TEXT, qev::IMPORT_ANIMATION_CHAIN})
    {
        qev::ResourceImporter* pImporter = handler.GetImporter(type);
        try
        {
            pImporter->PrepareResourcesFromFile(folder.Text(), input);
        }
        catch (CGUIException&)
        {
            // Refused after its log line; what was read stays.
        }
        if (auto* pFiles = dynamic_cast<qev::ResourceFileImporter*>(pImporter))
        {
            for (const auto& entry : pFiles->GetEntries())
                pImporter->MapResourceID(entry.first);
        }
        // Each chain read is made from the animation blocks it names.
        if (auto* pChains = dynamic_cast<qev::ResourceAnimationChainImporter*>(pImporter))
        {
            std::vector<Qo_Int32> chains;
            for (const auto& chain : pChains->GetChains())
                chains.push_back(chain.first);
            for (Qo_Int32 chain : chains)
                pChains->MapResourceID(chain);
        }
    }
    try
    {
        delete importer.LoadDialog(input);
    }
    catch (CGUIException&)
    {
    }
    qev::DialogImporter::DeleteInstance();
    FuzzForgetQueuedCommands();
    return 0;
}
