/*
 * Saves projects that live in folders below m_Dir and checks three things: which files are
 * rewritten, what a failed save leaves on disk and in memory, and which boxes and log lines come
 * with it. The fixture closes the project it inherits, creates Demo in base and empties the list
 * of boxes, so a test can compare the whole list afterwards. A test then changes the model or the
 * disk, calls Save, WriteToMemFiles or FlushDialogsToMemFiles, and compares folder listings, time
 * stamps or bytes. To fail a write at a chosen point, a probe sits inside it, either in an object
 * of a dialog or in the manager of the font IDs. Boxes() hands over what was shown since its last
 * call, so a forgotten call would leak boxes into the next check.
 */
#include "OpenEditorTestSupport.h"

#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIObject.h"
#include "EditorTexts.h"
#include "CGUIStreamWriter.h"
#include "DialogListController.h"
#include "DirectoryNotFoundException.h"
#include "DiskFullException.h"
#include "EditorStreamWriter.h"
#include "FileException.h"
#include "FileNotWritableException.h"
#include "MemFile.h"
#include "ObjectIDManager.h"
#include "FontIDManager.h"
#include "ImageIDManager.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "QEVFixedNames.h"
#include "Qo_TestFileSizeLimit.h"
#include "UndoManager.h"
#include "WorkspaceController.h"
#include "WorkspaceNotInitializedException.h"
#include "WorkspaceSettings.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// An object of a dialog that runs a probe whenever it is written.
class WriteProbeObject : public CGUIObject
{
public:
    // The parent passed to the base constructor is the probe's sole link to its dialog; the tests
    // register it nowhere else, and one of them does not even keep the pointer.
    WriteProbeObject(CGUICompositeObject* pParent, std::function<void()> probe)
        : CGUIObject(pParent, 0.0f, 0.0f, 10.0f, 10.0f, 0), m_Probe(std::move(probe))
    {
    }
    // The probe runs before the base class streams the object, so a probe that throws ends the
    // write before the base part begins. A probe that returns leaves the normal output as it is.
    void WriteToStream(const bool& bWriteClassID) override
    {
        m_Probe();
        CGUIObject::WriteToStream(bWriteClassID);
    }

private:
    // Called without a check, unlike the probe of the font manager below: an empty function here
    // would throw std::bad_function_call in the middle of a save.
    std::function<void()> m_Probe;
};

// A font ID manager that runs a probe before it writes its file.
class ProbedFontIDManager : public qev::FontIDManager
{
public:
    // With no probe set this is the plain font writer. A probe that throws leaves before the base
    // call, so this round puts no font IDs into pFile.
    void WriteIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& headerComment) override
    {
        if (probe)
            probe();
        qev::FontIDManager::WriteIDs(pFile, rootTag, headerComment);
    }
    // Empty after construction, so creating the project runs undisturbed. The test sets it for
    // each case and assigns nullptr at the end to let the last save through.
    std::function<void()> probe;
};

// A workspace of its own beside the application's, whose font file is
// written by the probed manager.
class WorkspaceWithProbedFonts : public qev::Workspace
{
public:
    // The workspace's own font manager is replaced before any project is created. The raw pointer
    // has to be taken before the move, because pFonts is null afterwards.
    WorkspaceWithProbedFonts()
    {
        auto pFonts = std::make_unique<ProbedFontIDManager>();
        fonts = pFonts.get();
        m_pFontIDM = std::move(pFonts);
    }
    // Does not own the manager: m_pFontIDM does, so the pointer holds just as long as that member
    // is not replaced.
    ProbedFontIDManager* fonts;
};

