/*
 * Checks the factory header and source that the generator writes into a player's source folders,
 * comparing them with the editor's shipped templates. The expected header is the template with
 * table definitions inserted, so the tests need no copy of the template's text. The tables come
 * from class IDs that TrackingFactory records while tracking is on. Those records are static,
 * shared by the generator and the factory a test makes itself, so the fixture clears them after
 * each test. The message boxes shown tell success from failure.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUILayouterAnchor.h"
#include "CGUIQuitCmd.h"
#include "EditorPaths.h"
#include "QEVCustomStandardFactoryGenerator.h"
#include "QEVDialogManager.h"
#include "TrackingFactory.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

const char* const FACTORY_HEADER = "player/Include/CustomExtension/CustomStandardFactory.h";
const char* const FACTORY_SOURCE = "player/Source/CustomExtension/CustomStandardFactory.cpp";
const char* const FACTORY_BEGIN_MARKER = "/*<*STRIPPED_RESOURCES_DEFINES_BLK_BEGIN*/";
const char* const FACTORY_COPY_FAILED =
    "ERROR: GenerateCustomStandardFactory: Could not copy CustomStandardFactory.h / .cpp to Ravelrun include / src "
    "folder.\n";

std::string ReadFactoryBytes(const std::string& path)
{
    // Binary mode keeps the line ends as they are on disk, so a comparison sees them unchanged. A
    // file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The editor's template of that name, as it ships.
std::string ShippedFactoryTemplate(const char* name)
{
    return ReadFactoryBytes(ToUtf8(EditorPaths::GetResourcesDirectory()) + "CustomTemplates/" + name);
}

// The header as the shipped template with the definitions behind its one
// begin marker.
std::string FactoryHeaderWith(const std::string& definitions)
{
    std::string header = ShippedFactoryTemplate("TemplateCustomStandardFactory.h.tpl");
    // The position found is the start of the marker, so its length is added to insert behind it: a
    // marker of 42 characters found at 100 puts the definitions at 142.
    const size_t at = header.find(FACTORY_BEGIN_MARKER);
    EXPECT_NE(at, std::string::npos);
    return header.insert(at + std::string(FACTORY_BEGIN_MARKER).size(), definitions);
}

// A project with numbered texts whose "SimulatorSourcePath" is the folder
// "player" with the player's two extension folders.
class QEVCustomStandardFactoryGeneratorTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, since the steps after it use the workspace and the test's
        // folder. The numbered texts let the tests name a box by IDs such as "T825" instead of its
        // wording. The log is cleared last, so that lines from the setup do not stay in it.
        OpenEditorTest::SetUp();
        LoadNumberedTexts();
        Workspace().GetSettings()->SetSimulatorSourcePath(TextOf("player"));
        MakeFolder("player/Include/CustomExtension");
        MakeFolder("player/Source/CustomExtension");
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        ForgetEditing();
        // The recorded IDs are static and outlive the fixture; left in place, they could reach the
        // tables of a later test.
        TrackingFactory::ClearRecordedIDs();
        OpenEditorTest::TearDown();
    }

    qev::QEVDialogManager& Dialogs() { return *Workspace().GetDialogManager(); }
    CGUICompositeObject* NewDialog(const char* name)
    {
        // The dialog is fetched again by its name. The result is null when there is none or when
        // it is no composite, which the callers assert before adding children.
        Dialogs().CreateDialog(200.0f, 100.0f, Qo_String(name), 0);
        return dynamic_cast<CGUICompositeObject*>(Dialogs().GetDialog(Qo_String(name)));
    }
    // Dialog A: an image and a button that quits; dialog B: another image
    // and a geometry object with an anchor layouter.
    void MakeTwoDialogs()
    {
        CGUICompositeObject* pA = NewDialog("A");
        ASSERT_NE(pA, nullptr);
        new CGUIImage(pA, 0.0f, 0.0f, 10.0f, 10.0f, 0, false, 0);
        new CGUIButton(pA, 0.0f, 20.0f, 50.0f, 20.0f, Qo_String("quit"),
                       NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()), 0);
        CGUICompositeObject* pB = NewDialog("B");
        ASSERT_NE(pB, nullptr);
        new CGUIImage(pB, 0.0f, 0.0f, 10.0f, 10.0f, 0, false, 0);
        auto* pShape = new CGUIGeometryObject(pB, 0.0f, 0.0f, 10.0f, 10.0f, 0xFF00FF00u, 0, 1.0f, true, 0);
        pShape->SetLayouter(new CGUILayouterAnchor());
        // The children were attached through their constructors and not through the dialog
        // manager, so the manager is told to bring its memory files up to date before a test
        // generates from them.
        Dialogs().ForceUpdateDialogsToMemFile();
    }

    std::vector<std::string> Generate()
    {
        qev::QEVCustomStandardFactoryGenerator generator;
        generator.GenerateCustomStandardFactory();
        // Tracking must be off again once the generator returns, or objects created later would be
        // recorded as well.
        EXPECT_FALSE(TrackingFactory::IsTracking());
        return Boxes();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Dir / name); }
};

