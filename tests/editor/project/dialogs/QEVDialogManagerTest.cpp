/*
 * Drives the dialog manager of an open project through the life of its dialogs: creating, naming,
 * saving, reading back, renaming and removing. Dialogs go first into memory files and from there
 * to the project folder, with a list file naming them; opening reads that list and then loads the
 * dialogs one at a time. The tests compare names, file bytes and log lines, so the exact text of
 * files and messages is part of what they hold fast. Reading needs a stream reader object that
 * stays alive for as long as the reading lasts.
 */
#include "OpenEditorTestSupport.h"

#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUICommandHandler.h"
#include "InvalidDialogNameException.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "QEVDialogManager.h"
#include "WorkspaceStreamReaderXML.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Ends inside the open version tag; ListFile puts the number straight after it.
const char* const LIST_HEADER = "<!-- QEV workspace file. Do not modify. -->\n<Dialogs>\n<FileVersion>";

// Builds the text of a list file, both as input and as the expected result of a save. A negative
// count stands for the real number of names, while another value is written as given, so that a
// file can claim more names than it holds.
std::string ListFile(int version, const std::vector<std::string>& names, int count = -1)
{
    std::string text = std::string(LIST_HEADER) + std::to_string(version) + "</FileVersion>\n<NumberOfDialogs>" +
                       std::to_string(count < 0 ? static_cast<int>(names.size()) : count) +
                       "</NumberOfDialogs>\n";
    for (const std::string& name : names)
        text += "<Dialog>" + name + "</Dialog>\n";
    return text + "</Dialogs>\n";
}

// A dialog that cannot be written whole.
class UnwritableDialog : public CGUICompositeObject
{
public:
    UnwritableDialog() : CGUICompositeObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0) {}
    // Throws before writing a byte, so the manager is left with an unfinished write.
    void WriteToStream(const bool&) override { throw CGUIException(); }
};

class QEVDialogManagerTest : public OpenEditorTest
{
protected:
    qev::QEVDialogManager& Dialogs() { return *Workspace().GetDialogManager(); }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const Qo_String& name : Dialogs().GetDialogNames())
            names.push_back(ToUtf8(name));
        return names;
    }

    // Writes, names and saves the dialogs into the project folder, as a
    // project save does.
    void Save()
    {
        // The order matters: the dialogs are written to memory, then the files get their folder
        // and list name, and then what is in memory goes to disk.
        Dialogs().ForceUpdateDialogsToMemFile();
        Dialogs().SetFileNames(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml"));
        Dialogs().SaveDialogs();
    }

    // Reads the list and loads every dialog, as a project opening does.
    unsigned Open()
    {
        Dialogs().Clear();
        // The reader is not passed to the calls below, but it has to exist while they run, up to
        // the last dialog.
        qev::WorkspaceStreamReaderXML reader;
        const unsigned count = Dialogs().ReadDialogList(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml"));
        Qo_String loading;
        // LoadNextDialog returns true once nothing is left to load. That is the reverse of
        // ReadNextDialog, which returns true as long as it has read a dialog.
        while (!Dialogs().LoadNextDialog(loading))
        {
        }
        return count;
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Dir / ProjectPath(name)); }
};

