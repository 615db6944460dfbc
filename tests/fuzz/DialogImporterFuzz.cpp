// The dialog import's readers of another project's export: the input as each of the export's files
// in turn — the image, font, sound and general-resource lists, the language file, the animations
// file and a dialog stream — read by the importers of one import, every ID that a list stored
// mapped, then the dialog loaded with every ID passing through them. No project is open, so nothing is copied
// anywhere: every file ID maps to the dummy ID after its log line. The seeds are files of an XML
// export that the editor's own exporter wrote from its sample project (scripts/run.sh:
// build/editor_sample/export), cut to a few entries, and variants with a wrong version, a count
// beyond the file and paths that leave the export.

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

#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEditorWorkspace();
    const FuzzProjectFolder& folder = FuzzProjectFolder::Get();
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
