/*
 * Tests how the docking manager writes the arrangement of its tool windows, reads it back and
 * rebuilds it. Windows are docked by simulated drops, or a block of records is composed as text
 * and fed to the manager; BuildDockLayout then turns the stored records into containers and panes.
 * The records list a tree from the top down, each container before its two panes. Results are
 * compared as short texts: V(H(371,761),_) is a side-by-side container whose left pane holds two
 * stacked windows and whose right pane is empty. The fixture can replace the application object to
 * imitate a new start, after which pointers to earlier windows are invalid.
 */
#include "CGUIException.h"
#include "CGUISplitContainer.h"
#include "ControlClassID.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterJSON.h"
#include "CGUIStreamWriterXML.h"
#include "Dialog.h"
#include "DialogManager.h"
#include "DockTreeText.h"
#include "DockableWindow.h"
#include "DockingManager.h"
#include "EditorFolderTest.h"
#include "HeadlessEditorTestSupport.h"
#include "MemoryStreamFiles.h"
#include "MyGUI.h"

#include "DockDropTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

// One layout record as the settings file holds it.
struct DockLayoutTestRecord
{
    // Type 0 is a container, 1 an empty pane and 2 a tool window.
    unsigned type;
    // Matters for containers: 1 puts the panes side by side (V in the tree text), 0 stacks them
    // (H).
    unsigned orientation;
    // The splitter position is kept as text, so that tests can also supply values such as "nan" or
    // "1e999".
    const char* position;
    // Names the tool window of a type 2 record; containers and empty panes leave it empty.
    const char* title;
};

// The docking block as the writer puts it into the settings file.
std::string DockLayoutBlock(const std::vector<std::string>& floating, const std::vector<DockLayoutTestRecord>& records)
{
    // Both counts come from the vectors and thus match the entries. Tests that need a wrong count
    // change the finished text.
    std::string text = "<DockingManager>\n<UndockedWindows>\n<Count>" + std::to_string(floating.size()) + "</Count>\n";
    for (const std::string& title : floating)
        text += "<Title>" + title + "</Title>\n";
    text += "</UndockedWindows>\n<DockedWindows>\n<ContainerCount>" + std::to_string(records.size()) +
            "</ContainerCount>\n";
    for (const DockLayoutTestRecord& record : records)
        text += "<Type>" + std::to_string(record.type) + "</Type>\n<Orientation>" +
                std::to_string(record.orientation) + "</Orientation>\n<Position>" + record.position +
                "</Position>\n<Title>" + record.title + "</Title>\n";
    return text + "</DockedWindows>\n</DockingManager>\n";
}

std::string DockLayoutFloat(float fValue)
{
    char text[32];
    // Six decimals, as the writer produces them: 157 + 2.5 becomes "159.500000". The comparison
    // with the written block is made on text, so the format must agree exactly.
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(fValue));
    return text;
}

// The editor's application object over the window-less start-up, with its
// seven tool windows floating in the docking manager.
class DockLayoutTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        // The headless editor has to exist before Restart creates the application object on top of
        // it.
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        Restart();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, the application object first, as it runs on
        // the headless editor.
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    // A new application object, as at the next start of the editor.
    void Restart()
    {
        // The old object is destroyed before the new one is built. Assigning directly would
        // construct the second while the first still exists.
        m_pGui.reset();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        // Brings the sizes and positions up to date, since the tests compute their drop points
        // from them.
        m_pGui->UpdateGeometryRecursive();
        // Drops what the start itself logged, so that a test sees only the lines it causes.
        m_Log.lines.clear();
    }

    qev::DockingManager* Manager() { return m_pGui->GetDockingManager(); }
    qev::DockableWindow* ToolWindow(ObjectHandle_t dialogID)
    {
        // Null for an unknown dialog ID, and also for a dialog whose main object is no dockable
        // window.
        qev::Dialog* pDialog = m_pGui->GetDialogManager()->GetDialog(dialogID);
        return pDialog != nullptr ? dynamic_cast<qev::DockableWindow*>(pDialog->GetMainObject()) : nullptr;
    }

    // A drop at the point relative to the centre of the target under it
    // (cx + dx, cy + dy), as the end of a dock drag does it.
    bool DropBeside(ObjectHandle_t dialogID, float fX, float fY)
    {
        return DockToolWindowAtPoint(*m_pGui, m_pEditor->Gfx(), ToolWindow(dialogID), fX, fY);
    }
    float CentreX() { return Manager()->GetAbsXPos() + Manager()->GetWidth() / 2.0f; }
    float CentreY() { return Manager()->GetAbsYPos() + Manager()->GetHeight() / 2.0f; }

    std::string Written()
    {
        COutputFile output;
        CGUIStreamWriterXML writer;
        // The writer is not passed to WriteToStream. It must stay alive with its output file set
        // while the manager writes.
        writer.SetStreamingFile(output.Get());
        Manager()->WriteToStream(false);
        return output.Text();
    }
    void Read(const std::string& text)
    {
        CInputFile input(text);
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(input.Get());
        // This only hands the records to the manager, and a refused block leaves by an exception.
        // BuildDockLayout has to follow before the windows move.
        Manager()->ReadFromStream();
    }

    std::string Tree(const CGUIObject* pObject) { return DockTreeText(*Manager(), pObject); }
    std::string Docked()
    {
        const CGUISplitContainer* pRoot = Manager()->GetRootContainer();
        // The text is empty without a root container, which is also the case when a single window
        // fills the whole area.
        return pRoot != nullptr ? Tree(pRoot) : "";
    }

    // The stored layout as "type:orientation:ID" items.
    std::string Stored()
    {
        // The tests look at this after Written or Read. Containers and empty panes show the ID 0.
        std::string text;
        for (const qev::DockLayoutRecord_t& record : Manager()->GetStoredLayout())
            text += (text.empty() ? "" : " ") + std::to_string(record.iType) + ":" +
                    std::to_string(record.iOrientation) + ":" + std::to_string(record.objectID);
        return text;
    }

    bool Logged(const std::string& line) const
    {
        // Compares whole entries, so the expected text must include the closing line break.
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), line) != m_Log.lines.end();
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