class WorkspaceSaveTest : public OpenEditorTest
{
protected:
    // The inherited project goes first, since the tests work on the one Create makes in base/Demo.
    // The closing Boxes() call throws away whatever the setup itself showed.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        LoadNumberedTexts();
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Demo"));
        Boxes();
    }
    // One test takes the write permission off a file. The owner's write bit is put back on
    // everything below m_Dir before the base class tears down, because some platforms refuse to
    // delete a protected file. The add option leaves the other permission bits alone.
    void TearDown() override
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        OpenEditorTest::TearDown();
    }

    qev::QEVDialogManager& Dialogs() { return *Workspace().GetDialogManager(); }
    qev::QEVController& Controllers() { return *m_pGui->GetQEVController(); }

    // The time stamp of every file of a folder (sub-folders left out).
    std::map<std::string, std::filesystem::file_time_type> Stamps(const std::string& folder) const
    {
        // Keyed by the bare file name, so that the maps of two calls can be compared entry by
        // entry.
        std::map<std::string, std::filesystem::file_time_type> stamps;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / folder))
            if (entry.is_regular_file())
                stamps[entry.path().filename().string()] = entry.last_write_time();
        return stamps;
    }
    // Dates every file of the folder back to one fixed stamp, so that a
    // rewrite shows whatever the clock does.
    void AgeFiles(const std::string& folder) const
    {
        // The clock is read once, so the files share one stamp. It lies 8760 hours back, far
        // beyond any rounding a file system does to its stamps.
        const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / folder))
            if (entry.is_regular_file())
                std::filesystem::last_write_time(entry.path(), old);
    }
    // Maps each name to the file's bytes. A sub-folder is entered as a fixed marker and not
    // descended into, so comparing two results shows files added, removed or changed at this
    // level, but no change inside a sub-folder.
    std::map<std::string, std::string> Contents(const std::string& folder) const
    {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / folder))
            // The mark of an open project goes with the project.
            if (entry.path().filename() != qev::ProjectLock::FILE_NAME)
                contents[entry.path().filename().string()] =
                entry.is_regular_file() ? ReadFile(folder + "/" + entry.path().filename().string()) : "<folder>";
        return contents;
    }
    // Removes everything in the folder but the named entries.
    void EmptyFolderBut(const std::string& folder, const std::set<std::string>& kept) const
    {
        // Removing the entry the iterator stands on does not invalidate the iterator. With an
        // empty set of names everything goes, the dialogs folder included.
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / folder))
            if (kept.count(entry.path().filename().string()) == 0)
                std::filesystem::remove_all(entry.path());
    }

    // What a saved project without dialogs consists of: 14 files and the dialogs folder, 15
    // entries in all. A dialog adds a file of its own, such as Main.xml, which the tests have to
    // count on top.
    static const std::set<std::string>& ProjectFiles()
    {
        static const std::set<std::string> files = {
            "Demo.qvp",           "Demo_data.xml",       "Demo_dialogs.xml",
            "ExportConfig.xml",   "ObjectHandles.xml",   "ImageProperties.xml",
            "FontProperties.xml", "SoundProperties.xml", "TextProperties.xml",
            "Properties.xml",     "GeneralResourceProperties.xml",
            "DataPoolProperties.xml", "ColorProperties.xml", "AnimationProperties.xml",
            "dialogs"};
        return files;
    }
};

