#include "ResourceDialogTestSupport.h"

#include "CGUIInputField.h"
#include "CGUIResourceManager.h"
#include "ChooseResourceFromFileDialogActionCmd.h"
#include "FixedWidthFntWrap.h"
#include "ImageIDManager.h"
#include "ImageSelectionItem.h"
#include "ManageResourcesListBox.h"
#include "ManageResourcesListItem.h"
#include "SelectListItemCmd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace resource_list_widgets_test
{

using Item = qev::ManageResourcesListItem;

// The widgets that every resource management dialog is made of, in a list
// of the test's own on the editor's root; the marker image is registered
// as the editor's resources register it.
class ResourceListWidgetsTest : public ResourceDialogTest
{
protected:
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        MakeFile("marker.png", "m");
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->RegisterImage(TextOf("marker.png"),
                                                                                  Item::MARKER_IMAGE, false);
        m_pList = new qev::ManageResourcesListBox(m_pGui.get(), 100.0f, 50.0f, 400.0f, 600.0f, 0, true, 4711);
    }
    void TearDown() override
    {
        if (m_pNullFont != nullptr)
        {
            m_pFont.reset();
            CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        }
        ResourceDialogTest::TearDown();
    }
    // Texts are 20 pixels high from here on.
    void MeasureTexts()
    {
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<FixedWidthFntWrap>();
    }
    // A project image of that size.
    ImageResource_t Image(const std::string& name, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight)
    {
        MakeFile(name + ".png", "p");
        const int id = Workspace().GetImageIDM()->AddImage(Utf8Text("IMG_" + name), TextOf(name + ".png"), false,
                                                           false, 0);
        EXPECT_GT(id, 0);
        m_pEditor->Gfx().AddImage(static_cast<ImageResource_t>(id), uiWidth, uiHeight);
        return static_cast<ImageResource_t>(id);
    }
    std::vector<std::string> BlitsOf(ImageResource_t image)
    {
        return m_pEditor->Gfx().CallsOf("Blit " + std::to_string(image) + ",");
    }
    std::string Place(float fX, float fY, float fWidth, float fHeight)
    {
        return RecordingGfxWrap::Join({fX, fY, fWidth, fHeight});
    }
    // Where a blit drew: "x,y,width,height".
    static std::string Drawn(const std::string& blit)
    {
        std::vector<std::string> values;
        std::string rest = blit.substr(blit.find(' ') + 1);
        for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1))
            values.push_back(rest.substr(0, comma));
        values.push_back(rest);
        return values[5] + "," + values[6] + "," + values[7] + "," + values[8];
    }

    qev::ManageResourcesListBox* m_pList = nullptr;
    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
};

TEST_F(ResourceListWidgetsTest, ChosenFilesFillTheFileFieldAndNameAnIDEachUnlessTheIDFieldIsGrayedOut)
{
    // Fields of IDs that no editor object has.
    CGUIInputField* pFile = new CGUIInputField(m_pGui.get(), 0.0f, 0.0f, 100.0f, 20.0f, Qo_String(), 0, 90001);
    CGUIInputField* pID = new CGUIInputField(m_pGui.get(), 0.0f, 30.0f, 100.0f, 20.0f, Qo_String("typed"), 0, 90002);
    const std::string folder = PathOf("pictures") + "/";
    qev::ChooseResourceFromFileDialogActionCmd choose(90001, 90002, Utf8Text("IMG_"));
    choose.SetSelectedPaths({Utf8Text(folder + "my-logo.png"), Utf8Text(folder + "2nd.png")});
    choose.Do();
    EXPECT_EQ(ToUtf8(pFile->GetText()), folder + "my-logo.png;" + folder + "2nd.png");
    EXPECT_EQ(ToUtf8(pID->GetText()), "IMG_MY_LOGO;IMG_2ND");

    // The change dialog grays its ID field out: the ID stays.
    pID->SetText(Utf8Text("IMG_KEPT"));
    pID->SetGrayedOut(true);
    choose.SetSelectedPaths({Utf8Text(folder + "other.png")});
    choose.Do();
    EXPECT_EQ(ToUtf8(pFile->GetText()), folder + "other.png");
    EXPECT_EQ(ToUtf8(pID->GetText()), "IMG_KEPT");
}

