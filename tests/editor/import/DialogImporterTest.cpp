/*
 * Runs the dialog importer against the fixture's export and checks what reaches the target
 * project. The usual path is AddDialog for each file, Prepare for the resource lists, then
 * ImportDialogs; after that the tests look at the dialogs, the ID managers, the copied files and
 * the trace. Other tests damage or omit lists, occupy names, or feed the mapping stream reader
 * directly. The importer is shared by the whole process and remembers its dialogs and entries, so
 * a test that needs a second start deletes the instance in between.
 */
#include "DialogImportTest.h"

#include "CGUIGeometryObject.h"
#include "CGUILocalisationHandler.h"
#include "CGUIModelItem.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamWriterXML.h"
#include "CGUITableModel.h"
#include "MessageBoxCmd.h"
#include "CGUIStreamReaderXML.h"
#include "DialogImporterException.h"
#include "ExportedFiles.h"
#include "FileNotFoundException.h"
#include "ImportResourceType.h"
#include "ImportStreamReaderXML.h"
#include "MemoryStreamFiles.h"
#include "QEVDialogManager.h"
#include "ResourceAnimationChainImporter.h"
#include "ResourceFileImporter.h"
#include "ResourceImportHandler.h"
#include "ResourceTextImporter.h"
#include "TextIDManager.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace dialog_importer_test
{

class DialogImporterTest : public DialogImportTest
{
protected:
    // Both exported dialogs, imported under the names given.
    void ImportBoth(const std::string& mainName = "A", const std::string& otherName = "B")
    {
        Importer().AddDialog(ExportText("Main.xml"), Utf8Text(mainName));
        Importer().AddDialog(ExportText("Other.xml"), Utf8Text(otherName));
        // The lists have to be read between adding and importing: ImportDialogs throws when
        // nothing has been prepared.
        Prepare();
        Importer().ImportDialogs();
    }
    CGUICompositeObject& Dialog(const std::string& name)
    {
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(DialogList().GetDialog(Utf8Text(name)));
        EXPECT_NE(pDialog, nullptr) << name;
        return *pDialog;
    }
    template <typename T>
    T& Child(CGUICompositeObject& dialog, unsigned index)
    {
        // The index counts children in the order in which the fixture created them. The cast also
        // checks that the import made an object of the expected type.
        auto* pChild = dynamic_cast<T*>(dialog.GetChild(index));
        EXPECT_NE(pChild, nullptr) << index;
        return *pChild;
    }
    qev::ResourceFileImporter& Images()
    {
        // The handler returns the general importer type; the cast opens the entries and the error
        // flag of the file based one. After DeleteInstance the reference is no longer valid, so it
        // is fetched anew for each use.
        return *dynamic_cast<qev::ResourceFileImporter*>(Importer().GetHandler().GetImporter(qev::IMPORT_IMAGE));
    }
    // The export's image list with its text changed.
    void EditImageList(const std::string& from, const std::string& to)
    {
        std::string text = ReadFile("export/images_Default.xml");
        // Replaces the first occurrence alone. The check that the text was found keeps a test from
        // passing on an unchanged list. It must run before Prepare, which reads the file.
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        MakeFile("export/images_Default.xml", text);
    }
};

TEST_F(DialogImporterTest, DialogsComeInWithEveryIDRemappedAndTheirResourcesCopied)
{
    // The target's own IDs before the import, so that the new ones are told
    // apart from source numbers.
    Workspace().GetObjectIDM()->AddObjectID(Utf8Text("AID_OWN"), true);
    // "Main" is added first but named "B", so the order of adding and the order of names differ
    // and the checks below can tell which one the import follows.
    ImportBoth("B", "A");
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());

    // Added in name order, the last one shown.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Shown(), "B");

    CGUICompositeObject& main = Dialog("B");
    CGUICompositeObject& other = Dialog("A");
    const int iLogo = Child<CGUIImage>(main, 0).GetImage();
    EXPECT_EQ(ImageName(iLogo), "IMG_LOGO");
    // One copy and one ID for the image that both dialogs name.
    EXPECT_EQ(Child<CGUIImage>(other, 0).GetImage(), iLogo);
    EXPECT_EQ(ImageName(Child<CGUIImage>(other, 1).GetImage()), "IMG_BADGE");
    EXPECT_EQ(ToUtf8(CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetImagePath(iLogo)),
              PathOf(ImagesFolder() + "logo.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_Dir / ImagesFolder() / "logo.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_Dir / ImagesFolder() / "badge.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "target/Target/fonts/DejaVuSans.ttf"));

    // Texts in the order of first reference: dialog A (Other) is read first.
    const CGUIText& second = *Child<CGUITextField>(other, 2).GetLabel();
    const CGUIText& greeting = *Child<CGUITextField>(main, 1).GetLabel();
    EXPECT_EQ(TextName(second.GetTextID()), "TXT_1");
    EXPECT_EQ(TextName(greeting.GetTextID()), "TXT_2");
    EXPECT_EQ(ToUtf8(CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(
                  static_cast<unsigned>(greeting.GetTextID()))),
              "Hello");
    // The font's new ID name comes from its file, DejaVuSans.ttf, and not from the source's
    // FNT_TEXT, whereas the images above keep their source names.
    EXPECT_EQ(Workspace().GetFontIDM()->GetIDName(greeting.GetFont()), Utf8Text("FONT_DEJAVUSANS"));
    // The import's end makes the translation table again, once for all the texts it brought.
    qev::DialogImporter::DeleteInstance();
    const CGUITableModel& table = *Workspace().GetTextIDM()->GetTranslationTableModel();
    std::vector<std::string> listed;
    // Column 0 holds the ID names. The rows are searched and not compared as a whole, so other
    // rows in the table do no harm.
    for (Qo_UInt32 row = 0; row < table.GetRowCount(); ++row)
        listed.push_back(ToUtf8(table.GetItemAt(table.GetIndex(row, 0))->GetValue().ToString()));
    for (const char* pName : {"TXT_1", "TXT_2"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), pName), listed.end()) << pName;

    // Every positive object ID gets one of its own, the same in both dialogs.
    const int iShared = Child<CGUIImage>(other, 0).GetObjectID();
    EXPECT_EQ(Child<CGUITextField>(main, 1).GetObjectID(), iShared);
    std::vector<std::string> objectNames;
    // "Other" comes first, as it was read first. Its logo has the shared ID and gets OBJ_MAP_1,
    // its badge and text get 2 and 3; then the logo of "Main" gets 4, and its greeting, with the
    // shared ID again, falls back to 1. GetChild returns null past the last child, which ends the
    // loop.
    for (CGUICompositeObject* pDialog : {&other, &main})
        for (unsigned i = 0; pDialog->GetChild(i) != nullptr; ++i)
            objectNames.push_back(ObjectName(pDialog->GetChild(i)->GetObjectID()));
    EXPECT_EQ(objectNames, (std::vector<std::string>{"OBJ_MAP_1", "OBJ_MAP_2", "OBJ_MAP_3", "OBJ_MAP_4",
                                                     "OBJ_MAP_1"}));
    // An object ID of 0 is not mapped: the composite was exported with 0 and keeps it.
    EXPECT_EQ(main.GetObjectID(), 0);

    // A save keeps them.
    Workspace().Save(Qo_String(), Qo_String());
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "target/Target/A.xml"));
    EXPECT_NE(ReadFile("target/Target/ImageProperties.xml").find("IMG_LOGO"), std::string::npos);
}

