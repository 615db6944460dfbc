#ifndef PSDLAYEROBJECTSTEST_H
#define PSDLAYEROBJECTSTEST_H

// The importer over the editor with a new project, for the tests of the
// import's later steps: documents of pixel layers and groups, read, their
// bitmaps written and their objects made as the import's steps do.

#include "PsdImporterTest.h"

#include "CGUICompositeObject.h"
#include "ObjectIDManager.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

// A 3 x 2 pixel layer at (x, y); the first red sample tells the bitmaps
// apart.
inline PsdFileLayer_t SmallLayer(const std::string& name, std::int32_t x = 5, std::int32_t y = 6,
                                 std::uint8_t first = 0x10)
{
    PsdBytes_t red = RED;
    red[0] = first;
    return PsdPixelLayer(name, x, y, x + 3, y + 2,
                         {PsdRawChannel(0, red), PsdRawChannel(1, GREEN), PsdRawChannel(2, BLUE)});
}

// A group in file order (bottom-most first): its end marker, its layers,
// then the group's own record.
inline std::vector<PsdFileLayer_t> GroupOf(const std::string& name, std::vector<PsdFileLayer_t> layers)
{
    std::vector<PsdFileLayer_t> records = {PsdEndOfGroup()};
    records.insert(records.end(), layers.begin(), layers.end());
    records.push_back(PsdGroupLayer(name, 1));
    return records;
}

inline std::vector<PsdFileLayer_t> JoinRecords(std::initializer_list<std::vector<PsdFileLayer_t>> parts)
{
    std::vector<PsdFileLayer_t> records;
    for (const std::vector<PsdFileLayer_t>& part : parts)
        records.insert(records.end(), part.begin(), part.end());
    return records;
}

// The import's switches the tests turn.
struct PsdLayerOptions_t
{
    bool bCreateControls = true;
    bool bApplyTextCorrection = false;
};

class PsdLayerObjectsTest : public PsdImportProjectTest
{
protected:
    void SetUp() override
    {
        PsdImportProjectTest::SetUp();
        StartEditor();
        m_pEditor->Gfx().growImageTable = true;
        m_pEditor->Gfx().acceptLoad = [](const Qo_String& path) { return std::filesystem::exists(ToUtf8(path)); };
    }

    // Reads the document, writes every layer's bitmap and makes the objects
    // of every layer, step by step as the import does; the root composite.
    CGUICompositeObject& Import(const std::vector<PsdFileLayer_t>& layers,
                                const PsdLayerOptions_t& options = PsdLayerOptions_t())
    {
        PsdFileDocument_t document;
        document.width = 320;
        document.height = 240;
        document.layers = layers;
        EXPECT_TRUE(ReadDocument(document));
        CPSDImporter& importer = Importer();
        importer.SetImportImages(true);
        importer.SetImportDialogs(true);
        importer.SetCreateControls(options.bCreateControls);
        importer.SetApplyTextCorrection(options.bApplyTextCorrection);
        importer.GetRootLayer()->SetSelected(true);
        Qo_UInt32 first = 0;
        while (first < importer.GetLayers().size() && !importer.IsEligibleLayer(importer.GetLayers()[first].get()))
            ++first;
        importer.SetImageCursor(first);
        for (int step = 0; step < 200 && importer.WriteNextLayerImage(); ++step)
        {
        }
        m_Steps = 0;
        while (m_Steps < 200 && importer.CreateLayerObjects())
            ++m_Steps;
        ++m_Steps;
        return *importer.GetRootComposite();
    }

    // The image ID the layer of that name got.
    ImageResource_t ImageOf(const std::string& name)
    {
        for (const std::unique_ptr<PSDLayer_t>& pLayer : Importer().GetLayers())
        {
            if (pLayer->name == name)
                return static_cast<ImageResource_t>(pLayer->imageID);
        }
        ADD_FAILURE() << "no layer " << name;
        return 0;
    }
    std::string IDName(const CGUIObject& object)
    {
        return ToUtf8(Workspace().GetObjectIDM()->GetIDName(object.GetObjectID()));
    }

    int m_Steps = 0;
};

#endif
