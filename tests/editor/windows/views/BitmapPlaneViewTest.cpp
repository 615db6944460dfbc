/*
 * Checks what an entry for a dialog draws: the dialog's preview scaled into a box, a grey shading
 * when the entry is selected, and nothing that disturbs the dialogs themselves. The fixture starts
 * the editor with a graphics wrapper that notes its calls and adds dialogs with previews of known
 * size. Each test then creates an entry, clears what was noted so far and compares what DoDraw
 * adds.
 */
#include "BitmapPlaneView.h"
#include "CGUIRadioButtonGroup.h"
#include "NewProjectEditorTest.h"
#include "PlaneNotingGfxWrap.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bitmap_plane_view_test
{

// Dialogs whose previews are 200 x 100, 100 x 200 and 0 x 100, none shown
// (so each lies at the origin of the invisible holder), and a radio group at
// (30, 40) of the application, whose entries lie at (5, 6) in it: an
// entry's absolute position is (35, 46).
class BitmapPlaneViewTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        // The editor is started with this wrapper, and the tests keep the pointer to read the
        // noted calls. TearDown does not delete it.
        m_pGfx = new PlaneNotingGfxWrap();
        StartEditor(m_pGfx);
        const struct
        {
            const char* name;
            float fWidth;
            float fHeight;
        } dialogs[] = {{"Wide", 200.0f, 100.0f}, {"Tall", 100.0f, 200.0f}, {"Flat", 0.0f, 100.0f}};
        for (const auto& dialog : dialogs)
        {
            // Closed before each new dialog and once more after the last, so that none is open
            // when a test begins.
            Dialogs().CloseCurrentDialog();
            ASSERT_TRUE(Dialogs().AddDialog(Utf8Text(dialog.name), dialog.fWidth, dialog.fHeight, 0)) << dialog.name;
        }
        Dialogs().CloseCurrentDialog();
        m_pGroup = new CGUIRadioButtonGroup(m_pGui.get(), 30.0f, 40.0f, 300.0f, 300.0f, 0);
    }
    void TearDown() override
    {
        // The group was created in m_pGui, so it goes before the base's teardown.
        delete m_pGroup;
        NewProjectEditorTest::TearDown();
    }

    qev::BitmapPlaneView* Entry(const char* pName, float fWidth, float fHeight, bool bSelected)
    {
        auto* pEntry = new qev::BitmapPlaneView(m_pGroup, 5.0f, 6.0f, fWidth, fHeight, 0);
        pEntry->SetDialogName(Utf8Text(pName));
        if (bSelected)
            m_pGroup->SelectRadioButton(pEntry);
        // Settles the absolute position, 30 + 5 and 40 + 6, from which the expected coordinates
        // are counted.
        m_pGui->UpdateGeometryRecursive();
        return pEntry;
    }

    PlaneNotingGfxWrap* m_pGfx = nullptr;
    CGUIRadioButtonGroup* m_pGroup = nullptr;
};

TEST_F(BitmapPlaneViewTest, ThePreviewIsScaledIntoTheBoxAndCentred)
{
    // Box 80 x 80 from the entry's corner, the picture 10 right and 8 down.
    // The plane is shared with the tool tip's preview: afterwards it has
    // the size it was rendered at again.
    struct Case
    {
        const char* name;
        // The smaller ratio of box to picture sets the scale for both sides: 200 x 100 is scaled
        // by 80 / 200 to 80 x 40, and 100 x 200 by the same 0.4 to 40 x 80. Half of the 40 pixels
        // left over is the 20 that centres the picture.
        std::string expected;
        std::string ownSize;
    };
    const Case cases[] = {
        // 80 x 40, centred vertically: (35 + 10, 46 + 20 + 8).
        {"Wide", "PlaneDraw 45,74,80,40", "200,100"},
        // 40 x 80, centred horizontally: (35 + 20 + 10, 46 + 8).
        {"Tall", "PlaneDraw 65,54,40,80", "100,200"},
    };
    for (const Case& c : cases)
    {
        qev::BitmapPlaneView* pEntry = Entry(c.name, 90.0f, 110.0f, false);
        // Cleared once the entry is complete, so that only the calls of DoDraw are compared.
        m_pGfx->calls.clear();
        EXPECT_TRUE(pEntry->DoDraw()) << c.name;
        EXPECT_EQ(m_pGfx->CallsOf("PlaneDraw"), std::vector<std::string>{c.expected}) << c.name;
        const CGUIBitmapPlane* pPlane = m_pGfx->GetBitmapPlane(DialogList().GetDialogPreview(Utf8Text(c.name)));
        EXPECT_EQ(RecordingGfxWrap::Join({pPlane->GetWidth(), pPlane->GetHeight()}), c.ownSize) << c.name;
        delete pEntry;
    }
}