// A new place needs both a folder and a name. With just one of them given, Save behaves as if
// neither were: no new folder appears, and the project keeps its directory and its name.
TEST_F(WorkspaceSaveTest, ASaveRewritesOnlyChangedFilesAndAHalfGivenNewPlaceSavesInPlace)
{
    Dialogs().CreateDialog(100.0f, 50.0f, Utf8Text("Main"), 0);
    Workspace().Save(Qo_String(), Qo_String());
    // The lambda works on a copy, because ProjectFiles() returns a shared constant set that the
    // other tests use too.
    EXPECT_EQ(Files("base/Demo"), [] {
        std::set<std::string> files = ProjectFiles();
        files.insert("Main.xml");
        return files;
    }());
    // The files are aged after the first save has brought the disk up to date. Aged earlier, the
    // files for the new dialog would still be due, and the saves in the loop would rewrite them
    // for good reason.
    AgeFiles("base/Demo");
    // Read back from the disk and not computed, since the file system may have rounded the stamp
    // it was given.
    const auto aged = Stamps("base/Demo");

    struct Case
    {
        const char* what;
        Qo_String folder;
        const char* name;
    };
    const Case cases[] = {
        {"in place", Qo_String(), ""},
        {"a folder without a name", TextOf("elsewhere"), ""},
        {"a name without a folder", Qo_String(), "Other"},
    };
    for (const Case& c : cases)
    {
        Workspace().Save(c.folder, Utf8Text(c.name));
        EXPECT_EQ(Stamps("base/Demo"), aged) << c.what;
        // A folder named elsewhere would show up in this listing. The entry demo does not come
        // from this test: it is there beside the project created in base.
        EXPECT_EQ(Files(""), (std::set<std::string>{"Numbered.lng", "base", "demo"})) << c.what;
        EXPECT_EQ(Files("base"), std::set<std::string>{"Demo"}) << c.what;
        EXPECT_EQ(ToUtf8(Workspace().GetWorkspaceDirectory()), PathOf("base/Demo") + "/") << c.what;
        EXPECT_EQ(ToUtf8(Workspace().GetSettings()->GetWorkspaceName()), "Demo") << c.what;
    }
    EXPECT_EQ(Boxes(), std::vector<std::string>{});

    // A changed setting rewrites the settings file alone.
    Workspace().GetSettings()->SetExportPath(Utf8Text("out"));
    Workspace().Save(Qo_String(), Qo_String());
    // Compares two truths: the stamp has changed exactly when the file is Demo.qvp. For that file
    // both sides are true, for the others both are false. A file that did not exist when the
    // stamps were taken makes at() throw.
    for (const auto& [name, stamp] : Stamps("base/Demo"))
        EXPECT_EQ(stamp != aged.at(name), name == "Demo.qvp") << name;
}

TEST_F(WorkspaceSaveTest, AWriteProtectedFileStopsTheSaveWithTheProjectAsItWas)
{
    // The memory content of every ID file differs from the disk now; the
    // files after the image file are gone, so that any write would show.
    Workspace().GetImageIDM()->AddID(800, Utf8Text("IMG_LOGO"), false);
    EmptyFolderBut("base/Demo", {"ImageProperties.xml"});
    const std::string images = PathOf("base/Demo/ImageProperties.xml");
    const std::string protectedBytes = ReadFile("base/Demo/ImageProperties.xml");
    // The remove option clears just the three write bits named here, so the file stays readable
    // for the comparison of its bytes further down.
    std::filesystem::permissions(images, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // Marks the project as needing a save. A successful save clears the mark, so finding it still
    // set afterwards shows that the save did not count as done.
    Workspace().GetSettings()->SetOlderVersion(true);
    std::vector<std::string> notes;
    // The observer is given notes by reference, so notes is declared first and outlives it.
    RecordingProjectStateObserver observer(notes);
    Workspace().AddProjectStateObserver(&observer);
    m_Log.lines.clear();

    EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), FileNotWritableException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CommonHelpers::WriteToDisk: Can not write to file. File " +
                                                    images + " is write protected. \n"});
    // Met while the files go to disk, the protected file is reported with T774. The same exception
    // thrown while the memory files are filled ends in a box with T790, as the test with the
    // probed fonts shows.
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("File is not writable.: " + images, "T774")});
    // The file written before it in the order is not put in place either,
    // and nothing of the save is left behind.
    EXPECT_EQ(Files("base/Demo"), (std::set<std::string>{"ImageProperties.xml"}));
    EXPECT_EQ(ReadFile("base/Demo/ImageProperties.xml"), protectedBytes);
    // Not saved: the project still needs its save, and nobody was told.
    EXPECT_TRUE(Workspace().GetSettings()->GetOlderVersion());
    EXPECT_EQ(notes, std::vector<std::string>{});
}