TEST_F(ResourceListWidgetsTest, APreviewFitsAboveTheLabelScaledDownNeverUp)
{
    MeasureTexts();
    struct Case
    {
        const char* name;
        Qo_UInt32 uiWidth;
        Qo_UInt32 uiHeight;
        // Relative to the 120 x 120 entry, whose label takes 20 and the
        // pixel below them that its glyphs may draw into.
        std::string place;
    };
    const Case cases[] = {
        {"small", 50, 50, "35,24.5,50,50"},
        {"wide", 400, 100, "0,45,120,30"},
        // Centred over the entry it would reach into the label: moved up.
        {"tall", 100, 400, "47.625,0,24.75,99"},
        {"line", 0, 300, "59.5,0,1,99"},
    };
    std::vector<qev::ImageSelectionItem*> items;
    for (const Case& c : cases)
    {
        const ImageResource_t image = Image(c.name, c.uiWidth, c.uiHeight);
        items.push_back(new qev::ImageSelectionItem(nullptr, 0.0f, 0.0f, 120.0f, 120.0f, Utf8Text(c.name),
                                                    static_cast<Qo_Int32>(image), false, image, 0));
        m_pList->AddItem(items.back(), false);
    }
    m_pList->ArrangeItems();
    Refresh();
    for (size_t i = 0; i < items.size(); ++i)
    {
        m_pEditor->Gfx().calls.clear();
        items[i]->DoDraw();
        const std::vector<std::string> blits = BlitsOf(items[i]->GetBackgroundImage());
        ASSERT_EQ(blits.size(), 1u) << cases[i].name;
        const CGUIRect area = items[i]->GetCurrentAbsRect();
        const std::string drawn = Drawn(blits[0]);
        // Relative to the entry.
        float fX = 0, fY = 0, fW = 0, fH = 0;
        ASSERT_EQ(std::sscanf(drawn.c_str(), "%f,%f,%f,%f", &fX, &fY, &fW, &fH), 4) << drawn;
        EXPECT_EQ(Place(fX - area.x1, fY - area.y1, fW, fH), cases[i].place) << cases[i].name;
    }
}

