// The export statistics window as the exporter fills it and the user sees
// it: rows booked, the window shown by the show command, bar, marker, total
// and sums read off its controls, Close and Escape ending it.

#include "CGUIBaseInputField.h"
#include "CGUIGeometryObject.h"
#include "CGUIProperties.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIText.h"
#include "CGUITabClientArea.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUITableModel.h"
#include "DetailedExportStatisticsDialog.h"
#include "DialogTestSupport.h"
#include "ExportStatisticsRows.h"
#include "QEVTableView.h"
#include "ShowModalDialogCmd.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace export_statistics_dialog_test
{

using Statistics_t = qev::DetailedExportStatisticsDialog;
// The ID under which the dialog manager keeps the statistics dialog; both its data object and its
// window are looked up with it.
constexpr Qo_Int32 STATISTICS_ID = 864;

// Looks at direct children only, in child order. The cast also accepts classes derived from T.
// Callers use the position in the result as an index, so the order in which the dialog adds its
// controls matters to these tests.
template <typename T>
std::vector<T*> ChildrenOf(CGUICompositeObject& parent)
{
    std::vector<T*> children;
    for (Qo_UInt32 i = 0; i < parent.GetChildCount(); ++i)
        if (auto* pChild = dynamic_cast<T*>(parent.GetChild(i)))
            children.push_back(pChild);
    return children;
}

// Apart from the Close button, controls are found by class, position or size rather than by ID. A
// new control of the same class placed earlier in the same parent would shift what these helpers
// return.
class DetailedExportStatisticsDialogTest : public EditorDialogTest
{
protected:
    // The dialog object that books the entries, as opposed to its window. It stays the same for a
    // whole test, so bookings add up until Reset.
    Statistics_t& Statistics() { return *dynamic_cast<Statistics_t*>(Registry().GetDialog(STATISTICS_ID)); }
    CGUICompositeObject& Client() { return ClientOf(STATISTICS_ID); }
    void Show()
    {
        // Run queues the command and turns the handler, so the window is already open when the
        // next line checks it.
        Run(new qev::ShowModalDialogCmd(STATISTICS_ID, 0, 4));
        // A failing ASSERT here leaves only Show; the calling test carries on.
        ASSERT_TRUE(IsOpen(STATISTICS_ID));
        m_pGui->UpdateGeometryRecursive();
    }

    // The bar is the client's composite that holds the background and the
    // seven segments.
    CGUICompositeObject& Bar()
    {
        // With seven categories the match is a composite of exactly eight geometry objects: one
        // background and seven segments.
        for (CGUICompositeObject* pChild : ChildrenOf<CGUICompositeObject>(Client()))
            if (ChildrenOf<CGUIGeometryObject>(*pChild).size() == 1 + Statistics_t::CATEGORY_COUNT)
                return *pChild;
        // The client is returned only to keep the reference valid; the test has already been
        // marked as failed.
        ADD_FAILURE() << "no bar";
        return Client();
    }
    // Child 0 is the background, so category k is drawn by child 1 + k.
    CGUIGeometryObject& Segment(int k) { return *ChildrenOf<CGUIGeometryObject>(Bar())[1 + k]; }
    // The marker is the one line that stands above and below the bar.
    CGUIGeometryObject& Marker()
    {
        // The height is compared exactly: the marker is 10 units taller than the bar.
        for (CGUIGeometryObject* pChild : ChildrenOf<CGUIGeometryObject>(Client()))
            if (pChild->GetHeight() == Bar().GetHeight() + 10.0f)
                return *pChild;
        ADD_FAILURE() << "no marker";
        return *ChildrenOf<CGUIGeometryObject>(Client()).front();
    }
    // The sum fields are children of the tabs, not of the client, so the first field found here is
    // the total.
    std::string Total() { return ToUtf8(ChildrenOf<CGUIBaseInputField>(Client()).front()->GetText()); }
    CGUITabContainer& Tabs() { return *ChildrenOf<CGUITabContainer>(Client()).front(); }
    CGUITabItem& Tab(int k) { return *ChildrenOf<CGUITabItem>(*Tabs().GetClientArea())[k]; }
    std::string Sum(int k) { return ToUtf8(ChildrenOf<CGUIBaseInputField>(Tab(k)).front()->GetText()); }
    static float Right(const CGUIObject& object) { return object.GetXPos() + object.GetWidth(); }
};

TEST_F(DetailedExportStatisticsDialogTest, TheWindowHoldsBarLegendSevenTabsAndClose)
{
    // Nothing is shown in this test: the controls and their layout exist before the first showing,
    // and the marker starts out hidden.
    EXPECT_EQ(Client().GetObjectByID(Statistics_t::CLOSE_BUTTON_ID, false) != nullptr, true);
    EXPECT_EQ(Bar().GetXPos(), 10.0f);
    EXPECT_EQ(Bar().GetYPos(), 40.0f);
    EXPECT_EQ(Bar().GetWidth(), Client().GetWidth() - 20.0f);
    EXPECT_TRUE(Marker().IsInvisible());
    ASSERT_EQ(ChildrenOf<CGUITabItem>(*Tabs().GetClientArea()).size(),
              static_cast<size_t>(Statistics_t::CATEGORY_COUNT));
    for (int k = 0; k < Statistics_t::CATEGORY_COUNT; ++k)
    {
        std::vector<qev::QEVTableView*> views = ChildrenOf<qev::QEVTableView>(Tab(k));
        ASSERT_EQ(views.size(), 1u) << k;
        // Ties tab k to category k, which Tab and Sum rely on.
        EXPECT_EQ(views.front()->GetModel(), Statistics().GetTableModel(k)) << k;
        EXPECT_EQ(Statistics().GetTableModel(k)->GetColumnCount(), 2u) << k;
        // The sum below the table stays inside the tab's page.
        const CGUIBaseInputField& sum = *ChildrenOf<CGUIBaseInputField>(Tab(k)).front();
        EXPECT_LE(sum.GetYPos() + sum.GetHeight(), Tab(k).GetHeight()) << k;
        EXPECT_TRUE(sum.IsDisabled()) << k;
    }
}

TEST_F(DetailedExportStatisticsDialogTest, TheActiveTabKeepsAVisibleLabelWhileFocussedOrPressed)
{
    Show();
    const auto color = [](int iProperty) {
        return static_cast<Qo_UInt32>(
            CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyInt(iProperty));
    };
    // The selected look is the pressed button image, filled with the colour
    // of property 42; the label must stand out from it in every state the
    // active tab takes: shown, focussed, pointed at, pressed.
    auto& active = *dynamic_cast<CGUIRadioButton*>(Tabs().GetButtonBox()->GetChild(0));
    ASSERT_TRUE(active.IsSelected());
    ASSERT_NE(active.GetLabel(), nullptr);
    Qo_UInt32 uiStandard = 0, uiHighlighted = 0, uiGrayedOut = 0, uiPressed = 0;
    active.GetLabel()->GetTextColors(uiStandard, uiHighlighted, uiGrayedOut, uiPressed);
    // The disabled colour is left out of this loop because the active tab does not take that state
    // here; it is compared separately below.
    for (Qo_UInt32 uiShown : {uiStandard, uiHighlighted, uiPressed})
    {
        EXPECT_NE(uiShown, color(42));
        EXPECT_EQ(uiShown, color(39));
    }
    EXPECT_EQ(uiGrayedOut, color(41));
    EXPECT_FALSE(active.GetLabel()->GetText().IsEmpty());
}

TEST_F(DetailedExportStatisticsDialogTest, BarMarkerTotalAndSumsFollowTheBookedBytesAndTheROM)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 limit;
        // Bytes of categories 0 and 2; the others stay empty.
        Qo_UInt32 streams, images;
        float filled;       // share of the bar the segments take
        float marker;       // where the marker stands, < 0 hidden
        std::string total;
        std::string imageSum;
    };
    // Shares are taken of the larger of limit and booked total, while the total's percentage is of
    // the limit. With limit 1000 and 3000 + 1000 bytes, the bar is full, the marker stands at
    // 1000/4000 = 0.25, the total reads 400 % and the images 1000/4000 = 25 %. Without a limit the
    // total has no percentage.
    const Case cases[] = {
        {"ROM four times the export", 4000, 600, 400, 0.25f, -1.0f, "1000 (25.0 %)", "400 (10.0 %)"},
        {"export four times the ROM", 1000, 3000, 1000, 1.0f, 0.25f, "4000 (400.0 %)", "1000 (25.0 %)"},
        {"no ROM size", 0, 3000, 1000, 1.0f, -1.0f, "4000", "1000 (25.0 %)"},
        {"export just fits", 4000, 3000, 1000, 1.0f, -1.0f, "4000 (100.0 %)", "1000 (25.0 %)"},
    };
    for (const Case& c : cases)
    {
        // All cases share one dialog object, so the previous case's entries must go first.
        Statistics().Reset();
        Statistics().SetLimit(c.limit);
        Statistics().AddEntry(0, Utf8Text("Main.xml"), c.streams);
        Statistics().AddEntry(2, Utf8Text("images/a.zbm"), c.images);
        Show();
        const float fBarWidth = Bar().GetWidth();
        EXPECT_FLOAT_EQ(Segment(0).GetXPos(), 0.0f) << c.name;
        // Segments join without gaps. In the first case segment 0 takes 600/4000 = 0.15 of the
        // bar, segment 1 nothing and segment 2 another 0.10, so the last, empty segment ends at
        // 0.25.
        for (int k = 1; k < Statistics_t::CATEGORY_COUNT; ++k)
            EXPECT_FLOAT_EQ(Segment(k).GetXPos(), Right(Segment(k - 1))) << c.name << k;
        EXPECT_NEAR(Right(Segment(Statistics_t::CATEGORY_COUNT - 1)), fBarWidth * c.filled, 0.01f) << c.name;
        EXPECT_EQ(Segment(1).GetWidth(), 0.0f) << c.name;
        if (c.marker < 0.0f)
        {
            EXPECT_TRUE(Marker().IsInvisible()) << c.name;
        }
        else
        {
            EXPECT_FALSE(Marker().IsInvisible()) << c.name;
            // The marker is a child of the client, not of the bar, hence the bar's own offset is
            // added.
            EXPECT_NEAR(Marker().GetXPos(), Bar().GetXPos() + fBarWidth * c.marker, 0.01f) << c.name;
        }
        EXPECT_EQ(Total(), c.total) << c.name;
        EXPECT_EQ(Sum(2), c.imageSum) << c.name;
        EXPECT_EQ(Sum(1), "0 (0.0 %)") << c.name;
        // Closing makes the next case go through a fresh showing, which redraws the figures.
        Click(Statistics_t::CLOSE_BUTTON_ID);
        EXPECT_FALSE(IsOpen(STATISTICS_ID)) << c.name;
    }
}