// The tables of the two dialogs: every class first, each once, the one
// asked for first last.
const char* const FACTORY_TWO_DIALOG_TABLES = "\n#define STRIPPED_CONTROL_TABLE "
                                      "\\\n ENTRY(GUI_GEOMETRYOBJECT, CGUIGeometryObject)"
                                      "\\\n ENTRY(GUI_BUTTON, CGUIButton)"
                                      "\\\n ENTRY(GUI_IMAGE, CGUIImage)"
                                      "\\\n ENTRY(GUI_COMPOSITEOBJECT, CGUICompositeObject)\n"
                                      "\n#define STRIPPED_COMMAND_TABLE \\\n ENTRY(CMD_QUIT, CGUIQuitCmd)\n"
                                      "\n#define STRIPPED_BEHAVIOUR_TABLE \n"
                                      "\n#define STRIPPED_LAYOUTER_TABLE \\\n ENTRY(LAYOUTER_ANCHOR, CGUILayouterAnchor)\n"
                                      "\n#define STRIPPED_TEXTTYPE_TABLE \\\n ENTRY(TT_STANDARD_TEXT, CGUIText)\n";

TEST_F(QEVCustomStandardFactoryGeneratorTest, TheHeaderListsTheClassesOfTheDialogsAndTheSourceIsTheTemplate)
{
    // The controls are first asked for in the order composite, image, button and, from dialog B,
    // geometry object. The expected table holds them in reverse. The composite and the image of
    // dialog B are repeats: they add no second entry and do not move the first one.
    MakeTwoDialogs();
    EXPECT_EQ(Generate(), std::vector<std::string>{Box("T825", "T730")});
    const std::string header = ReadFile(FACTORY_HEADER);
    EXPECT_EQ(header, FactoryHeaderWith(FACTORY_TWO_DIALOG_TABLES));
    EXPECT_EQ(ReadFile(FACTORY_SOURCE), ShippedFactoryTemplate("TemplateCustomStandardFactory.cpp.tpl"));

    // Copied afresh from the template each time: the same files again.
    EXPECT_EQ(Generate(), std::vector<std::string>{Box("T825", "T730")});
    // A generator that inserted into the header already there would leave the tables in it twice.
    EXPECT_EQ(ReadFile(FACTORY_HEADER), header);
    EXPECT_EQ(ReadFile(FACTORY_SOURCE), ShippedFactoryTemplate("TemplateCustomStandardFactory.cpp.tpl"));
}

TEST_F(QEVCustomStandardFactoryGeneratorTest, AProjectWithoutDialogsGetsEmptyTables)
{
    // An empty table is still defined, with nothing behind its name but a space, so code that uses
    // the macro finds it and expands it to nothing.
    EXPECT_EQ(Generate(), std::vector<std::string>{Box("T825", "T730")});
    EXPECT_EQ(ReadFile(FACTORY_HEADER), FactoryHeaderWith("\n#define STRIPPED_CONTROL_TABLE \n\n#define STRIPPED_COMMAND_TABLE \n"
                                           "\n#define STRIPPED_BEHAVIOUR_TABLE \n\n#define STRIPPED_LAYOUTER_TABLE \n"
                                           "\n#define STRIPPED_TEXTTYPE_TABLE \n"));
}

