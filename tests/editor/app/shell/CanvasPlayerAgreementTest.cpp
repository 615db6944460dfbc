// One dialog that holds one of every control and geometry shape the controls
// window offers, saved by the editor, exported by the editor program and
// played by the player program: the player's screenshot and the editor's
// screenshot of its canvas agree.

#include "CanvasSession.h"
#include "DialogPictures.h"

#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUILayerContainer.h"
#include "CGUIShape.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "ControlsWindow.h"
#include "CreateControlCmd.h"
#include "ExportConfiguration.h"
#include "FilledShape.h"
#include "FontIDManager.h"
#include "HierarchyManager.h"
#include "MessageBoxCmd.h"
#include "NewProjectEditorTest.h"
#include "ObjectIDManager.h"
#include "Qo_Process.h"
#include "ScopedEnvironmentVariable.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#if defined(QEV_PROGRAM) && defined(RAVELRUN_PROGRAM)

namespace canvas_player_agreement
{

using namespace dialog_pictures;

// The dialog is a grid of cells, one control in each, with room between
// them for the search of each control's drawn box.
constexpr int COLUMNS = 11;
constexpr int ROWS = 7;
constexpr float CELL_WIDTH = 130.0f;
constexpr float CELL_HEIGHT = 130.0f;
constexpr float CELL_INSET = 5.0f;
constexpr float DIALOG_WIDTH = COLUMNS * CELL_WIDTH;
constexpr float DIALOG_HEIGHT = ROWS * CELL_HEIGHT;
// The dialog has no background: the player shows the export's background
// colour, one its 5-6-5 screen holds exactly.
constexpr Qo_UInt32 EXPORT_BACKGROUND = 0xFF406890u;
constexpr const char* EXPORT_BACKGROUND_TEXT = "0xFF406890";
// The layer the layer container draws on in the player, at half opacity.
constexpr int LAYER_ID = 1;
constexpr Qo_UByte HALF = 128;
// Some controls are drawn translucent.
constexpr Qo_UByte TRANSLUCENT = 160;
constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* FONT_FILE = "DejaVuSerif.ttf";
constexpr const char* PLAYER_RUN_MS = "600";
// The layer's colour format: RGB565, as the player's main screen.
constexpr Qo_UInt32 RGB565_FORMAT = 0x2000000u;

// The image formats of the export, each for one image; RAW565 keeps no
// transparency.
struct ImageFormat
{
    const char* name;
    int code;
    bool bTransparency;
};
const ImageFormat IMAGE_FORMATS[] = {{"NATIVE", 1, true},  {"RAW", 2, true},      {"RLE", 3, true},
                                     {"ZBM", 4, true},     {"RAW565", 6, false},  {"RAW4444", 7, true},
                                     {"RAW8", 8, true},    {"AUTO", 255, true}};

// A 40 x 32 picture that its export format keeps as it is: black, white and
// fully transparent pixels only (a white frame, a black field, a band across
// that is transparent where the format keeps transparency).
bool WriteImageFile(const std::string& path, bool bTransparency)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 40;
    image.height = 32;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(image.width * image.height * 4);
    for (uint32_t y = 0; y < image.height; ++y)
    {
        for (uint32_t x = 0; x < image.width; ++x)
        {
            uint8_t* pPixel = &pixels[(y * image.width + x) * 4];
            const bool bFrame = x < 3 || y < 3 || x >= image.width - 3 || y >= image.height - 3;
            const bool bBand = y >= 14 && y < 18 && !bFrame;
            const uint8_t level = bFrame ? 255 : 0;
            pPixel[0] = pPixel[1] = pPixel[2] = level;
            pPixel[3] = bBand && bTransparency ? 0 : 255;
        }
    }
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

std::vector<CGUIPoint> Square(float fWidth, float fHeight)
{
    return {CGUIPoint(0, 0), CGUIPoint(fWidth, 0), CGUIPoint(fWidth, fHeight), CGUIPoint(0, fHeight)};
}

class CanvasPlayerAgreementTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        m_pConfig = std::make_unique<ScopedEnvironmentVariable>("XDG_CONFIG_HOME", PathOf("config").c_str());
        // The images of the project are registered beyond the standard ones.
        auto* pGfx = new RecordingGfxWrap(1600, 1000);
        pGfx->growImageTable = true;
        StartEditor(pGfx);
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back(ToUtf8(box.GetMessage()));
            return 0;
        });
    }
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        NewProjectEditorTest::TearDown();
    }

    qev::ControlsWindow& Catalogue()
    {
        return *dynamic_cast<qev::ControlsWindow*>(m_pGui->GetDialogManager()->GetDialog(2));
    }
    CGUICompositeObject* Dialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }

    // The next free cell's top left corner.
    void NextCell(float& fX, float& fY)
    {
        fX = static_cast<float>(m_iCell % COLUMNS) * CELL_WIDTH + CELL_INSET;
        fY = static_cast<float>(m_iCell / COLUMNS) * CELL_HEIGHT + CELL_INSET;
        ++m_iCell;
    }
    // Sized to fit a cell, or as the template made it when it is smaller.
    static void FitCell(CGUIObject* pObject)
    {
        pObject->SetWidth(std::min(pObject->GetWidth(), CELL_WIDTH - 2 * CELL_INSET));
        pObject->SetHeight(std::min(pObject->GetHeight(), CELL_HEIGHT - 2 * CELL_INSET));
    }

    // The template inserted as the designer's click on its catalogue entry
    // would, into the parent; placed in a cell of its own when the parent
    // is the dialog. Null when the editor did not insert it.
    CGUIObject* Place(const qev::ControlsWindow::TemplateEntry_t& entry, CGUICompositeObject* pParent)
    {
        qev::HierarchyManager& hierarchy = *Workspace().GetHierarchyManager();
        hierarchy.ClearSelection(true);
        qev::CreateControlCmd create(entry.name, entry.pTemplateFile);
        create.SetDropTarget(pParent);
        create.Do();
        // The new control becomes the selection.
        if (hierarchy.GetSelection().GetCount() != 1)
            return nullptr;
        CGUIObject* pControl = hierarchy.GetSelection().GetFirstNode()->m_Element;
        FitCell(pControl);
        if (pParent == Dialog())
        {
            float fX = 0.0f;
            float fY = 0.0f;
            NextCell(fX, fY);
            pControl->SetXPos(fX);
            pControl->SetYPos(fY);
        }
        else
        {
            pControl->SetXPos(0.0f);
            pControl->SetYPos(0.0f);
        }
        return pControl;
    }

    ObjectHandle_t NewID(const std::string& name)
    {
        return Workspace().GetObjectIDM()->GenerateObjectID(Utf8Text(name), true, true, true);
    }

    // The project "List" with its dialog "Start": every template of the
    // controls window, the geometry object in each of its shapes, a filled
    // shape at half opacity, an image in each export format, a text field in
    // the project's own font, a layer container at half opacity on a layer
    // of the export; saved.
    void BuildProject()
    {
        MakeFolder("sources");
        std::vector<int> images;
        for (const ImageFormat& format : IMAGE_FORMATS)
        {
            const std::string file = std::string("image_") + format.name + ".png";
            ASSERT_TRUE(WriteImageFile(PathOf("sources/" + file), format.bTransparency)) << file;
            images.push_back(Workspace().AddImageFromFile(Utf8Text(std::string("IMG_") + format.name),
                                                          TextOf("sources/"), Utf8Text(file), false, true,
                                                          format.code, true));
            ASSERT_NE(images.back(), 0) << file << "\n" << ::testing::PrintToString(m_Log.lines);
        }
        const int iFont = Workspace().AddFontFromFile(Utf8Text("FNT_SERIF"), Utf8Text(FONT_FOLDER),
                                                      Utf8Text(FONT_FILE), 16, 0, false, true, 0, true);
        ASSERT_NE(iFont, 0);

        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Start"), DIALOG_WIDTH, DIALOG_HEIGHT, 0));
        Dialogs().ShowDialog(Utf8Text("Start"));
        ASSERT_NE(Dialog(), nullptr);

        // The templates that only a parent of their kind takes go into the
        // control made from the template named.
        const std::vector<std::pair<std::string, std::string>> nested = {
            {"BaseRadioButton", "Radiobutton-Group"},
            {"Radiobutton", "Radiobutton-Group"},
            {"ListItem", "ListBox"},
            {"TabItem", "TabContainer"}};
        std::map<std::string, CGUIObject*> made;
        for (int iPass = 0; iPass < 2; ++iPass)
        {
            for (const auto& group : Catalogue().GetTemplateGroups())
            {
                for (const auto& entry : group.entries)
                {
                    const std::string name = ToUtf8(entry.name);
                    std::string parentName;
                    for (const auto& [child, parent] : nested)
                        if (child == name)
                            parentName = parent;
                    if ((iPass == 0) != parentName.empty())
                        continue;
                    CGUICompositeObject* pParent =
                        parentName.empty() ? Dialog() : dynamic_cast<CGUICompositeObject*>(made[parentName]);
                    ASSERT_NE(pParent, nullptr) << name << " has no " << parentName;
                    CGUIObject* pControl = Place(entry, pParent);
                    ASSERT_NE(pControl, nullptr) << "the editor did not insert " << name << ": "
                                                 << (m_Boxes.empty() ? "" : m_Boxes.back());
                    made[name] = pControl;
                }
            }
        }

        // Translucent controls.
        for (const char* pName : {"Button", "Gauge", "Progressbar", "Checkbox"})
            made.at(pName)->SetAlpha(TRANSLUCENT);

        // The geometry object's other shapes, some translucent.
        float fX = 0.0f;
        float fY = 0.0f;
        const struct
        {
            int shape;
            bool bFilled;
            Qo_UByte alpha;
        } shapes[] = {{CGUIGeometryObject::DIAGONAL_LINE_1, false, 255},
                      {CGUIGeometryObject::DIAGONAL_LINE_2, false, 255},
                      {CGUIGeometryObject::VERTICAL_LINE, false, 255},
                      {CGUIGeometryObject::HORIZONTAL_LINE, false, 255},
                      {CGUIGeometryObject::ELLIPSE, true, TRANSLUCENT},
                      {CGUIGeometryObject::ELLIPSE, false, 255},
                      {CGUIGeometryObject::RECTANGLE, false, 255},
                      {CGUIGeometryObject::ARC, true, 255},
                      {CGUIGeometryObject::ARC, false, 255},
                      {CGUIGeometryObject::RING, true, TRANSLUCENT},
                      {CGUIGeometryObject::RING, false, 255}};
        for (const auto& shape : shapes)
        {
            NextCell(fX, fY);
            auto* pGeometry = new CGUIGeometryObject(Dialog(), fX, fY, 80.0f, 60.0f, 0xFFE0A020u, shape.shape, 1.0f,
                                                     shape.bFilled, NewID("GEOMETRY"));
            pGeometry->SetBorderColor(0xFFF0F0F0u);
            pGeometry->SetAlpha(shape.alpha);
        }

        // A filled shape whose fill colour is half transparent.
        NextCell(fX, fY);
        auto* pShape = new CGUIShape(Dialog(), fX, fY, 80.0f, 60.0f, NewID("HALF_SHAPE"));
        pShape->SetPoints(Square(80.0f, 60.0f));
        pShape->SetFilled(true);
        pShape->SetColor(CGUIShape::FILL_COLOR, 0x80FFFFFFu);
        pShape->SetColor(CGUIShape::BORDER_COLOR, 0xFF000000u);

        // An image in each export format: the template's image control takes
        // the first.
        auto* pImage = dynamic_cast<CGUIImage*>(made.at("Image"));
        ASSERT_NE(pImage, nullptr);
        pImage->SetImage(images[0], false);
        for (size_t i = 1; i < images.size(); ++i)
        {
            NextCell(fX, fY);
            new CGUIImage(Dialog(), fX, fY, 40.0f, 32.0f, images[i], false, NewID("FORMAT_IMAGE"));
        }

        // A text in the project's font beside the template's in the standard
        // one.
        NextCell(fX, fY);
        auto* pSerif = new CGUITextField(Dialog(), fX, fY, 90.0f, 40.0f, Utf8Text("Serif text"), 0, NewID("SERIF"));
        pSerif->GetLabel()->SetFont(iFont);
        pSerif->GetLabel()->SetTextColors(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);

        // The layer container on the export's layer, at half opacity, with an
        // opaque content.
        auto* pLayers = dynamic_cast<CGUILayerContainer*>(made.at("LayerContainer"));
        ASSERT_NE(pLayers, nullptr);
        pLayers->SetLayerID(LAYER_ID);
        pLayers->SetAlpha(HALF);
        NewFilledShape(pLayers, 0.0f, 0.0f, pLayers->GetWidth(), pLayers->GetHeight(), 0xFFF0F0F0u,
                       NewID("LAYER_CONTENT"));
        ASSERT_LE(m_iCell, COLUMNS * ROWS) << "more controls than cells";

        qev::ExportConfiguration& config = Workspace().GetSettings()->GetActiveExportConfiguration();
        config.SynchronizeSets(true, Qo_String(), Qo_String());
        config.SetScreenWidth(static_cast<Qo_Int32>(DIALOG_WIDTH));
        config.SetScreenHeight(static_cast<Qo_Int32>(DIALOG_HEIGHT));
        config.SetStartDialog(Utf8Text("Start"));
        config.SetBackgroundEnabled(true);
        config.SetBackgroundColor(Utf8Text(EXPORT_BACKGROUND_TEXT));
        LayerInfo_t layer;
        layer.uiLayerID = LAYER_ID;
        layer.uiWidth = layer.uiLineWidth = static_cast<Qo_UInt32>(pLayers->GetWidth());
        layer.uiHeight = static_cast<Qo_UInt32>(pLayers->GetHeight());
        layer.uiColorFormat = RGB565_FORMAT;
        layer.uiBufferCount = 1;
        config.SetLayers({layer});
        Workspace().Save(Qo_String(), Qo_String());
        EXPECT_TRUE(m_Boxes.empty()) << m_Boxes.front();
    }

    // The editor of the building ends before the one that shows the canvas
    // starts: both use the same framework services.
    void StopEditor()
    {
        Workspace().GetUndoManager()->SetRecording(false);
        Workspace().GetUndoManager()->ClearUndoList(true);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        m_pGui.reset();
        m_pEditor.reset();
    }

    std::vector<std::string> m_Boxes;
    int m_iCell = 0;
    // The editors keep their user settings in the test's folder.
    std::unique_ptr<ScopedEnvironmentVariable> m_pConfig;
};