TEST_F(QEVDialogManagerTest, DialogsAreListedInNameOrderAndWrittenAsTheListFile)
{
    for (const char* name : {"Main", "alpha", "Setup"})
        Dialogs().CreateDialog(100.0f, 50.0f, Utf8Text(name), 0);
    // The order goes by character code, so capitals come before small letters: "Setup" stands
    // ahead of "alpha" although it was created after it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Main", "Setup", "alpha"}));
    EXPECT_EQ(ToUtf8(Dialogs().GetDialogName(2)), "alpha");
    EXPECT_EQ(Dialogs().GetDialogIndex(Utf8Text("Setup")), 1);
    EXPECT_EQ(Dialogs().GetDialogIndex(Utf8Text("Other")), -1);
    EXPECT_EQ(Dialogs().GetDialogPreview(Utf8Text("Other")), 0u);
    // Empty dialogs get an object ID made from their name.
    EXPECT_EQ(ToUtf8(Workspace().GetObjectIDM()->GetIDName(Dialogs().GetDialog(Utf8Text("Main"))->GetObjectID())),
              "MAIN");

    // A project built from nothing gets its list file in memory here, ahead of the first save. One
    // opened through ReadDialogList is saved without this call.
    Dialogs().CreateListMemFile(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml"));
    Save();
    EXPECT_EQ(ReadFile(ProjectPath("demo_dialogs.xml")), ListFile(17, {"Main", "Setup", "alpha"}));
    const std::string mainFile = ReadFile(ProjectPath("Main.xml"));
    // A search backwards from position 0 can match only at the very start, so this checks how the
    // file begins.
    EXPECT_EQ(mainFile.rfind("<Dialog>\n<FileVersion>1</FileVersion>\n", 0), 0u) << mainFile;
    // The file holds the ID's name and not its number, which ties the saved dialog to the ID
    // manager.
    EXPECT_NE(mainFile.find("<ObjectID>MAIN</ObjectID>"), std::string::npos) << mainFile;

    m_Log.lines.clear();
    // Three dialogs have the indexes 0 to 2, so 3 is the first one outside. The call both logs and
    // throws.
    EXPECT_THROW(Dialogs().GetDialogName(3), CGUIException);
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: QEVDialogManager::GetDialogName: QEVDialog with index 3 not found.\n"});
}

TEST_F(QEVDialogManagerTest, SavedDialogsAreReadBackThroughTheIDManagers)
{
    auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 80.0f, 40.0f, 0);
    // The name is registered before the child is made, because the save has to find a name for the
    // child's number.
    const int childID = Workspace().GetObjectIDM()->AddObjectID(Utf8Text("AID_CHILD"), true);
    new CGUICompositeObject(pDialog, 5.0f, 5.0f, 10.0f, 10.0f, childID);
    Dialogs().AddDialog(pDialog, Utf8Text("Main"));
    Dialogs().CreateListMemFile(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml"));
    Save();
    EXPECT_NE(ReadFile(ProjectPath("Main.xml")).find("<ObjectID>AID_CHILD</ObjectID>"), std::string::npos);

    // Open clears the manager, which held pDialog, so from here on only the loaded object may be
    // used.
    EXPECT_EQ(Open(), 1u);
    CGUIObject* pLoaded = Dialogs().GetDialog(Utf8Text("Main"));
    ASSERT_NE(pLoaded, nullptr);
    ASSERT_EQ(static_cast<CGUICompositeObject*>(pLoaded)->GetChildCount(), 1u);
    // The number was written as AID_CHILD and turned back into the same number, which works
    // because the ID manager keeps its names while the dialogs are cleared.
    EXPECT_EQ(static_cast<CGUICompositeObject*>(pLoaded)->GetChild(0)->GetObjectID(), childID);
    EXPECT_FALSE(Dialogs().HasFailedDialogs());
    EXPECT_FALSE(Dialogs().HasSkippedData(Utf8Text("Main")));

    // The child's UUID is found; the dialog's own is not compared.
    EXPECT_TRUE(Dialogs().ContainsObjectWithUUID(static_cast<CGUICompositeObject*>(pLoaded)->GetChild(0)->GetUUID()));
    EXPECT_FALSE(Dialogs().ContainsObjectWithUUID(pLoaded->GetUUID()));
    UUID_t other = static_cast<CGUICompositeObject*>(pLoaded)->GetChild(0)->GetUUID();
    // One field is changed and the others stay equal, so a comparison of only part of the UUID
    // would be caught.
    ++other.data3;
    EXPECT_FALSE(Dialogs().ContainsObjectWithUUID(other));

    // A copy is a new object of the caller's.
    std::unique_ptr<CGUICompositeObject> pCopy(Dialogs().CreateDialogCopy(Utf8Text("Main")));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy.get(), pLoaded);
    EXPECT_EQ(pCopy->GetChildCount(), 1u);
    EXPECT_EQ(Dialogs().CreateDialogCopy(Utf8Text("Other")), nullptr);
}