// The order is the one in which the writer lists them and matters, as whole blocks are compared.
// In the trees below Dialogs is 371, Workspace 345, Controls 2, Hierarchy 750 and Console 868.
const std::vector<std::string> ALL_TOOL_WINDOWS = {"Dialogs",   "Workspace", "Attribute", "Controls",
                                                   "Hierarchy", "Console",   "Animations"};

TEST_F(DockLayoutTest, NothingDockedListsEveryToolWindowAsUndocked)
{
    EXPECT_EQ(Written(), DockLayoutBlock(ALL_TOOL_WINDOWS, {}));
    // A lone window that fills the area has no container above it: it
    // counts as floating and comes back at its own settings block.
    ASSERT_TRUE(DropBeside(371, CentreX(), CentreY()));
    // The window itself counts as docked, although the written block lists it among the undocked
    // ones.
    EXPECT_TRUE(ToolWindow(371)->IsDocked());
    EXPECT_EQ(Written(), DockLayoutBlock(ALL_TOOL_WINDOWS, {}));
    EXPECT_EQ(Stored(), "");
}

TEST_F(DockLayoutTest, TwoWindowsSideBySideWriteTheContainerAndBothWindows)
{
    // The first drop, in the centre of the empty area, fills it. The second lands 32 right of the
    // centre of that window and therefore docks beside it on the right.
    ASSERT_TRUE(DropBeside(371, CentreX(), CentreY()));
    ASSERT_TRUE(DropBeside(345, CentreX() + 32, CentreY()));
    ASSERT_EQ(Docked(), "V(371,345)");
    // The splitter stands in the middle where both windows have their
    // minimum widths; where the area is too narrow, they share it in the
    // ratio of those.
    const float fRoom = Manager()->GetWidth() - 5.0f;
    const float fCentre = Manager()->GetWidth() / 2.0f;
    const float fFirst = ToolWindow(371)->GetMinWidth();
    const float fSecond = ToolWindow(345)->GetMinWidth();
    // The splitter is 5 wide and its position is its middle, hence the 2.5. In an area 320 wide,
    // minimum widths of 100 and 150 need 255, so it stands at 160. Minimum widths of 240 and 120
    // do not fit into 315: the first gets floor(315 * 240 / 360) = 210 and the splitter stands at
    // 212.5.
    const std::string p = DockLayoutFloat(fRoom >= fFirst + fSecond + 5.0f
                                              ? fCentre
                                              : std::floor(fRoom * fFirst / (fFirst + fSecond)) + 2.5f);
    // The five windows left over are listed as floating. The records start with the container,
    // followed by its windows from left to right.
    EXPECT_EQ(Written(), DockLayoutBlock({"Attribute", "Controls", "Hierarchy", "Console", "Animations"},
                                         {{0, 1, p.c_str(), ""}, {2, 0, "0.000000", "Dialogs"},
                                          {2, 0, "0.000000", "Workspace"}}));
    EXPECT_EQ(Stored(), "0:1:0 2:0:371 2:0:345");
}