TEST_F(BitmapPlaneViewTest, TheShadingOfASelectedEntryIsOffsetGrey)
{
    qev::BitmapPlaneView* pEntry = Entry("Wide", 90.0f, 110.0f, true);
    m_pGfx->calls.clear();
    pEntry->DoDraw();
    // The entry's rectangle (35, 46) to (125, 156), 10 right and 8 down.
    EXPECT_EQ(m_pGfx->CallsOf("FilledRect"), std::vector<std::string>{"FilledRect 45,54,135,164"});
    // The mask drops the top byte, so the check covers only the lower three bytes of the colour.
    EXPECT_EQ(m_pGfx->GetForegroundColor() & 0x00FFFFFFu, 0x363636u);
    delete pEntry;
    qev::BitmapPlaneView* pUnselected = Entry("Wide", 90.0f, 110.0f, false);
    m_pGfx->calls.clear();
    pUnselected->DoDraw();
    EXPECT_TRUE(m_pGfx->CallsOf("FilledRect").empty());
}

TEST_F(BitmapPlaneViewTest, EntriesWithoutPictureDrawOnlyTheButton)
{
    struct Case
    {
        const char* what;
        const char* name;
        // The box is 10 narrower and 30 lower than the entry, as 90 x 110 leaves 80 x 80. A width
        // of 10 therefore leaves 0, and a height of 20 leaves -10.
        float fWidth;
        float fHeight;
        // Only the entry without a dialog name answers false; a missing preview or an empty box
        // still gives true.
        bool bResult;
    };
    const Case cases[] = {
        {"no dialog name", "", 90.0f, 110.0f, false},
        {"a dialog without preview", "Missing", 90.0f, 110.0f, true},
        {"a preview without width", "Flat", 90.0f, 110.0f, true},
        {"a box without width", "Wide", 10.0f, 110.0f, true},
        {"a box of negative height", "Wide", 90.0f, 20.0f, true},
    };
    for (const Case& c : cases)
    {
        // Selected in every case, so that the shading is expected even though the picture is not.
        qev::BitmapPlaneView* pEntry = Entry(c.name, c.fWidth, c.fHeight, true);
        m_pGfx->calls.clear();
        EXPECT_EQ(pEntry->DoDraw(), c.bResult) << c.what;
        EXPECT_TRUE(m_pGfx->CallsOf("PlaneDraw").empty()) << c.what;
        // The shading stays.
        EXPECT_EQ(m_pGfx->CallsOf("FilledRect").size(), 1u) << c.what;
        delete pEntry;
    }
}

TEST_F(BitmapPlaneViewTest, DrawingLeavesTheDialogsTreeAlone)
{
    CGUICompositeObject* pHolder = m_pGui->GetQEVController()->GetWorkspaceController()->GetHolder();
    ASSERT_NE(pHolder, nullptr);
    const Qo_UInt32 uiChildren = pHolder->GetChildCount();
    qev::BitmapPlaneView* pEntry = Entry("Wide", 90.0f, 110.0f, false);
    // Forgets the areas noted while the entry was made, so that an area found afterwards could
    // only come from DoDraw.
    m_pGfx->ClearInvalidatedAreas();
    pEntry->DoDraw();
    EXPECT_EQ(pHolder->GetChildCount(), uiChildren);
    EXPECT_TRUE(m_pGfx->Areas().empty());
    delete pEntry;
}

} // namespace bitmap_plane_view_test