TEST_F(WorkspaceSaveTest, AFullDiskStopsTheSaveSayingSoWithTheProjectAsItWas)
{
    // Gives the save something to write. An unchanged project would leave its files alone and not
    // run into the limit at all.
    Workspace().GetImageIDM()->AddID(800, Utf8Text("IMG_LOGO"), false);
    const std::map<std::string, std::string> before = Contents("base/Demo");
    m_Log.lines.clear();
    {
        // No file the save writes fits on the disk any more.
        const Qo_TestFileSizeLimit fullDisk(16);
        // Without a working limit the save would simply succeed and the test would prove nothing,
        // so it stops here. The limit lasts until the end of this block, which gives the room back
        // before the second save.
        ASSERT_TRUE(fullDisk.IsActive());
        EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), DiskFullException);
    }
    // Has to be an assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(m_Log.lines.size(), 1u) << ::testing::PrintToString(m_Log.lines);
    EXPECT_NE(m_Log.lines[0].find(": the disk is full (EFBIG). \n"), std::string::npos) << m_Log.lines[0];
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The box says the disk is full, not that the file is protected.
    const std::string full = ToUtf8(qev::EditorText(qev::EditorTextID::DISK_FULL));
    // rfind with position 0 matches at the very start or not at all, which makes it a test for a
    // prefix. The prefix ends at the project folder, so the test does not fix which file hits the
    // limit first.
    EXPECT_EQ(boxes[0].rfind("INFO: " + full + " (EFBIG): " + PathOf("base/Demo/"), 0), 0u) << boxes[0];
    const std::string advice = ToUtf8(qev::EditorText(qev::EditorTextID::SAVE_DISK_FULL_MESSAGE));
    EXPECT_NE(boxes[0].find("\n \n" + advice + "\nT790\n"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find("T774"), std::string::npos) << boxes[0];
    // Nothing of the save is left behind.
    EXPECT_EQ(Contents("base/Demo"), before);

    // With room again the save goes through.
    Workspace().Save(Qo_String(), Qo_String());
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    // The ID added before the failure is still in memory and still counts as unsaved: the second
    // save writes it without its being added again.
    EXPECT_NE(ReadFile("base/Demo/ImageProperties.xml").find("IMG_LOGO"), std::string::npos);
}

TEST_F(WorkspaceSaveTest, TheDialogsFolderIsMadeAgainAndAFileInItsPlaceFailsTheSave)
{
    const std::string folder = PathOf("base/Demo") + "/";
    struct Case
    {
        const char* what;
        bool bFileInPlace;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"a deleted folder", false, {}},
        {"a file in its place", true,
         {Box("Could not create workspace sub directory: " + folder, folder + "\n \nT790")}},
    };
    for (const Case& c : cases)
    {
        // remove_all takes a folder or a plain file, so it clears whatever stands under that name.
        // The dialog list is removed too, so that its return shows the save got past the folder
        // step.
        std::filesystem::remove_all(m_Dir / "base/Demo/dialogs");
        std::filesystem::remove(m_Dir / "base/Demo/Demo_dialogs.xml");
        if (c.bFileInPlace)
            MakeFile("base/Demo/dialogs", "a file");
        m_Log.lines.clear();
        if (c.bFileInPlace)
        {
            EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), FileException) << c.what;
            // After the directory layer's own line.
            ASSERT_FALSE(m_Log.lines.empty()) << c.what;
            EXPECT_EQ(m_Log.lines.back(),
                      "ERROR: Workspace::Save: Could not create workspace sub directory '" + folder + "dialogs/'.\n")
                << c.what;
        }
        else
            Workspace().Save(Qo_String(), Qo_String());
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        EXPECT_EQ(IsFolder("base/Demo/dialogs"), !c.bFileInPlace) << c.what;
        // The dialog list is written after the folder.
        EXPECT_EQ(Files("base/Demo").count("Demo_dialogs.xml"), c.bFileInPlace ? 0u : 1u) << c.what;
    }
}