TEST_F(DialogImporterTest, AListOfAnotherVersionStoresNothingAndThePreparationFails)
{
    EditImageList("<FileVersion>1</FileVersion>", "<FileVersion>2</FileVersion>");
    // The exception comes after all the lists have had their turn, which is why the font entry
    // checked at the end is there in spite of the bad image list.
    EXPECT_THROW(Prepare(), qev::DialogImporterException);
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().front(),
              "ERROR: CResourceImageImporter::PrepareResourcesFromFile: Invalid file version 2.\n");
    EXPECT_TRUE(Images().HasError());
    EXPECT_TRUE(Images().GetEntries().empty());
    EXPECT_FALSE(Importer().GetHandler().HasNoErrors());
    // The other lists were read all the same.
    auto* pFonts = dynamic_cast<qev::ResourceFileImporter*>(Importer().GetHandler().GetImporter(qev::IMPORT_FONT));
    EXPECT_EQ(pFonts->GetEntries().size(), 1u);
}

TEST_F(DialogImporterTest, AMalformedListKeepsTheEntriesBeforeTheFault)
{
    // The closing tag is broken inside the badge's entry, the second in the list. The logo's entry
    // was already complete and stays, under its source ID 1.
    EditImageList("<ImagePath>images/badge.bmp</ImagePath>", "<ImagePath>images/badge.bmp</Broken");
    EXPECT_THROW(Prepare(), qev::DialogImporterException);
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().front().rfind(
                  "ERROR: CResourceImageImporter::PrepareResourcesFromFile: Caught a streaming exception.", 0),
              0u);
    EXPECT_EQ(Images().GetEntries().size(), 1u);
    EXPECT_EQ(Images().GetEntries().count(1), 1u);
}

