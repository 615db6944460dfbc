#include "CGUICheckBox.h"
#include "CGUIGeometryObject.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "CPSDImporter.h"
#include "EditorWindowTest.h"
#include "ProcessPSDFileDialog.h"
#include "PsdFileBuilder.h"
#include "QEVTableView.h"
#include "ShowProcessPSDFileDialogCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace process_psd_file_dialog_test
{

constexpr Qo_Int32 PROCESS_WINDOW = 539;

// The processing window as the PSD import shows it, for a document of the
// named top-level groups (none: a document without layers), with texts
// "T<n>" of a numbered language file. Clicks go through the event handler.
class ProcessPSDFileDialogTest : public EditorWindowTest
{
protected:
    void TearDown() override
    {
        CPSDImporter::DeleteInstance();
        EditorWindowTest::TearDown();
    }

    void ShowFor(const std::vector<std::string>& groups)
    {
        PsdFileDocument_t document;
        for (const std::string& name : groups)
        {
            document.layers.push_back(PsdEndOfGroup());
            document.layers.push_back(PsdGroupLayer(name, 1));
        }
        const PsdBytes_t bytes = BuildPsdFile(document);
        std::ofstream(m_Dir / "design.psd", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(CPSDImporter::GetInstance()->ReadPSD(PathOf("design.psd")));
        Driver().Execute(new qev::ShowProcessPSDFileDialogCmd(PathOf("design.psd")));
        ASSERT_TRUE(Driver().IsOpen(PROCESS_WINDOW));
    }

    template <typename T>
    T* Control(ObjectHandle_t id)
    {
        return Driver().Control<T>(PROCESS_WINDOW, id);
    }
    void Click(ObjectHandle_t id) { Driver().Click(PROCESS_WINDOW, id); }
    bool Grayed(ObjectHandle_t id) { return Control<CGUIObject>(id)->IsGrayedOut(); }
    bool Checked(ObjectHandle_t id) { return Control<CGUICheckBox>(id)->IsSelected(); }
    qev::QEVTableView& Table() { return *Control<qev::QEVTableView>(547); }
    // Column 0 of each row: "x" checked, "-" not.
    std::string Rows()
    {
        std::string rows;
        CGUITableModel& model = *Table().GetModel();
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
            rows += model.GetItemAt(model.GetIndex(row, 0))->GetValue().ToBool() ? "x" : "-";
        return rows;
    }
    std::string Rect(const CGUIObject& object)
    {
        return std::to_string(static_cast<int>(object.GetXPos())) + " " +
               std::to_string(static_cast<int>(object.GetYPos())) + " " +
               std::to_string(static_cast<int>(object.GetWidth())) + " " +
               std::to_string(static_cast<int>(object.GetHeight()));
    }
};

TEST_F(ProcessPSDFileDialogTest, TheWindowHoldsTheTableItsButtonsAndTheOptions)
{
    ShowFor({"Main", "Menu"});
    // The table is one of the editor's table views.
    ASSERT_NE(Control<qev::QEVTableView>(547), nullptr);
    CGUICompositeObject& client = *Table().GetParent();
    const int w = static_cast<int>(client.GetWidth());
    const int h = static_cast<int>(client.GetHeight());
    EXPECT_EQ(Label(Control<CGUIObject>(534)), "T459");
    EXPECT_EQ(Rect(*Control<CGUIObject>(534)), "10 10 95 22");
    EXPECT_TRUE(Grayed(535));
    EXPECT_EQ(Rect(Table()), "10 40 " + std::to_string(w - 360) + " " + std::to_string(h - 110));
    EXPECT_EQ(Table().GetHeaderFont(), 5);
    EXPECT_EQ(Table().GetModel(), dynamic_cast<qev::ProcessPSDFileDialog*>(
                                      Driver().Windows().GetDialog(PROCESS_WINDOW))->GetTableModel());
    // The table's background lies right behind it.
    auto* pBackground = dynamic_cast<CGUIGeometryObject*>(client.GetChild(client.GetChildIndex(&Table()) - 1));
    ASSERT_NE(pBackground, nullptr);
    EXPECT_EQ(Rect(*pBackground), Rect(Table()));
    EXPECT_EQ(pBackground->GetFillColor(), 0xFF434343u);

    const int tableWidth = w - 360;
    const int below = 40 + h - 110 + 10;
    EXPECT_EQ(Rect(*Control<CGUIObject>(548)),
              std::to_string(10 + tableWidth / 2 - 105) + " " + std::to_string(below) + " 95 22");
    EXPECT_EQ(Rect(*Control<CGUIObject>(549)),
              std::to_string(10 + tableWidth / 2 + 10) + " " + std::to_string(below) + " 95 22");
    EXPECT_EQ(Label(Control<CGUIObject>(548)), "T485");
    EXPECT_EQ(Label(Control<CGUIObject>(549)), "T486");

    // The options top down, with their labels and first states.
    struct Option
    {
        ObjectHandle_t id;
        const char* label;
        bool bChecked;
    };
    const Option options[] = {{540, "T476", true}, {541, "T477", true},  {542, "T478", true}, {546, "T482", false},
                              {545, "T481", true}, {544, "T480", true}, {543, "T479", true}};
    int y = 40;
    for (const Option& option : options)
    {
        auto* pBox = Control<CGUICheckBox>(option.id);
        ASSERT_NE(pBox, nullptr) << option.id;
        EXPECT_EQ(static_cast<int>(pBox->GetXPos()), w - 340) << option.id;
        EXPECT_EQ(static_cast<int>(pBox->GetYPos()), y) << option.id;
        EXPECT_EQ(ToUtf8(pBox->GetLabel()->GetText()), option.label) << option.id;
        EXPECT_EQ(pBox->IsSelected(), option.bChecked) << option.id;
        y += 30;
    }

    ObjectHandle_t cancelID = 0;
    EXPECT_EQ(TabOrderAround(&Table(), cancelID),
              (std::vector<ObjectHandle_t>{541, 542, 543, 544, 545, 546, 550, 551}));
    EXPECT_EQ(cancelID, 551);
}

// Import dialogs off grays out the table and the options that only matter
// for dialogs, and the select buttons do nothing; import images off grays
// out overwrite images; both off gray out OK. On again undoes it.
TEST_F(ProcessPSDFileDialogTest, TheOptionsGrayOutWhatTheyRuleOut)
{
    ShowFor({"Main", "Menu", "Extra"});
    const ObjectHandle_t dialogParts[] = {546, 545, 544, 543};
    EXPECT_FALSE(Table().IsGrayedOut());

    Click(542);
    ASSERT_FALSE(Checked(542));
    EXPECT_TRUE(Table().IsGrayedOut());
    EXPECT_TRUE(Table().GetBody()->IsGrayedOut()) << "with everything in it";
    for (ObjectHandle_t id : dialogParts)
        EXPECT_TRUE(Grayed(id)) << id;
    EXPECT_FALSE(Grayed(541));
    EXPECT_FALSE(Grayed(550));
    Click(549);
    EXPECT_EQ(Rows(), "xxx") << "select none does nothing on a grayed-out table";

    Click(540);
    ASSERT_FALSE(Checked(540));
    EXPECT_TRUE(Grayed(541));
    EXPECT_TRUE(Grayed(550));

    Click(542);
    EXPECT_FALSE(Table().IsGrayedOut());
    EXPECT_FALSE(Table().GetBody()->IsGrayedOut());
    for (ObjectHandle_t id : dialogParts)
        EXPECT_FALSE(Grayed(id)) << id;
    EXPECT_FALSE(Grayed(550));
    EXPECT_TRUE(Grayed(541));
    Click(540);
    EXPECT_FALSE(Grayed(541));
    EXPECT_FALSE(Grayed(550));
    // Overwrite dialogs is watched as well, and changes nothing of this.
    Click(546);
    EXPECT_TRUE(Checked(546));
    EXPECT_FALSE(Grayed(550));
}

// A name with letters beyond ASCII ("Caf\xE9", "Men\xFC") is listed as it
// reads, not as a box for a broken character.
TEST_F(ProcessPSDFileDialogTest, TheTableListsTheLayerNamesAsTheyRead)
{
    ShowFor({"Caf\xE9", "Men\xFC"});
    CGUITableModel& model = *Table().GetModel();
    ASSERT_EQ(model.GetRowCount(), 2u);
    std::vector<std::u16string> names;
    for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
    {
        const Qo_String name = model.GetItemAt(model.GetIndex(row, 1))->GetValue().ToString();
        names.emplace_back(name.GetBuffer(), name.GetLength());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Caf\u00E9", u"Men\u00FC"}));
}

TEST_F(ProcessPSDFileDialogTest, SelectAllAndSelectNoneSetEveryRow)
{
    ShowFor({"Main", "Menu", "Extra"});
    Click(549);
    EXPECT_EQ(Rows(), "---");
    Table().GetModel()->SetValue(1, 0, CGUIValue(true));
    Click(548);
    EXPECT_EQ(Rows(), "xxx");

    Driver().Click(PROCESS_WINDOW, 551);
    ShowFor({});
    EXPECT_EQ(Table().GetModel()->GetRowCount(), 0u);
    Click(548);
    Click(549);
    EXPECT_EQ(Rows(), "");
    EXPECT_TRUE(Driver().IsOpen(PROCESS_WINDOW));
}

// Cancel hides the window and the importer drops the document; shown again
// with import dialogs off, the table starts grayed out.
TEST_F(ProcessPSDFileDialogTest, CancelHidesTheWindowAndResetsTheImporter)
{
    ShowFor({"Main"});
    Click(542);
    Click(551);
    EXPECT_FALSE(Driver().IsOpen(PROCESS_WINDOW));
    EXPECT_TRUE(CPSDImporter::GetInstance()->GetLayers().empty());
    EXPECT_EQ(CPSDImporter::GetInstance()->GetRootLayer(), nullptr);

    ShowFor({"Main"});
    EXPECT_FALSE(Checked(542)) << "the window keeps its options";
    EXPECT_TRUE(Table().IsGrayedOut());
    Driver().Key(PROCESS_WINDOW, GK_ESCAPE);
    EXPECT_FALSE(Driver().IsOpen(PROCESS_WINDOW));
    EXPECT_TRUE(CPSDImporter::GetInstance()->GetLayers().empty());
}

} // namespace process_psd_file_dialog_test