TEST_F(DetailedExportStatisticsDialogTest, UnmeasuredFilesAndUnknownCategoriesBookNothing)
{
    Statistics().SetLimit(100);
    Statistics().AddEntry(6, Utf8Text("English.lng"), 70);
    // The size 0xFFFFFFFF stands for an unmeasured file: it adds neither a row nor bytes.
    Statistics().AddEntry(6, Utf8Text("broken.lng"), 0xFFFFFFFFu);
    Statistics().AddEntry(-1, Utf8Text("below.bin"), 5);
    Statistics().AddEntry(Statistics_t::CATEGORY_COUNT, Utf8Text("beyond.bin"), 5);
    Statistics().AddEntry(3, Utf8Text("font.zft"), 30);
    // Rows come out by category, not in booking order: the font of category 3, booked last, is
    // first.
    const std::vector<ExportStatisticsRow> rows = BookedRows(Statistics());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].iCategory, 3);
    EXPECT_EQ(rows[0].name, "font.zft");
    EXPECT_EQ(rows[1].iCategory, 6);
    EXPECT_EQ(rows[1].uiSize, 70u);
    // 70 + 30; the two entries of 5 bytes lie just outside the valid categories 0 to 6 and are
    // missing from the sum.
    EXPECT_EQ(Statistics().GetTotal(), 100u);
    EXPECT_EQ(Statistics().GetSum(6), 70u);
    EXPECT_EQ(Statistics().GetSum(Statistics_t::CATEGORY_COUNT), 0u);

    // The sums wrap around at 32 bits.
    Statistics().AddEntry(5, Utf8Text("big.bin"), 0xFFFFFFFEu);
    // 0xFFFFFFFE is one below the unmeasured value and therefore counts: 100 + 4294967294 -
    // 4294967296 = 98.
    EXPECT_EQ(Statistics().GetTotal(), 98u);
}

TEST_F(DetailedExportStatisticsDialogTest, AnExportOfNoBytesKeepsWhatTheLastShowingDrewWithEmptyTables)
{
    Statistics().SetLimit(1000);
    Statistics().AddEntry(4, Utf8Text("beep.wav"), 4000);
    Show();
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(STATISTICS_ID));

    // Reset empties the tables but leaves the controls alone; they are redrawn on showing, and
    // only when bytes are booked.
    Statistics().Reset();
    Statistics().SetLimit(1000);
    Show();
    EXPECT_EQ(Total(), "4000 (400.0 %)");
    // The sum is measured against the total of 4000, which exceeds the limit of 1000, so it reads
    // 100 % where the total reads 400 %.
    EXPECT_EQ(Sum(4), "4000 (100.0 %)");
    EXPECT_FALSE(Marker().IsInvisible());
    EXPECT_TRUE(BookedRows(Statistics()).empty());
    // The first showing was ended with Escape; this key must close the window as well.
    Key(GK_ACTION);
    EXPECT_FALSE(IsOpen(STATISTICS_ID));
}

} // namespace export_statistics_dialog_test