TEST_F(DockLayoutTest, ADumpOfWhatRunsShowsTheDockedWindowsInTheirPanes)
{
    ASSERT_TRUE(DropBeside(371, CentreX(), CentreY()));
    ASSERT_TRUE(DropBeside(345, CentreX() + 32, CentreY()));
    ASSERT_EQ(Docked(), "V(371,345)");
    // A remote client follows a window's place, relative to its pane, up
    // through the panes and the container to the manager.
    std::string dump;
    {
        // The windows' whole trees.
        COutputFile output(1u << 23);
        CGUIStreamWriterJSON writer;
        // The run-time export and the argument true below ask for the live object tree. Written
        // uses neither and gets the settings block.
        writer.SetRunTimeExport(true);
        writer.SetStreamingFile(output.Get());
        Manager()->WriteToStream(true);
        dump = output.Text();
    }
    EXPECT_EQ(dump.find("DockedWindows"), std::string::npos) << dump.substr(0, 400);
    // Each search starts at the previous match, which proves the nesting order and not just that
    // the texts occur. The comma keeps 371 from matching a longer number.
    const size_t container = dump.find("\"ControlClassID\": " + std::to_string(GUI_SPLITCONTAINER) + ",");
    ASSERT_NE(container, std::string::npos);
    // Inside the container, the first pane's window before the second's.
    const size_t first = dump.find("\"ObjectID\": 371,", container);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(dump.find("\"ObjectID\": 345,", first), std::string::npos);
    // The design of the user settings is written as before.
    EXPECT_NE(Written().find("DockedWindows"), std::string::npos);
    // Neither kind of writing may change the arrangement itself.
    EXPECT_EQ(Docked(), "V(371,345)");
}

TEST_F(DockLayoutTest, TheLayoutComesBackAtTheNextStart)
{
    // The left guide of the empty area leaves an empty pane on the right;
    // a window below the first one nests a stacked container.
    ASSERT_TRUE(DropBeside(371, CentreX() - 32, CentreY()));
    // The first window now takes only the left pane, so the next drop is aimed at the centre of
    // that pane and not of the whole area.
    const float fLeftCentreX = Manager()->GetAbsXPos() + Manager()->GetRootContainer()->GetFirstPane()->GetWidth() / 2;
    ASSERT_TRUE(DropBeside(761, fLeftCentreX, CentreY() + 32));
    ASSERT_EQ(Docked(), "V(H(371,761),_)");
    const std::string written = Written();
    // Reading from the left: the outer container, the stacked container in its first pane, that
    // one's two windows, and last the placeholder for the empty right pane.
    EXPECT_EQ(Stored(), "0:1:0 0:0:0 2:0:371 2:0:761 1:0:0");

    Restart();
    // The new application object starts with nothing docked, so whatever appears below must come
    // from the text.
    EXPECT_EQ(Docked(), "");
    Read(written);
    Manager()->BuildDockLayout();
    EXPECT_EQ(Docked(), "V(H(371,761),_)");
    for (ObjectHandle_t dialogID : {371, 761})
    {
        EXPECT_TRUE(ToolWindow(dialogID)->IsDocked()) << dialogID;
        EXPECT_EQ(ToolWindow(dialogID)->GetFlags(), qev::DockableWindow::DOCKED_FLAGS) << dialogID;
    }
    // A window that no record names stays a direct child of the manager.
    EXPECT_EQ(ToolWindow(345)->GetParent(), Manager());
    EXPECT_FALSE(ToolWindow(345)->IsDocked());
    // The same records, splitter positions included, and the rebuilt
    // leaves are targets again.
    EXPECT_EQ(Written(), written);
    // Three leaves make three targets: the two windows and the empty pane.
    EXPECT_EQ(Manager()->GetDockTargets().GetCount(), 3u);
    // A point 5 inside the top left corner lies in the first window.
    EXPECT_EQ(Manager()->FindDockTarget(Manager()->GetAbsXPos() + 5, Manager()->GetAbsYPos() + 5), ToolWindow(371));
}

