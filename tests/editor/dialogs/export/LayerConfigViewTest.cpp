/*
 * Tests the layer table as a view over a text model: layer records are written as rows of six
 * strings and parsed back into records, so a value without a text form is lost on the way. The
 * fixture builds the model, the view and the two buttons, and tells the view about the buttons so
 * that it can gray them out with the selection. Rows are selected by mouse events sent through the
 * event handler, and updating and removing act on the row selected that way. The cases cover the
 * conversion in both directions, the uniqueness of layer IDs, the link between selection and
 * buttons, and which cells may be edited in place.
 */
#include "CGUIButton.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIViewItem.h"
#include "ControlTestSupport.h"
#include "LayerConfigView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

LayerInfo_t Layer(Qo_UInt32 id, Qo_UInt32 format, Qo_UInt32 width = 320, Qo_UInt32 buffers = 2)
{
    LayerInfo_t layer;
    layer.uiLayerID = id;
    layer.uiWidth = width;
    // Always 16 more than the width, so the padded column can be told from the width: 320 gives
    // 336, and 640 gives 656.
    layer.uiLineWidth = width + 16;
    layer.uiHeight = 240;
    layer.uiColorFormat = format;
    layer.uiBufferCount = buffers;
    return layer;
}

// The layer table of an owner with its edit and remove buttons; rows are
// clicked through the event handler.
class LayerConfigViewTest : public ControlTest
{
protected:
    LayerConfigViewTest()
    {
        m_pView = new qev::LayerConfigView(Root(), 0.0f, 0.0f, 320.0f, 200.0f, 482);
        auto* pModel = new CGUITableModel();
        for (const char* name : {"ID", "Width", "Padded", "Height", "Format", "Buffers"})
            pModel->AddColumn(Qo_String(name));
        // The model has its six columns before the view gets it, and the view's own columns, added
        // next, refer to them by index.
        m_pView->SetLayerModel(pModel);
        for (Qo_UInt32 column = 0; column < 6; ++column)
            m_pView->AddColumn(column, 50.0f, 20.0f, CGUITableView::TRIGGER_CLICK, CGUITableView::TRIGGER_DOUBLE_CLICK);
        m_pEdit = new CGUIButton(Root(), 0.0f, 210.0f, 50.0f, 22.0f, Qo_String("e"), {}, 0);
        m_pRemove = new CGUIButton(Root(), 60.0f, 210.0f, 50.0f, 22.0f, Qo_String("r"), {}, 0);
        m_pView->SetButtons(m_pEdit, m_pRemove);
    }

    std::vector<std::string> Row(Qo_UInt32 row) const
    {
        std::vector<std::string> cells;
        CGUITableModel& model = *m_pView->GetModel();
        for (Qo_UInt32 column = 0; column < 6; ++column)
            cells.push_back(ToUtf8(model.GetItemAt(model.GetIndex(row, column))->GetValue().ToString()));
        return cells;
    }
    void ClickRow(Qo_UInt32 row, int iModifiers = 0)
    {
        // Refreshed first so that the cell rectangle belongs to the rows as they are now, after
        // any were added or removed.
        Refresh();
        // A view index takes the column first and then the row, the reverse of the model's
        // GetIndex(row, column).
        const CGUIRect cell = m_pView->GetCellRect(CGUIViewIndex(0, row));
        const int x = static_cast<int>(m_pView->GetBody()->GetCurrentAbsXPos() + (cell.x1 + cell.x2) / 2.0f);
        const int y = static_cast<int>(m_pView->GetBody()->GetCurrentAbsYPos() + (cell.y1 + cell.y2) / 2.0f);
        // Time passes between clicks, so that two clicks on one row are not taken for a double
        // click.
        m_Clock.Advance(2000);
        Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, iModifiers, x, y, false, false));
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, iModifiers, x, y, true, false));
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, iModifiers, x, y, false, false));
    }
    std::string Buttons() const
    {
        // The edit button's state comes first, then the remove button's.
        return std::string(m_pEdit->IsGrayedOut() ? "grayed" : "enabled") + " " +
               (m_pRemove->IsGrayedOut() ? "grayed" : "enabled");
    }

    qev::LayerConfigView* m_pView = nullptr;
    CGUIButton* m_pEdit = nullptr;
    CGUIButton* m_pRemove = nullptr;
};