TEST_F(QEVDialogManagerTest, RenamingAndRemovingMoveTheFilesAtTheSave)
{
    Dialogs().CreateListMemFile(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml"));
    Dialogs().CreateDialog(10.0f, 10.0f, Utf8Text("A"), 0);
    Dialogs().CreateDialog(10.0f, 10.0f, Utf8Text("C"), 0);
    // This first save puts A.xml on disk, so that the rename has an old file to leave behind.
    Save();
    ASSERT_TRUE(Exists("A.xml"));

    Dialogs().RenameDialog(Utf8Text("A"), Utf8Text("B"));
    // The names change at once; the files are looked at after the next save, when B.xml must be
    // there and A.xml gone.
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C"}));
    EXPECT_NE(Dialogs().GetDialog(Utf8Text("B")), nullptr);
    Save();
    EXPECT_TRUE(Exists("B.xml"));
    EXPECT_FALSE(Exists("A.xml"));
    EXPECT_EQ(ReadFile(ProjectPath("demo_dialogs.xml")), ListFile(17, {"B", "C"}));

    // A removed dialog added again before the save comes back with its file.
    const std::string before = ReadFile(ProjectPath("C.xml"));
    EXPECT_TRUE(Dialogs().RemoveDialog(Utf8Text("C")));
    // Removing a name that is already gone is no error and gives false.
    EXPECT_FALSE(Dialogs().RemoveDialog(Utf8Text("C")));
    EXPECT_FALSE(Dialogs().HasDialog(Utf8Text("C")));
    // Only the name is added, with no object. The bytes of C.xml must therefore come from what the
    // manager kept at the removal, and they are the same after the save.
    Dialogs().AddDialog(nullptr, Utf8Text("C"));
    EXPECT_TRUE(Dialogs().HasDialog(Utf8Text("C")));
    Save();
    EXPECT_EQ(ReadFile(ProjectPath("C.xml")), before);

    m_Log.lines.clear();
    // Renaming needs an existing source. An unknown one is logged once and raises the exception
    // for names.
    EXPECT_THROW(Dialogs().RenameDialog(Utf8Text("X"), Utf8Text("Y")), qev::InvalidDialogNameException);
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: DialogManager::RenameDialog: Dialog with name X does not exist.\n"});
    m_Log.lines.clear();
    // A name can be taken once only. Passing no object leaves nothing to free after the refusal.
    EXPECT_THROW(Dialogs().AddDialog(nullptr, Utf8Text("B")), CGUIException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                               "ERROR: DialogManager::AddDialog: Adding already existing dialog 'B'not allowed.\n"});
}

// "a", a NUL unit, "b".
Qo_String WithNul()
{
    Qo_String text("a");
    // The NUL is appended as a unit of its own, because text read as a C string would end at it.
    text += u'\0';
    text += u'b';
    return text;
}

TEST_F(QEVDialogManagerTest, NamesThatAreNoFileNameAreRefused)
{
    // The empty name, the two dot names, both kinds of slash and an embedded NUL: a dialog's name
    // becomes its file name in the project folder, and none of these would give a plain file
    // there.
    const Qo_String names[] = {Qo_String(""), Qo_String("."),    Qo_String(".."),      Qo_String("a/b"),
                               Qo_String("../x"), Qo_String("a\\b"), WithNul()};
    Dialogs().CreateDialog(10.0f, 10.0f, Utf8Text("Main"), 0);
    for (const Qo_String& text : names)
    {
        const std::string name = ToUtf8(text);
        m_Log.lines.clear();
        // A new object for each name, since a refused one is deleted again below.
        auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 1.0f, 1.0f, 0);
        EXPECT_THROW(Dialogs().AddDialog(pDialog, text), qev::InvalidDialogNameException) << name;
        delete pDialog; // refused: still the caller's
        // One refusal gives one line. The log is cleared before the rename so that its own line
        // can be counted separately.
        EXPECT_EQ(m_Log.lines.size(), 1u) << name;
        m_Log.lines.clear();
        EXPECT_THROW(Dialogs().RenameDialog(Utf8Text("Main"), text), qev::InvalidDialogNameException) << name;
        EXPECT_EQ(m_Log.lines.size(), 1u) << name;
        // A refused rename must leave the dialog under its old name, which the next round of the
        // loop also relies on.
        EXPECT_NE(Dialogs().GetDialog(Utf8Text("Main")), nullptr) << name;
    }
    // Blanks and other characters stay.
    Dialogs().RenameDialog(Utf8Text("Main"), Utf8Text("Main menu (2)"));
    EXPECT_EQ(Names(), std::vector<std::string>{"Main menu (2)"});
}