// Saving to a new place writes the whole project there, then works on from the new folder. The old
// folder must stay as the last save left it, pending changes not applied.
TEST_F(WorkspaceSaveTest, SavingUnderANewNameMovesTheProjectAndLeavesTheOldFolder)
{
    Dialogs().CreateDialog(100.0f, 50.0f, Utf8Text("Main"), 0);
    Dialogs().CreateDialog(100.0f, 50.0f, Utf8Text("Gone"), 0);
    Workspace().Save(Qo_String(), Qo_String());
    ASSERT_TRUE(Dialogs().RemoveDialog(Utf8Text("Gone")));
    // Taken after the dialog was removed but before the next save, so Gone.xml is still on disk.
    // Carrying out the removal in the old folder would show up as a difference.
    const auto old = Contents("base/Demo");
    MakeFolder("other");

    Workspace().Save(TextOf("other"), Utf8Text("Copy"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    const std::string moved = PathOf("other/Copy") + "/";
    EXPECT_EQ(ToUtf8(Workspace().GetWorkspaceDirectory()), moved);
    EXPECT_EQ(ToUtf8(Workspace().GetSettings()->GetWorkspaceName()), "Copy");
    // Three files take the project's new name, those that began with Demo; the others keep fixed
    // names. Main.xml is there although the dialog has not changed since the save before, and
    // Gone.xml is missing.
    EXPECT_EQ(Files("other/Copy"),
              (std::set<std::string>{"Copy.qvp", "Copy_data.xml", "Copy_dialogs.xml", "ExportConfig.xml",
                                     "ObjectHandles.xml", "ImageProperties.xml", "FontProperties.xml",
                                     "SoundProperties.xml", "TextProperties.xml", "Properties.xml",
                                     "GeneralResourceProperties.xml", "DataPoolProperties.xml", "ColorProperties.xml",
                                     "AnimationProperties.xml", "dialogs", "Main.xml"}));
    // The memory files must carry paths in the new folder, or a later save in place would go back
    // to the old one.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14})
        EXPECT_EQ(ToUtf8(Workspace().GetMemFile(kind)->GetName()).rfind(moved, 0), 0u) << kind;
    // Nothing of the old folder changes, the file of the dialog removed
    // before the move included.
    EXPECT_EQ(Contents("base/Demo"), old);
    EXPECT_EQ(old.count("Gone.xml"), 1u);

    // A base folder that does not exist: the box of its file error, and the
    // project stays where it is.
    const std::string missing = PathOf("missing");
    EXPECT_THROW(Workspace().Save(TextOf("missing"), Utf8Text("Lost")), DirectoryNotFoundException);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("Directory not found: " + missing, missing + "\n \nT790")});
    EXPECT_EQ(ToUtf8(Workspace().GetWorkspaceDirectory()), moved);
    // Save makes the project's folder below the base folder, as it did for other/Copy, but does
    // not make the base folder itself.
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "missing"));
}

