// The Photoshop importer's reader: the input as a document in a folder of this process, read with
// its layer tree, then freed again. The seeds come from the tests' own document writer
// (scripts/fuzz.sh seeds) and from Debian's ImageMagick, made in the seed folder with the command
//   convert -size 6x4 xc:'#336699' ( -size 3x2 xc:red -set label 'Red box' -repage +1+1 )
//     ( -size 2x3 xc:'rgba(0,0,255,0.5)' -set label Blue -repage +3+0 ) -depth 8 convert_layered_8bit.psd
// (the parentheses escaped for the shell).

#include "FuzzTarget.h"

#include "CGUIException.h"
#include "CPSDImporter.h"
#include "FuzzEditorProject.h"

#include <string>

namespace
{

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
    CPSDImporter* pImporter = CPSDImporter::GetInstance();
    try
    {
        if (pImporter->ReadPSD(std::string(folder.Path()) + "input.psd"))
        {
            volatile unsigned records = CountRecords(*pImporter->GetRootLayer());
            (void)records;
        }
    }
    catch (CGUIException&)
    {
        // The document's folder could not be listed, after its log line.
    }
    pImporter->Reset();
    return 0;
}