TEST_F(DialogImporterTest, AMissingListThrowsItsFileNotFoundException)
{
    // This exception reaches the caller as it is, unlike the faults inside a list, which end in a
    // DialogImporterException.
    EXPECT_THROW(Prepare("no_images.xml"), FileNotFoundException);
    // Whatever the interrupted preparation has set up goes with the old instance, so the next line
    // really meets an importer with nothing prepared.
    qev::DialogImporter::DeleteInstance();
    EXPECT_THROW(Importer().ImportDialogs(), qev::DialogImporterException) << "nothing prepared";
}

TEST_F(DialogImporterTest, ListPathsOutsideTheExportAreLeftOutAndTheirReferencesGetTheDummyID)
{
    // The file exists, so the entries are refused for where it lies and not because it cannot be
    // found. It stands beside the export folder; one entry climbs to it with "..", the other names
    // it by its absolute path.
    MakeFile("secret.bmp", "not for the project");
    EditImageList("<ImagePath>images/logo.bmp</ImagePath>", "<ImagePath>../secret.bmp</ImagePath>");
    EditImageList("<ImagePath>images/badge.bmp</ImagePath>", "<ImagePath>" + PathOf("secret.bmp") + "</ImagePath>");
    ImportBoth();
    const std::vector<std::string> errors = Errors();
    // One error for each refused entry, and yet no exception: the import goes on without these
    // images.
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& line : errors)
        EXPECT_NE(line.find("does not lie inside the root folder"), std::string::npos) << line;
    EXPECT_TRUE(Images().GetEntries().empty());
    EXPECT_EQ(Child<CGUIImage>(Dialog("A"), 0).GetImage(), 0);
    EXPECT_EQ(Child<CGUIImage>(Dialog("B"), 1).GetImage(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_Dir / ImagesFolder() / "secret.bmp"));
}

TEST_F(DialogImporterTest, ANamesakeInTheImagesFolderIsReusedOrKeptBesideTheCopy)
{
    struct Case
    {
        const char* what;
        bool bSameContent;
        bool bRegisterFirst;
        std::string expectedName;
        std::string expectedFile;
    };
    // An identical file is reused, with the ID it may already have. For a different file the copy
    // gets a number, starting at 0, and the ID name follows it: IMG_LOGO0 for logo0.bmp, although
    // IMG_LOGO itself is free in that case.
    const Case cases[] = {
        {"identical file, free name", true, false, "IMG_LOGO", "logo.bmp"},
        {"identical file already IMG_LOGO", true, true, "IMG_LOGO", "logo.bmp"},
        {"different file", false, false, "IMG_LOGO0", "logo0.bmp"},
    };
    for (const Case& c : cases)
    {
        // Each case needs a target of its own. The project is closed before its folder is removed,
        // and the importer is deleted too, because it would still know the dialogs and mapped IDs
        // of the case before.
        Workspace().Close(false);
        std::filesystem::remove_all(m_Dir / "target");
        MakeFolder("target");
        Workspace().Create(TextOf("target"), Utf8Text("Target"));
        qev::DialogImporter::DeleteInstance();
        MakeFolder(ImagesFolder());
        const std::string own = PathOf(ImagesFolder() + "logo.bmp");
        if (c.bSameContent)
            std::filesystem::copy_file(Export("images/logo.bmp"), own);
        else
            MakeFile(ImagesFolder() + "logo.bmp", "another logo");
        int iExisting = 0;
        if (c.bRegisterFirst)
            iExisting = Workspace().GetImageIDM()->AddImage(Utf8Text("IMG_LOGO"), Utf8Text(own), false, false, 0);
        // Read before the import, so that the comparisons below would also notice a change to the
        // exported file itself.
        const std::string before = ReadFile("export/images/logo.bmp");

        ImportBoth();
        const int iLogo = Child<CGUIImage>(Dialog("A"), 0).GetImage();
        EXPECT_EQ(ImageName(iLogo), c.expectedName) << c.what;
        if (c.bRegisterFirst)
        {
            // The image must come back under the very ID it had, not under a second one for the
            // same file.
            EXPECT_EQ(iLogo, iExisting) << c.what;
        }
        EXPECT_EQ(ToUtf8(CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetImagePath(iLogo)),
                  PathOf(ImagesFolder() + c.expectedFile))
            << c.what;
        EXPECT_EQ(ReadFile(ImagesFolder() + c.expectedFile), before) << c.what;
        // The other project's export is never written to.
        EXPECT_EQ(ReadFile("export/images/logo.bmp"), before) << c.what;
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "export/images/logo0.bmp")) << c.what;
        // The log is not emptied between cases, so an error from an earlier case shows up again in
        // the later ones.
        EXPECT_TRUE(Errors().empty()) << c.what;
    }
}