TEST_F(CanvasPlayerAgreementTest, TheCanvasShowsEveryControlAsThePlayerPlaysIt)
{
    ASSERT_NO_FATAL_FAILURE(BuildProject());
    StopEditor();

    MakeFolder("export");
    ASSERT_EQ(Qo_RunAndWaitForExitCode(QEV_PROGRAM, m_Dir.string(),
                                       {"export", PathOf("list/List/List.qvp"), PathOf("export"), "XML"}),
              0)
        << ReadFile("QEV.log");
    std::string output;
    const Picture player = PlayedPicture(RAVELRUN_PROGRAM, m_Dir / "export", PLAYER_RUN_MS, output);
    ASSERT_GT(player.width, 0) << output;
    EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;

    std::vector<PlacedControl> controls;
    Picture canvas;
    {
        CanvasSession session(PathOf("list/List"), "List");
        canvas = session.DialogPicture("Start", &controls);
        for (const std::string& line : session.LogLines())
            EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    }
    ASSERT_EQ(canvas.width, static_cast<int>(DIALOG_WIDTH));
    ASSERT_EQ(canvas.height, static_cast<int>(DIALOG_HEIGHT));
    ASSERT_EQ(player.width, static_cast<int>(DIALOG_WIDTH));
    ASSERT_EQ(player.height, static_cast<int>(DIALOG_HEIGHT));
    EXPECT_GE(controls.size(), 60u);
    // Where no control draws, both show the export's background colour
    // (the player's as its 5-6-5 screen holds it).
    const uint32_t background = Quantised565(EXPORT_BACKGROUND & 0xFFFFFFu);
    const int iRight = static_cast<int>(DIALOG_WIDTH) - 3, iBottom = static_cast<int>(DIALOG_HEIGHT) - 3;
    for (const auto& [iX, iY] : {std::pair<int, int>{2, 2}, {iRight, iBottom}})
    {
        EXPECT_EQ(canvas.At(iX, iY), EXPORT_BACKGROUND & 0xFFFFFFu) << "the canvas at " << iX << "," << iY;
        EXPECT_EQ(player.At(iX, iY), background) << "the player at " << iX << "," << iY;
    }

    const Agreement agreement = Compare(canvas, player, controls, EXPORT_BACKGROUND & 0xFFFFFFu);
    // The worst control is named, by class, whether or not the pictures
    // agree.
    std::cout << "canvas and player: " << agreement.Text() << "\n";
    EXPECT_GE(agreement.Share(), AGREEING_SHARE) << agreement.Text();
    EXPECT_TRUE(agreement.boxFaults.empty()) << agreement.Text();
}

} // namespace canvas_player_agreement

#endif
