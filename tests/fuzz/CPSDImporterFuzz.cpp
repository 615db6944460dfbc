// The Photoshop importer's reader: the input as a document in a folder of this process, read with
// its layer tree and its channels, the layers' bitmaps written (into the temporary folder beside it)
// and offered to the workspace, then freed again. The seeds come from the tests' own document
// writer (writer_*.psd, scripts/fuzz.sh seeds) and from Debian's ImageMagick (convert_*.psd), made in
// the seed folder with commands such as
//   convert -size 6x4 xc:'#336699' ( -size 3x2 gradient:red-blue -set label Ramp -repage +1+1 )
//     ( -size 2x3 xc:'rgba(0,0,255,0.5)' -set label Blue -repage +3+0 ) -depth 16 -compress Zip
//     convert_layered_16bit_zip.psd
// (the parentheses escaped for the shell; -depth 8 and -compress RLE for the others; -colorspace CMYK
// -depth 8 for convert_cmyk_8bit.psd, which the reader refuses by its colour mode).

#include "FuzzTarget.h"

#include "CGUIException.h"
#include "CPSDImporter.h"
#include "FuzzEditorProject.h"

#include <string>

namespace
{

// Object trees nest as deep as the layer groups do.
const size_t MAX_OBJECT_LAYERS = 256;

// Every record the tree holds is reached, as the import's steps reach them.
unsigned CountRecords(const PSDLayer_t& root)
{
    unsigned count = 0;
    std::vector<const PSDLayer_t*> pending{&root};
    while (!pending.empty())
    {
        const PSDLayer_t* pLayer = pending.back();
        pending.pop_back();
        count += static_cast<unsigned>(pLayer->GetNameText().size() > 0);
        pending.insert(pending.end(), pLayer->children.begin(), pLayer->children.end());
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzProjectFolder& folder = FuzzProjectFolder::Get();
    folder.Write("input.psd", data, size);
    // The images and objects of the layers leave the shared project with the input.
    const FuzzProjectKeeper kept;
    CPSDImporter* pImporter = CPSDImporter::GetInstance();
    try
    {
        if (pImporter->ReadPSD(std::string(folder.Path()) + "input.psd"))
        {
            volatile unsigned records = CountRecords(*pImporter->GetRootLayer());
            (void)records;
            // The bitmaps of small layers only: a layer's stated size alone may ask for a bitmap of
            // 30000 x 30000 pixels, which takes its time to write.
            bool bSmall = true;
            for (const auto& pLayer : pImporter->GetLayers())
                bSmall = bSmall && pLayer->GetPixelWidth() * pLayer->GetPixelHeight() <= 65536;
            if (bSmall)
            {
                FuzzEditorWorkspace();
                pImporter->SetImageCursor(0);
                while (pImporter->WriteNextLayerImage())
                {
                }
                // The objects of every layer, as the import's steps make them, for documents of a
                // few layers: tags, CONT groups and text layers placed in their composites.
                if (pImporter->GetLayers().size() <= MAX_OBJECT_LAYERS)
                {
                    pImporter->SetImportDialogs(true);
                    pImporter->SetCreateControls(true);
                    for (Qo_UInt32 i = 0; i < pImporter->GetTopLevelEntryCount(); ++i)
                        pImporter->SelectTopLevelEntry(i, true);
                    while (pImporter->CreateLayerObjects())
                    {
                    }
                    pImporter->ReportLayersWithoutResult();
                }
            }
        }
    }
    catch (CGUIException&)
    {
        // The document's folder could not be listed, after its log line.
    }
    pImporter->Reset();
    return 0;
}