TEST_F(ResourceListWidgetsTest, APreviewsNameWrapsBetweenWordsAndItsLastLineShowsWhatItDrawsBelowItself)
{
    // Notes the clip each line is drawn in.
    struct ClipNotingFont : FixedWidthFntWrap
    {
        void Text(const float& fX, const float& fY, const Qo_String& text) override
        {
            FixedWidthFntWrap::Text(fX, fY, text);
            CGUIRect clip;
            CGUIComponentRegistry::GetInstance()->GetGfxWrap()->GetCliprect(clip);
            clips.push_back(clip);
        }
        std::vector<CGUIRect> clips;
    };
    m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
    m_pFont = std::make_unique<ClipNotingFont>();
    auto& font = static_cast<ClipNotingFont&>(*m_pFont);

    struct Case
    {
        const char* name;
        std::vector<std::string> lines; // 11 characters fit the 110 pixels of a line
    };
    const Case cases[] = {
        {"IMG_LOGO", {"IMG_LOGO"}},
        // No blank: it breaks where the line ends.
        {"IMG_A_VERY_LONG_NAME", {"IMG_A_VERY_", "LONG_NAME"}},
        {"Logo of the start screen", {"Logo of ", "the start ", "screen"}},
    };
    for (const Case& c : cases)
    {
        auto* pItem =
            new qev::ImageSelectionItem(nullptr, 0.0f, 0.0f, 120.0f, 120.0f, Utf8Text(c.name), 1, true, 0, 0);
        m_pList->AddItem(pItem, false);
        m_pList->ArrangeItems();
        Refresh();
        const CGUIRect area = pItem->GetCurrentAbsRect();
        // The entry paints inside its own rectangle.
        CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
        pGfx->SetRefreshArea(0.0f, 0.0f, 2000.0f, 2000.0f);
        pGfx->SetCliprect(area);
        font.drawn.clear();
        font.clips.clear();
        pItem->DoDraw();
        ASSERT_EQ(font.drawn.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(font.drawn[i].text, c.lines[i]) << c.name << ", line " << i;
        // The last line ends a pixel above the entry's edge, and its clip
        // takes that pixel in: an underscore's lowest row shows.
        const float fLastBottom = font.drawn.back().fY + 20.0f;
        EXPECT_EQ(fLastBottom, area.y2 - 1.0f) << c.name;
        EXPECT_EQ(font.clips.back().y2, area.y2) << c.name;
        m_pList->RemoveAllItems();
    }
}

TEST_F(ResourceListWidgetsTest, TheMarkerShowsOnlyOnMarkedEntriesAndTheSelectedColourZeroPaintsNoBackground)
{
    MeasureTexts();
    const ImageResource_t image = Image("logo", 50, 50);
    auto* pPlain = new Item(nullptr, 0.0f, 0.0f, 300.0f, 30.0f, Utf8Text("IMG_LOGO"), 1, false, 0.0f, 0.0f, 0, 0);
    auto* pPreview = new qev::ImageSelectionItem(nullptr, 0.0f, 0.0f, 120.0f, 120.0f, Utf8Text("IMG_LOGO"),
                                                 static_cast<Qo_Int32>(image), false, image, 0);
    m_pList->AddItem(pPlain, false);
    m_pList->AddItem(pPreview, false);
    m_pList->ArrangeItems();
    Refresh();
    ASSERT_EQ(pPlain->GetMarkerHeight(), 8.0f);

    // Beside the entry's right end: centred in the height of a text entry,
    // at the top of a preview entry.
    for (Item* pItem : std::vector<Item*>{pPlain, pPreview})
    {
        m_pEditor->Gfx().calls.clear();
        pItem->DoDraw();
        EXPECT_EQ(BlitsOf(Item::MARKER_IMAGE), std::vector<std::string>{});
        pItem->m_bMarked = true;
        pItem->DoDraw();
        const std::vector<std::string> blits = BlitsOf(Item::MARKER_IMAGE);
        ASSERT_EQ(blits.size(), 1u);
        const CGUIRect area = pItem->GetCurrentAbsRect();
        const float fY = pItem == pPlain ? area.y1 + (area.y2 - area.y1 - 8.0f) / 2.0f : area.y1;
        EXPECT_EQ(Drawn(blits[0]), Place(area.x2 - 48.0f, fY, 8.0f, 8.0f));
    }

    // A selected preview entry paints its selected colour; with colour 0
    // it paints none.
    m_pList->SelectItem(1);
    m_pEditor->Gfx().calls.clear();
    pPreview->DoDraw();
    EXPECT_EQ(m_pEditor->Gfx().CallsOf("FilledRect").size(), 1u);
    pPreview->SetSelectedColor(0);
    m_pEditor->Gfx().calls.clear();
    pPreview->DoDraw();
    EXPECT_EQ(m_pEditor->Gfx().CallsOf("FilledRect"), std::vector<std::string>{});
}

TEST_F(ResourceListWidgetsTest, ADoubleClickRunsTheListsCommandAndAnEmptyOneIsHarmless)
{
    for (int i = 0; i < 3; ++i)
        m_pList->AddItem(new Item(nullptr, 0.0f, 0.0f, 300.0f, 30.0f, Utf8Text("IMG_" + std::to_string(i)), i + 1,
                                  false, 0.0f, 0.0f, 0, 0),
                         false);
    m_pList->ArrangeItems();
    // No command: the double click is taken, nothing runs.
    DoubleClick(*m_pList->GetItem(1));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});

    m_iAnswer = 0;
    m_pList->SetDoubleClickCommand(NSmartPtr::SharedPtr<CGUICommand>(
        new qev::MessageBoxCmd(521, Utf8Text("list"), Utf8Text("double"), Utf8Text("OK"),
                              NSmartPtr::SharedPtr<CGUICommand>())));
    DoubleClick(*m_pList->GetItem(1));
    ASSERT_EQ(TakeBoxes().size(), 1u);

    // Selecting from the queue: an index beyond the list does nothing.
    m_pList->DeselectAllItems();
    qev::SelectListItemCmd(m_pList, 5, qev::SelectListItemCmd::SCROLL_INTO_VIEW).Do();
    EXPECT_EQ(m_pList->GetSelectedIndex(), CGUIListBox::NO_SELECTION);
    qev::SelectListItemCmd(m_pList, 2, qev::SelectListItemCmd::SCROLL_INTO_VIEW).Do();
    EXPECT_EQ(m_pList->GetSelectedIndex(), 2u);
}

} // namespace resource_list_widgets_test