TEST_F(DialogImporterTest, IDNamesTakeTheFirstFreeCandidate)
{
    MakeFile("taken.bmp", "x");
    WriteImage("taken.bmp", 2, 0x102030u);
    // With IMG_LOGO and IMG_LOGO1 taken, the next candidate is IMG_LOGO2. IMG_LOGO0 is free but
    // not chosen: the numbers for a taken name start at 1, unlike those for a clashing file, which
    // start at 0.
    for (const char* pName : {"IMG_LOGO", "IMG_LOGO1"})
        ASSERT_NE(Workspace().AddImageFromFile(Utf8Text(pName), FolderText(), Utf8Text("taken.bmp"), false, false, 0,
                                               true),
                  0);
    ImportBoth();
    EXPECT_EQ(ImageName(Child<CGUIImage>(Dialog("A"), 0).GetImage()), "IMG_LOGO2");
}

TEST_F(DialogImporterTest, IDsThatNoListNamesBecomeTheDummyIDs)
{
    Importer().AddDialog(ExportText("Main.xml"), Utf8Text("A"));
    // No image list and no language file: their references become 0.
    Prepare("", "fonts_Default.xml", "", "", "");
    Importer().ImportDialogs();
    CGUICompositeObject& main = Dialog("A");
    EXPECT_EQ(Child<CGUIImage>(main, 0).GetImage(), 0);
    EXPECT_EQ(Child<CGUITextField>(main, 1).GetLabel()->GetTextID(), 0);

    // Standard resources keep their negative IDs, 0 stays, unknown ones go.
    qev::ResourceImporter& texts = *Importer().GetHandler().GetImporter(qev::IMPORT_TEXT);
    qev::ResourceImporter& images = *Importer().GetHandler().GetImporter(qev::IMPORT_IMAGE);
    for (qev::ResourceImporter* pImporter : {&texts, &images})
    {
        // Negative IDs pass unchanged even when the importer has read no list. A positive ID is
        // looked up, and 4711, having no entry, becomes 0.
        EXPECT_EQ(pImporter->MapResourceID(-36), -36);
        EXPECT_EQ(pImporter->MapResourceID(0), 0);
        EXPECT_EQ(pImporter->MapResourceID(4711), 0);
    }
}

// A chain comes through the chain importer: without the export's animations
// file it becomes 0, and the object being read is noted.
TEST_F(DialogImporterTest, PropertyIDsAreDroppedDataPoolIDsKeepTheirNumbersChainsGoThroughTheirImporter)
{
    COutputFile output;
    {
        // The inner scope ends the writer before the text is read back. The values are read below
        // in the order in which they are written here.
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(output.Get());
        writer.WriteInt(7, "Property");
        writer.WriteInt(8, "DataPool");
        writer.WriteInt(9, "Chain");
        writer.WriteInt(10, "Object");
    }
    CInputFile input(output.Text());
    // The result is not used; the call makes sure that the importer and its handler are there
    // before the reader maps IDs through them.
    Importer().GetHandler();
    qev::ImportStreamReaderXML reader;
    reader.SetStreamingFile(input.Get());
    EXPECT_EQ(reader.ReadPropertyID("Property"), 0);
    EXPECT_EQ(reader.ReadDatapoolID("DataPool"), 8);
    EXPECT_EQ(reader.ReadAnimationChainID("Chain"), 0);
    // The source number 10 plays no part in the new name: it is the first object ID mapped in this
    // test and so gets number 1.
    EXPECT_EQ(ObjectName(reader.ReadObjectID("Object")), "OBJ_MAP_1");
    reader.ClearStreamingFile();
    auto* pChains = dynamic_cast<qev::ResourceAnimationChainImporter*>(
        Importer().GetHandler().GetImporter(qev::IMPORT_ANIMATION_CHAIN));
    ASSERT_NE(pChains, nullptr);
    // The chain was read before any object ID, so the importer could not name the object it
    // belongs to and noted this general wording instead.
    EXPECT_EQ(pChains->GetDroppedChainObjects(), std::vector<Qo_String>{Utf8Text("an object without an ID")});
}