// A record that yields no window still uses up its place in the tree. If it were skipped, the
// records after it would slide into the wrong panes.
TEST_F(DockLayoutTest, ARecordWithoutItsWindowLeavesAnEmptyPaneInItsPlace)
{
    struct Case
    {
        const char* name;
        std::vector<DockLayoutTestRecord> records;
        const char* docked;
    };
    // In the first case the unknown title takes the left pane, so the stacked container still goes
    // to the right. When a window is named twice, the first record gets it and the second leaves
    // an empty pane. With too few records the last pane is missing from the tree text.
    const Case cases[] = {
        {"a title that names no tool window",
         {{0, 1, "100", ""}, {2, 0, "0", "Nowhere"}, {0, 0, "50", ""}, {2, 0, "0", "Dialogs"}, {2, 0, "0", "Controls"}},
         "V(_,H(371,2))"},
        {"a record of no known type",
         {{0, 1, "100", ""}, {7, 0, "0", ""}, {0, 0, "50", ""}, {2, 0, "0", "Dialogs"}, {2, 0, "0", "Controls"}},
         "V(_,H(371,2))"},
        {"a window named twice",
         {{0, 1, "100", ""}, {2, 0, "0", "Dialogs"}, {0, 0, "50", ""}, {2, 0, "0", "Controls"}, {2, 0, "0", "Dialogs"}},
         "V(371,H(2,_))"},
        {"a placeholder", {{0, 0, "60", ""}, {1, 0, "0", ""}, {2, 0, "0", "Hierarchy"}}, "H(_,750)"},
        {"too few records for the tree", {{0, 1, "100", ""}, {2, 0, "0", "Console"}}, "V(868)"},
    };
    for (const Case& c : cases)
    {
        // Each case starts with floating windows and an empty log, without which neither the tree
        // nor the log check would belong to this case alone.
        Restart();
        Read(DockLayoutBlock({}, c.records));
        Manager()->BuildDockLayout();
        EXPECT_EQ(Docked(), c.docked) << c.name;
        // Nothing of it is reported.
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{}) << c.name;
    }
}

TEST_F(DockLayoutTest, RecordsAfterACompleteTreeStayInTheDockingArea)
{
    // The container and the two records after it complete the tree. Three records are left over: a
    // window, another container and a window.
    Read(DockLayoutBlock({}, {{0, 1, "100", ""},
                              {2, 0, "0", "Dialogs"},
                              {2, 0, "0", "Controls"},
                              {2, 0, "0", "Hierarchy"},
                              {0, 0, "10", ""},
                              {2, 0, "0", "Console"}}));
    Manager()->BuildDockLayout();
    EXPECT_EQ(Docked(), "V(371,2)");
    // The first leftover window hangs directly on the manager; the other has one parent between
    // itself and the manager.
    EXPECT_EQ(ToolWindow(750)->GetParent(), Manager());
    EXPECT_EQ(ToolWindow(868)->GetParent()->GetParent(), Manager());
}

TEST_F(DockLayoutTest, TheContainerClampsAStoredSplitterPosition)
{
    struct Case
    {
        const char* name;
        const char* position;
        float expected; // from the rebuilt container's width
    };
    // Two windows of minimum width 60: the splitter keeps 60 free on
    // either side of it.
    const auto build = [this](const char* pPosition) {
        // Set on each build, because Restart creates new windows that do not keep the minimum
        // widths.
        ToolWindow(345)->SetMinWidth(60.0f);
        ToolWindow(868)->SetMinWidth(60.0f);
        Read(DockLayoutBlock({}, {{0, 1, pPosition, ""}, {2, 0, "0", "Workspace"}, {2, 0, "0", "Console"}}));
        Manager()->BuildDockLayout();
    };
    // This first build only serves to learn the container's width, from which the limits follow.
    build("0");
    ASSERT_NE(Manager()->GetRootContainer(), nullptr);
    const float fWidth = Manager()->GetRootContainer()->GetWidth();
    // The minimum width of 60 plus half of the splitter's 5. A container 320 wide would allow
    // positions from 62.5 to 257.5.
    const float fLow = 62.5f;
    const float fHigh = fWidth - 62.5f;
    // With more than 1 between the limits their middle lies above 63, so rounding it down still
    // gives a position inside the range.
    ASSERT_LT(fLow + 1.0f, fHigh) << "the area holds both windows";
    // A whole number survives the way through the text exactly, so the positions can be compared
    // without a tolerance. For a width of 320 it is 160.
    const float fInside = std::floor((fLow + fHigh) / 2.0f);
    const std::string inside = std::to_string(static_cast<int>(fInside));
    const Case cases[] = {
        {"beyond the right edge", "5000", fHigh},
        {"before the left edge", "-40", fLow},
        {"inside", inside.c_str(), fInside},
    };
    for (const Case& c : cases)
    {
        Restart();
        build(c.position);
        ASSERT_NE(Manager()->GetRootContainer(), nullptr) << c.name;
        EXPECT_EQ(Manager()->GetRootContainer()->GetSplitterPosition(), c.expected) << c.name;
        EXPECT_EQ(Manager()->GetRootContainer()->GetSplitterSize(), 5.0f) << c.name;
    }
}