TEST_F(LayerConfigViewTest, LayersBecomeRowsOfTextAndComeBackAsRecords)
{
    struct Case
    {
        Qo_UInt32 format;
        const char* formatText;
        Qo_UInt32 formatBack;
    };
    // The third format has no text of its own. Its cell stays empty and reads back as 0, so the
    // original code cannot be recovered from the table.
    const Case cases[] = {
        {0x2000000u, "RGB565", 0x2000000u},
        {0x4000000u, "ARGB8888", 0x4000000u},
        {0x1000002u, "", 0u},
    };
    // IDs count from 1 and rows from 0, so the layer just added is always in row id - 1.
    Qo_UInt32 id = 1;
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_pView->AddLayerConfig(Layer(id, c.format))) << c.formatText;
        EXPECT_EQ(Row(id - 1), (std::vector<std::string>{std::to_string(id), "320", "336", "240", c.formatText, "2"}));
        const LayerInfo_t back = m_pView->GetLayerConfig(id - 1);
        EXPECT_EQ(back.uiLayerID, id);
        EXPECT_EQ(back.uiWidth, 320u);
        EXPECT_EQ(back.uiLineWidth, 336u);
        EXPECT_EQ(back.uiHeight, 240u);
        EXPECT_EQ(back.uiColorFormat, c.formatBack) << c.formatText;
        EXPECT_EQ(back.uiBufferCount, 2u);
        // No column holds an alpha value, so 255 is not something read from the table.
        EXPECT_EQ(back.ubAlpha, 255);
        ++id;
    }
    // A format text that is not exactly one of the two reads back as 0.
    CGUITableModel& model = *m_pView->GetModel();
    // The leading space alone makes the text unknown, as nothing is trimmed before the comparison.
    model.SetValue(0, 4, CGUIValue(Qo_String(" RGB565"), CGUIValue::STRING));
    EXPECT_EQ(m_pView->GetLayerConfig(0).uiColorFormat, 0u);
}

TEST_F(LayerConfigViewTest, LayerIDsStayUnique)
{
    ASSERT_TRUE(m_pView->AddLayerConfig(Layer(1, 0x2000000u)));
    ASSERT_TRUE(m_pView->AddLayerConfig(Layer(2, 0x4000000u)));
    // Refused for its ID alone, although width and format differ from the row that already has ID
    // 2. The table keeps its two rows.
    EXPECT_FALSE(m_pView->AddLayerConfig(Layer(2, 0x2000000u, 800)));
    EXPECT_EQ(m_pView->GetModel()->GetRowCount(), 2u);
    // The second argument is the row left out of the search. ID 2 is in row 1, so it is found when
    // row 0 is skipped and not when row 1 is. This is what lets a row keep its own ID in an
    // update.
    EXPECT_TRUE(m_pView->IsLayerIDUsed(2, 0));
    EXPECT_FALSE(m_pView->IsLayerIDUsed(2, 1));

    ClickRow(1);
    ASSERT_EQ(m_pView->GetSelectedRow(), 1);
    // Its own ID again; the unknown format keeps the row's format cell.
    EXPECT_TRUE(m_pView->UpdateSelectedLayerConfig(Layer(2, 0x1000002u, 640, 3)));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"2", "640", "656", "240", "ARGB8888", "3"}));
    // ID 1 belongs to row 0, so the update is refused and the selected row keeps its ID.
    EXPECT_FALSE(m_pView->UpdateSelectedLayerConfig(Layer(1, 0x2000000u)));
    EXPECT_EQ(Row(1)[0], "2");
}

TEST_F(LayerConfigViewTest, TheButtonsAreGrayedOutWhileNoRowIsSelected)
{
    ASSERT_TRUE(m_pView->AddLayerConfig(Layer(1, 0x2000000u)));
    ASSERT_TRUE(m_pView->AddLayerConfig(Layer(2, 0x2000000u)));
    ClickRow(0);
    EXPECT_EQ(m_pView->GetSelectedRow(), 0);
    EXPECT_EQ(Buttons(), "enabled enabled");
    // The same click with modifier 2 takes the selection away again, which leaves -1 as the
    // selected row.
    ClickRow(0, 2);
    EXPECT_EQ(m_pView->GetSelectedRow(), -1);
    EXPECT_EQ(Buttons(), "grayed grayed");

    // Removed from the bottom up, so the other row keeps index 0. With the last row gone there is
    // no selection left, and both buttons must be grayed.
    ClickRow(1);
    m_pView->RemoveSelectedLayerConfig();
    ClickRow(0);
    m_pView->RemoveSelectedLayerConfig();
    EXPECT_EQ(m_pView->GetModel()->GetRowCount(), 0u);
    EXPECT_EQ(m_pView->GetSelectedRow(), -1);
    EXPECT_EQ(Buttons(), "grayed grayed");
}

TEST_F(LayerConfigViewTest, OnlyTheLayerIDIsEditedInPlace)
{
    ASSERT_TRUE(m_pView->AddLayerConfig(Layer(1, 0x2000000u)));
    // Column 1 is the width, so this edit is dropped and the row still shows 320. The next one
    // addresses column 0 of the same row and is stored.
    m_pView->ItemEdited(CGUIViewIndex(1, 0), CGUIValue(Qo_String("999"), CGUIValue::STRING));
    m_pView->ItemEdited(CGUIViewIndex(0, 0), CGUIValue(Qo_String("7"), CGUIValue::STRING));
    EXPECT_EQ(Row(0), (std::vector<std::string>{"7", "320", "336", "240", "RGB565", "2"}));
}

} // namespace