TEST_F(QEVDialogManagerTest, ListFilesAreReadWithTheirFaults)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
        size_t errorLines;
    };
    // Version 18 is one above the 17 that a save writes: it costs a log line but is still read,
    // and b, a come out sorted. In the last case three of four names are refused with a line each,
    // so only "ok" remains and the returned count is 1, not 4.
    const Case cases[] = {
        {"empty list", ListFile(17, {}), {}, 0},
        {"newer version", ListFile(18, {"b", "a"}), {"a", "b"}, 1},
        {"names outside the folder", ListFile(17, {"../../evil", "ok", "sub/x", ".."}), {"ok"}, 3},
    };
    for (const Case& c : cases)
    {
        MakeFile(ProjectPath("demo_dialogs.xml"), c.bytes);
        m_Log.lines.clear();
        Dialogs().Clear();
        qev::WorkspaceStreamReaderXML reader;
        EXPECT_EQ(Dialogs().ReadDialogList(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml")),
                  c.names.size())
            << c.what;
        EXPECT_EQ(Names(), c.names) << c.what;
        EXPECT_EQ(m_Log.lines.size(), c.errorLines) << c.what;
        // With nothing listed, the first call already reports that loading is done.
        if (c.names.empty())
        {
            Qo_String loading;
            EXPECT_TRUE(Dialogs().LoadNextDialog(loading)) << c.what;
        }
    }
    // A count larger than the names that follow fails in the reader and
    // keeps what was read.
    MakeFile(ProjectPath("demo_dialogs.xml"), ListFile(17, {"a"}, 1000000));
    Dialogs().Clear();
    qev::WorkspaceStreamReaderXML reader;
    EXPECT_ANY_THROW(Dialogs().ReadDialogList(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml")));
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});

    // A missing list file is an empty list.
    std::filesystem::remove(m_Dir / ProjectPath("demo_dialogs.xml"));
    m_Log.lines.clear();
    Dialogs().Clear();
    // No exception here: the result is 0 and the log gets one line with the full path.
    EXPECT_EQ(Dialogs().ReadDialogList(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml")), 0u);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Could not load dialog-list-file: " +
                                                    ToUtf8(Workspace().GetWorkspaceDirectory()) +
                                                    "demo_dialogs.xml.\n"});
}

TEST_F(QEVDialogManagerTest, DialogFilesThatGiveNoDialogAreKeptAsTheyAre)
{
    // Both names are listed, but Broken.xml stops in the middle of a tag and Missing.xml is not
    // created at all.
    MakeFile(ProjectPath("demo_dialogs.xml"), ListFile(17, {"Broken", "Missing"}));
    const std::string broken = "<Dialog>\n<FileVersion>1</FileVersion>\n<garbage";
    MakeFile(ProjectPath("Broken.xml"), broken);
    LoadNumberedTexts();
    // The count is that of the listed names, not of the dialogs that could be loaded, so it is 2
    // although both fail.
    EXPECT_EQ(Open(), 2u);
    EXPECT_EQ(Dialogs().GetDialog(Utf8Text("Broken")), nullptr);
    EXPECT_EQ(Dialogs().GetDialog(Utf8Text("Missing")), nullptr);
    EXPECT_TRUE(Dialogs().HasFailedDialogs());

    // Only the file that could not be read at all is reported, once, with
    // its path.
    m_Log.lines.clear();
    // The report waits as a command and reaches the log only when the handler processes it, which
    // is why the log is cleared just before.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    const std::string text = "T756";
    // The same numbered text appears twice, once before the colon and once in front of the path.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"INFO: " + text + ": " + text +
                                                    ToUtf8(Workspace().GetWorkspaceDirectory()) + "Missing.xml\n"});

    Save();
    // There is no object to write for this name, so the save must put back the bytes as they were
    // read, leaving the user a file to repair.
    EXPECT_EQ(ReadFile(ProjectPath("Broken.xml")), broken);
    // An unreadable file does not come back as an empty one.
    EXPECT_FALSE(Exists("Missing.xml"));
}