TEST_F(WorkspaceSaveTest, TheOldGeneralResourceFileKeepsItsNameUntilTheProjectMoves)
{
    // The old file is the general-resource file under its old name and root
    // tag (its inner tags are those of the general-resource records).
    std::string content = ReadFile("base/Demo/GeneralResourceProperties.xml");
    // The search text has 26 characters and no opening bracket, so it finds opening and closing
    // tags alike. The search goes on at the place just replaced, which is sound because the new
    // text does not contain the old one.
    for (auto at = content.find("GeneralResourceProperties>"); at != std::string::npos;
         at = content.find("GeneralResourceProperties>", at))
        content.replace(at, 26, "OtherResourceProperties>");
    // The project is closed before its files are exchanged and opened again afterwards, so that
    // the workspace finds the general resources under the old file name alone.
    Workspace().Close(false);
    std::filesystem::remove(m_Dir / "base/Demo/GeneralResourceProperties.xml");
    MakeFile("base/Demo/OtherResourceProperties.xml", content);
    OpenAll(PathOf("base/Demo"), "Demo");
    ASSERT_EQ(Boxes(), std::vector<std::string>{});

    Workspace().Save(Qo_String(), Qo_String());
    EXPECT_EQ(Files("base/Demo").count("GeneralResourceProperties.xml"), 0u);
    const std::string saved = ReadFile("base/Demo/OtherResourceProperties.xml");
    // A save in place brings the content up to date but not the name: the new root tag now stands
    // in the file with the old name.
    EXPECT_NE(saved.find("<GeneralResourceProperties>"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("OtherResourceProperties"), std::string::npos) << saved;

    MakeFolder("other");
    Workspace().Save(TextOf("other"), Utf8Text("Moved"));
    EXPECT_EQ(ReadFile("other/Moved/GeneralResourceProperties.xml"), saved);
    EXPECT_EQ(Files("other/Moved").count("OtherResourceProperties.xml"), 0u);
    EXPECT_EQ(ReadFile("base/Demo/OtherResourceProperties.xml"), saved);
}

TEST_F(WorkspaceSaveTest, AModelThatCannotStreamItselfStopsTheSaveBeforeAnyFile)
{
    Dialogs().CreateDialog(100.0f, 50.0f, Utf8Text("Main"), 0);
    auto* pDialog = static_cast<CGUICompositeObject*>(Dialogs().GetDialog(Utf8Text("Main")));
    auto* pProbe = new WriteProbeObject(pDialog, [] { throw CGUIException(); });
    // An empty folder makes any file the failing saves might write visible.
    EmptyFolderBut("base/Demo", {});
    Workspace().GetSettings()->SetOlderVersion(true);
    std::vector<std::string> notes;
    RecordingProjectStateObserver observer(notes);
    Workspace().AddProjectStateObserver(&observer);

    // Without a save the failure is its box alone.
    EXPECT_NO_THROW(Workspace().WriteToMemFiles());
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T750", "T790")});

    // A save writes nothing and throws the failure on after that one box.
    EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), CGUIException);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T750", "T790")});
    EXPECT_EQ(Files("base/Demo"), std::set<std::string>{});
    EXPECT_TRUE(Workspace().GetSettings()->GetOlderVersion());
    EXPECT_EQ(notes, std::vector<std::string>{});

    // Takes the cause of the failure out of the dialog. The save that follows relies on the
    // deleted object no longer being among the children of Main.
    delete pProbe;
    Workspace().Save(Qo_String(), Qo_String());
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    // The 15 project entries and Main.xml, 16 in all. The folder was emptied before, so files
    // missing on disk are written again even where their content has not changed.
    EXPECT_EQ(Files("base/Demo").size(), ProjectFiles().size() + 1);
    EXPECT_FALSE(Workspace().GetSettings()->GetOlderVersion());
    // Both notes come from this one save, as the list was still empty after the failed one.
    EXPECT_EQ(notes, (std::vector<std::string>{"opened", "unmodified"}));
}

// WriteToMemFiles shows the box and returns, while Save shows the same box once and throws. Each
// case runs both against the same half-finished state.
TEST_F(WorkspaceSaveTest, AFailingIDFileShowsItsBoxAndKeepsWhatWasWrittenBefore)
{
    MakeFolder("own");
    WorkspaceWithProbedFonts workspace;
    workspace.Create(TextOf("own"), Utf8Text("Probed"));
    Boxes();
    const std::string handles = "own/Probed/ObjectHandles.xml";
    const std::string onDisk = ReadFile(handles);
    qev::ObjectIDManager& objects = *workspace.GetObjectIDM();
    // Makes the object file differ from its copy on disk, so that it shows how far a failed write
    // came.
    objects.AddID(objects.GetFirstUserID(), Utf8Text("OBJ_WRITTEN_FIRST"), false);
    const std::string fonts = PathOf("own/Probed/FontProperties.xml");

    struct Case
    {
        const char* what;
        std::function<void()> fail;
        std::string box;
    };
    // A file error brings its own text and path into the box. The bare CGUIException has neither,
    // so the box falls back to T750.
    const Case cases[] = {
        {"a file error", [&] { throw FileException(Utf8Text(fonts), Utf8Text("Unreadable")); },
         Box("Unreadable: " + fonts, fonts + "\n \nT790")},
        {"a write-protected file", [&] { throw FileNotWritableException(Utf8Text(fonts)); },
         Box("File is not writable.: " + fonts, fonts + "\n \nT790")},
        {"any other failure", [] { throw CGUIException(); }, Box("T750", "T790")},
    };
    for (const Case& c : cases)
    {
        workspace.fonts->probe = c.fail;
        EXPECT_NO_THROW(workspace.WriteToMemFiles()) << c.what;
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box}) << c.what;
        // The object file, written before the failure, holds its new IDs in
        // memory only.
        const std::string inMemory = BytesOf(*workspace.GetMemFile(qev::WORKSPACE_OBJECT_HANDLES));
        EXPECT_NE(inMemory.find("OBJ_WRITTEN_FIRST"), std::string::npos) << c.what;
        EXPECT_ANY_THROW(workspace.Save(Qo_String(), Qo_String())) << c.what;
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box}) << c.what;
        // The memory files are all filled before the first one goes to disk. A failure at the
        // fonts therefore leaves even the finished object file unwritten there.
        EXPECT_EQ(ReadFile(handles), onDisk) << c.what;
    }
    workspace.fonts->probe = nullptr;
    workspace.Save(Qo_String(), Qo_String());
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_NE(ReadFile(handles).find("OBJ_WRITTEN_FIRST"), std::string::npos);
}