TEST_F(DialogImporterTest, ADialogThatIsNoCompositeIsNotImported)
{
    // A geometry object as the root of a dialog file: it can be written and read, but the importer
    // accepts nothing but a composite there.
    CGUIGeometryObject plain(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0xFF000000u, CGUIGeometryObject::RECTANGLE, 1.0f,
                             true, 0);
    MakeFile("export/Plain.xml", DialogFileText(plain));
    Importer().AddDialog(ExportText("Plain.xml"), Utf8Text("A"));
    Importer().AddDialog(ExportText("Main.xml"), Utf8Text("B"));
    Prepare();
    EXPECT_THROW(Importer().ImportDialogs(), qev::DialogImporterException);
    // The same failure is logged twice, first where the type is checked and then, with the file's
    // path, where loading the dialog gives up.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "ERROR: DialogImporter::LoadDialog: Loaded object is no composite.\n",
                            "ERROR: DialogImporter::LoadDialog: Caught an unknown exception while loading dialog "
                            "from file '" +
                                Export("Plain.xml") + "'!\n"}));
    // "B" could be loaded by itself, but the failure of "A" ends the whole import and leaves the
    // project without either.
    EXPECT_TRUE(ListedNames().empty());
}

TEST_F(DialogImporterTest, AddDialogRefusesNamesThatAreTakenOrEmpty)
{
    AddDialogs({"Home"});
    Importer().AddDialog(ExportText("Main.xml"), Utf8Text("A"));
    // Three reasons for a refusal: the name is empty, "A" is already waiting to be imported, and
    // "Home" is already a dialog of the open project.
    for (const char* pName : {"", "A", "Home"})
        EXPECT_THROW(Importer().AddDialog(ExportText("Other.xml"), Utf8Text(pName)), qev::DialogImporterException)
            << pName;
    // The refused calls have left the list as it was, with the path first given for "A".
    ASSERT_EQ(Importer().GetDialogs().size(), 1u);
    EXPECT_EQ(ToUtf8(Importer().GetDialogPath(Utf8Text("A"))), Export("Main.xml"));
    EXPECT_THROW(Importer().GetDialogPath(Utf8Text("B")), qev::DialogImporterException);
    // Removing a name that is not in the list does nothing, while asking for its path throws.
    Importer().RemoveDialog(Utf8Text("B"));
    Importer().RemoveDialog(Utf8Text("A"));
    EXPECT_TRUE(Importer().GetDialogs().empty());
}

TEST_F(DialogImporterTest, ALanguageFileThatCannotBeLoadedSaysSoAndFlagsTheError)
{
    std::vector<std::string> boxes;
    // Stands in for the real message box: it records the icon's ID and the text and answers 0. It
    // holds a reference to the local boxes, so it has to be reset before the test ends.
    qev::MessageBoxCmd::SetPresenter([&boxes](const qev::MessageBoxCmd& box) {
        boxes.push_back(std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetMessage()));
        return 0;
    });
    EXPECT_THROW(Prepare("", "", "", "", "missing.lng"), qev::DialogImporterException);
    // The box is a queued command, not shown by Prepare itself; it reaches the presenter when the
    // queue is processed.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    qev::MessageBoxCmd::ResetPresenter();
    ASSERT_EQ(boxes.size(), 1u);
    // The recorded line begins with the icon's ID and a blank, so this checks the icon, and the
    // next line checks that the message quotes the full path.
    EXPECT_EQ(boxes[0].rfind("522 ", 0), 0u);
    EXPECT_NE(boxes[0].find("'" + Export("missing.lng") + "'"), std::string::npos) << boxes[0];
}

} // namespace dialog_importer_test