TEST_F(DockLayoutTest, AMalformedBlockIsRefusedAndTheStoredLayoutStays)
{
    const std::string good = DockLayoutBlock(
        {"Console"}, {{0, 1, "100", ""}, {2, 0, "0", "Dialogs"}, {2, 0, "0", "Controls"}});
    struct Case
    {
        const char* name;
        std::string text;
        const char* logged; // "" for the reader's own failure
    };
    std::string tooMany = DockLayoutBlock({}, {});
    // The 17 characters replaced are the opening tag and its 0. The new count is one above the
    // limit of 256.
    tooMany.replace(tooMany.find("<ContainerCount>0"), 17, "<ContainerCount>257");
    std::string tooManyTitles = DockLayoutBlock({}, {});
    // The largest 32-bit unsigned number: a reader that reserved room or looped by it before
    // checking would be in trouble.
    tooManyTitles.replace(tooManyTitles.find("<Count>0"), 8, "<Count>4294967295");
    std::string titlesMissing = DockLayoutBlock({"Console"}, {});
    // The count promises three titles where one follows, so the reader meets the closing tag
    // instead of the second title.
    titlesMissing.replace(titlesMissing.find("<Count>1"), 8, "<Count>3");
    std::string wrongClosing = good;
    wrongClosing.replace(wrongClosing.find("</DockedWindows>"), 16, "</Docked>");
    // The last two cases fail at different points. "1e999" is too large for a float and is refused
    // by the manager with a logged line, while "nan" already fails in the reader, so no line is
    // expected.
    const Case cases[] = {
        {"cut inside the records", good.substr(0, good.find("Controls")), ""},
        {"another block", "<Docking>\n" + good.substr(good.find('\n') + 1), ""},
        {"a wrong closing tag", wrongClosing, ""},
        {"more titles than the block holds", titlesMissing, ""},
        {"more records than allowed", tooMany,
         "ERROR: DockingManager::ReadFromStream: \"ContainerCount\" 257 is more than 256.\n"},
        {"more floating windows than allowed", tooManyTitles,
         "ERROR: DockingManager::ReadFromStream: \"Count\" 4294967295 is more than 256.\n"},
        {"an infinite splitter position", DockLayoutBlock({}, {{0, 1, "1e999", ""}}),
         "ERROR: DockingManager::ReadFromStream: The splitter position of record 0 is no number.\n"},
        {"no number as splitter position", DockLayoutBlock({}, {{0, 1, "nan", ""}}), ""},
    };
    for (const Case& c : cases)
    {
        // The good layout is read again before each case, so that what must survive is known and
        // not left over from the previous one.
        Read(good);
        ASSERT_EQ(Stored(), "0:1:0 2:0:371 2:0:2") << c.name;
        // Cleared after the good read, so a line found below was logged by the malformed one.
        m_Log.lines.clear();
        EXPECT_THROW(Read(c.text), CGUIException) << c.name;
        // A block is taken whole or not at all. Even the one cut off inside its records, which
        // begins with valid ones, must not replace part of the stored layout.
        EXPECT_EQ(Stored(), "0:1:0 2:0:371 2:0:2") << c.name;
        if (c.logged[0] != '\0')
        {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
    }
}

TEST_F(DockLayoutTest, ClosingADockedToolWindowUndocksAndHidesIt)
{
    ASSERT_TRUE(DropBeside(371, CentreX(), CentreY()));
    ASSERT_TRUE(DropBeside(345, CentreX() + 32, CentreY()));
    // The workspace window floats wider than its bar needs.
    qev::DockableWindow* pWindow = ToolWindow(345);
    // Closing does more than hide: the window leaves its pane, returns to the manager and takes
    // its floating size again.
    pWindow->Close();
    EXPECT_FALSE(pWindow->IsDocked());
    EXPECT_TRUE(pWindow->IsInvisible());
    EXPECT_EQ(pWindow->GetParent(), Manager());
    // Its floating width, or its minimum width where that is more.
    EXPECT_EQ(pWindow->GetWidth(), std::max(pWindow->GetFloatingWidth(), pWindow->GetMinWidth()));
    EXPECT_EQ(pWindow->GetHeight(), pWindow->GetFloatingHeight());
    // With one of its two windows gone the container is dissolved, and the window that remains
    // fills the whole width.
    EXPECT_EQ(Docked(), "");
    EXPECT_EQ(ToolWindow(371)->GetWidth(), Manager()->GetWidth());
}

} // namespace