TEST_F(QEVCustomStandardFactoryGeneratorTest, OnlyStandardClassIDsHaveEntries)
{
    TrackingFactory factory;
    // Tracking is on just around the calls below. The entries come out in reverse order of the
    // calls: for the controls, -20 gives the button, -86 the unused class and -1 the progress bar,
    // while -87 and the positive ID give no entry.
    TrackingFactory::SetTracking(true);
    // The first and the last ID of each kind, IDs beyond the tables, custom
    // IDs and an animation, which has no table.
    for (const Qo_Int32 id : {-1, -86, -87, 0x34D73417, -20})
        factory.CreateControl(id);
    for (const Qo_Int32 id : {-13, -1, -14, 7})
        factory.CreateCommand(id);
    for (const Qo_Int32 id : {-12, -1})
        factory.CreateBehaviour(id);
    // The lowest 32-bit value is written as a difference because 2147483648 does not fit an int,
    // and the list needs elements of one type. Its negation does not fit either, so a lookup that
    // negates the ID has to check the range first.
    for (const Qo_Int32 id : {-1, -6, -2147483647 - 1})
        factory.CreateLayouter(id);
    for (const Qo_Int32 id : {-4, -1, 0})
        factory.CreateText(id);
    factory.CreateAnimation(-1);
    TrackingFactory::SetTracking(false);
    EXPECT_EQ(ToUtf8(qev::QEVCustomStandardFactoryGenerator::GetTableDefinitions()),
              "\n#define STRIPPED_CONTROL_TABLE "
              "\\\n ENTRY(GUI_BUTTON, CGUIButton)"
              "\\\n ENTRY(GUI_UNUSED16, CGUIObject)"
              "\\\n ENTRY(GUI_PROGRESSBAR, CGUIProgressBar)\n"
              "\n#define STRIPPED_COMMAND_TABLE "
              "\\\n ENTRY(CMD_QUIT, CGUIQuitCmd)"
              "\\\n ENTRY(CMD_SETDATAPOOL, CGUISetDataPoolCmd)\n"
              "\n#define STRIPPED_BEHAVIOUR_TABLE "
              "\\\n ENTRY(BEHAVIOUR_MULTI_CMD, CGUIMultiCmdBehaviour)"
              "\\\n ENTRY(BEHAVIOUR_MULTITOUCH, CGUIMultitouchBehaviour)\n"
              "\n#define STRIPPED_LAYOUTER_TABLE "
              "\\\n ENTRY(LAYOUTER_PERCENTAGE, CGUILayouterPercentage)"
              "\\\n ENTRY(LAYOUTER_ANCHOR, CGUILayouterAnchor)\n"
              "\n#define STRIPPED_TEXTTYPE_TABLE "
              "\\\n ENTRY(TT_EDITABLE_TEXT, CGUIEditableText)"
              "\\\n ENTRY(TT_RICH_TEXT, CGUIRichText)\n");
}

TEST_F(QEVCustomStandardFactoryGeneratorTest, FailuresEndInTheFailureBox)
{
    struct Case
    {
        // Null in the setting means the folder "player", while an empty string is a setting of its
        // own: no path at all. Null in the removed folder leaves both folders in place.
        const char* name;
        // The setting; the folder "player" otherwise.
        const char* setting;
        const char* removedFolder;
        // The last lines logged (the file system's own before them) and the
        // boxes shown.
        std::vector<std::string> log;
        bool bHeader;
        bool bSource;
    } const cases[] = {
        {"no simulator source path", "", nullptr, {Box("T453", "T716")}, false, false},
        {"include folder missing", nullptr, "player/Include", {FACTORY_COPY_FAILED, Box("T825", "T731")}, false, false},
        // The header copied already stays as the template left it.
        {"source folder missing", nullptr, "player/Source", {FACTORY_COPY_FAILED, Box("T825", "T731")}, true, false},
    };
    for (const Case& c : cases)
    {
        // Each case rebuilds the folders and sets the path again, because the one before may have
        // removed a folder, left a copied header or emptied the setting. The third case, for
        // example, needs the include folder that the second removed.
        std::filesystem::remove_all(m_Dir / "player");
        MakeFolder("player/Include/CustomExtension");
        MakeFolder("player/Source/CustomExtension");
        if (c.removedFolder != nullptr)
            std::filesystem::remove_all(m_Dir / c.removedFolder);
        Workspace().GetSettings()->SetSimulatorSourcePath(c.setting != nullptr ? Qo_String(c.setting)
                                                                                : TextOf("player"));
        m_Log.lines.clear();
        qev::QEVCustomStandardFactoryGenerator generator;
        generator.GenerateCustomStandardFactory();
        // The boxes are appended behind the logged lines, so a box is the last entry in each
        // expected list.
        std::vector<std::string> log = m_Log.lines;
        const std::vector<std::string> boxes = Boxes();
        log.insert(log.end(), boxes.begin(), boxes.end());
        // The comparison takes as many entries from the end as the case lists: with five collected
        // and two expected, it starts at index 3. With fewer collected than expected, the start
        // would lie before the beginning of the vector, so this has to end the test.
        ASSERT_GE(log.size(), c.log.size()) << c.name;
        EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<std::ptrdiff_t>(c.log.size()), log.end()), c.log)
            << c.name;
        EXPECT_EQ(Exists(FACTORY_HEADER), c.bHeader) << c.name;
        if (c.bHeader)
        {
            // The plain template is expected here, without tables: the header was copied, but the
            // definitions are not inserted when copying the source fails.
            EXPECT_EQ(ReadFile(FACTORY_HEADER), ShippedFactoryTemplate("TemplateCustomStandardFactory.h.tpl")) << c.name;
        }
        EXPECT_EQ(Exists(FACTORY_SOURCE), c.bSource) << c.name;
    }
}

} // namespace