TEST_F(WorkspaceSaveTest, TheListedDialogStandsOnTheCanvasWhileTheDialogsAreWritten)
{
    Dialogs().CreateDialog(100.0f, 50.0f, Utf8Text("Main"), 0);
    auto* pDialog = static_cast<CGUICompositeObject*>(Dialogs().GetDialog(Utf8Text("Main")));
    // The probe sits two levels down, so it is reached whether the dialog or just this container
    // stands on the canvas.
    auto* pContainer = new CGUICompositeObject(pDialog, 0.0f, 0.0f, 50.0f, 50.0f, 0);
    qev::WorkspaceController& canvas = *Controllers().GetWorkspaceController();
    Controllers().GetDialogListController()->ShowDialog(Utf8Text("Main"));
    std::vector<CGUIObject*> shownWhileWritten;
    bool bFail = false;
    new WriteProbeObject(pContainer, [&] {
        // The attribute window reads the container again once it is shown
        // and selected again: that is no write of the dialog.
        if (dynamic_cast<qev::EditorStreamWriter*>(CGUIStreamWriter::GetInstance()) != nullptr)
            return;
        // Recorded before the throw, so that the failing case has its entry too.
        shownWhileWritten.push_back(canvas.GetCurrentDialog());
        if (bFail)
            throw CGUIException();
    });

    struct Case
    {
        const char* what;
        CGUIObject* pShown;
        bool bFail;
    };
    const Case cases[] = {
        {"the dialog shown", pDialog, false},
        {"a container shown on its own", pContainer, false},
        {"a container shown, the write failing", pContainer, true},
    };
    for (const Case& c : cases)
    {
        canvas.SetCurrentDialog(c.pShown, true);
        // Cleared after the canvas was switched, so the list holds what the flush alone records.
        shownWhileWritten.clear();
        bFail = c.bFail;
        if (c.bFail)
            EXPECT_THROW(Workspace().FlushDialogsToMemFiles(), CGUIException) << c.what;
        else
            Workspace().FlushDialogsToMemFiles();
        // One entry means the probe was written once. It must be the listed dialog even where the
        // container was shown, so the flush has to put the dialog on the canvas first.
        EXPECT_EQ(shownWhileWritten, std::vector<CGUIObject*>{pDialog}) << c.what;
        // The canvas gets back what it showed before, also when the write was left by an
        // exception.
        EXPECT_EQ(canvas.GetCurrentDialog(), c.pShown) << c.what;
    }
    bFail = false;
}

TEST_F(WorkspaceSaveTest, WithoutAProjectNothingIsWrittenAndNoBoxShown)
{
    Workspace().Close(false);
    // Emptied so that a file written by one of the refused calls would be seen.
    EmptyFolderBut("base/Demo", {});
    // The refusal comes as an exception without a box, unlike a failing write, and before a folder
    // for the new place is made.
    EXPECT_THROW(Workspace().WriteToMemFiles(), qev::WorkspaceNotInitializedException);
    EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), qev::WorkspaceNotInitializedException);
    MakeFolder("other");
    EXPECT_THROW(Workspace().Save(TextOf("other"), Utf8Text("New")), qev::WorkspaceNotInitializedException);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(Files("base/Demo"), std::set<std::string>{});
    EXPECT_EQ(Files("other"), std::set<std::string>{});
}

} // namespace