TEST_F(QEVDialogManagerTest, ADialogNotWrittenWholeIsNeverSaved)
{
    Dialogs().CreateListMemFile(Workspace().GetWorkspaceDirectory(), Utf8Text("demo_dialogs.xml"));
    Dialogs().AddDialog(new UnwritableDialog(), Utf8Text("Bad"));
    // The exception passes through to the caller, both from the update of all dialogs and from
    // that of a single one, so a save in the order used above would not get as far as the disk.
    EXPECT_THROW(Dialogs().ForceUpdateDialogsToMemFile(), CGUIException);
    EXPECT_THROW(Dialogs().UpdateDialogToMemFile(Utf8Text("Bad")), CGUIException);
    m_Log.lines.clear();
    Dialogs().UpdateDialogToMemFile(Utf8Text("Nobody"));
    // Of these two calls only the unknown name is logged; an empty name is passed over silently.
    Dialogs().UpdateDialogToMemFile(Qo_String());
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: UpdateDialogToMemFile: Dialog Nobody not found.\n"});
}

TEST_F(QEVDialogManagerTest, ReadPassesVisitEveryDialogOnce)
{
    for (const char* name : {"A", "B", "C"})
        Dialogs().CreateDialog(10.0f, 10.0f, Utf8Text(name), 0);
    // A read pass takes the dialogs from their memory files, so they must have been written there
    // first.
    Dialogs().ForceUpdateDialogsToMemFile();
    qev::WorkspaceStreamReaderXML reader;
    Dialogs().BeginReadPass(false);
    int turns = 0;
    // Three dialogs give true three times; after that the pass stays at its end and goes on giving
    // false.
    while (Dialogs().ReadNextDialog())
        ++turns;
    EXPECT_EQ(turns, 3);
    EXPECT_FALSE(Dialogs().ReadNextDialog());
    EXPECT_NO_THROW(Dialogs().ReadAllDialogs());
}

TEST_F(QEVDialogManagerTest, AKeepingReadPassHandsOutWhatItReadUntilTheDialogIsWrittenAgain)
{
    // The widths are 10, 11 and 12 for A, B and C, so an object can be matched to its dialog: B
    // has 10 + 1 = 11.
    for (const char* name : {"A", "B", "C"})
        Dialogs().CreateDialog(10.0f + static_cast<float>(name[0] - 'A'), 10.0f, Utf8Text(name), 0);
    Dialogs().ForceUpdateDialogsToMemFile();
    {
        // Without keeping nothing is handed out.
        qev::WorkspaceStreamReaderXML reader;
        Dialogs().BeginReadPass(false);
        while (Dialogs().ReadNextDialog())
        {
        }
        EXPECT_EQ(Dialogs().TakeReadPassDialog(Utf8Text("A")), nullptr);
    }
    qev::WorkspaceStreamReaderXML reader;
    // The second argument asks the pass to keep the objects it reads; in the block above it was
    // left out.
    Dialogs().BeginReadPass(false, true);
    while (Dialogs().ReadNextDialog())
    {
    }
    // Each kept object is a copy of its dialog, handed out once.
    std::unique_ptr<CGUICompositeObject> pB = Dialogs().TakeReadPassDialog(Utf8Text("B"));
    ASSERT_NE(pB, nullptr);
    EXPECT_NE(pB.get(), Dialogs().GetDialog(Utf8Text("B")));
    EXPECT_FLOAT_EQ(pB->GetWidth(), 11.0f);
    // The first call gave the object away, so a second one finds nothing, just as an unknown name
    // does.
    EXPECT_EQ(Dialogs().TakeReadPassDialog(Utf8Text("B")), nullptr);
    EXPECT_EQ(Dialogs().TakeReadPassDialog(Utf8Text("Nobody")), nullptr);
    // A dialog written since has other bytes than those read.
    Dialogs().UpdateDialogToMemFile(Utf8Text("A"));
    EXPECT_EQ(Dialogs().TakeReadPassDialog(Utf8Text("A")), nullptr);
    // A new pass, a one-call pass and the project's end drop what was kept.
    Dialogs().BeginReadPass(false, true);
    while (Dialogs().ReadNextDialog())
    {
    }
    // This call runs a pass of its own that keeps nothing, so C, kept a moment ago, is gone as
    // well.
    Dialogs().ReadAllDialogs();
    EXPECT_EQ(Dialogs().TakeReadPassDialog(Utf8Text("C")), nullptr);
    Dialogs().BeginReadPass(false, true);
    while (Dialogs().ReadNextDialog())
    {
    }
    // Clearing the project must drop the kept objects too, or a later project could be handed a
    // dialog of this one.
    Dialogs().Clear();
    EXPECT_EQ(Dialogs().TakeReadPassDialog(Utf8Text("C")), nullptr);
}

} // namespace
