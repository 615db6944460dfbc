/*
 * Checks how the application object loads a dialog by name, from the file on disk to the object
 * tree handed back and the lines written to the trace. The base fixture points the registry's
 * resource path at the test data, and its Load helper checks both out-parameters and the current
 * stream reader on success and failure alike. The derived fixture redirects the path to a
 * temporary folder, where dialogs are first written in binary form and then loaded. The factory
 * manager's streaming mode decides which suffix and reader a load uses.
 */
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIObject.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_PlatformFile.h"
#include "Qo_String.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

const std::string DIALOGS = std::string(VELTRA_TEST_DATA_DIR) + "/dialogs";

// An application object with the standard factory, the dialog files of the
// test data as resource path and an XML reader that is current before and
// after every load.
class LoadDialogTest : public ::testing::Test
{
protected:
    // The registry outlives a single test, so the old factory manager is dropped first and the
    // standard factory goes into a new one. The application object comes last, when factory, path
    // and log are in place.
    LoadDialogTest()
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->DeleteFactoryManager();
        pRegistry->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
        pRegistry->GetResourceFileHandler()->SetResourcePath(Qo_String(DIALOGS.c_str()));
        pRegistry->GetTrace()->AddObserver(&m_Log);
        m_pGui = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
    }
    ~LoadDialogTest() override
    {
        // The application object takes the factory manager with it.
        m_pGui.reset();
        // The path is cleared and the log detached here because the registry lives on, while m_Log
        // is destroyed right after this body.
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->GetResourceFileHandler()->SetResourcePath(Qo_String());
        pRegistry->GetTrace()->RemoveObserver(&m_Log);
    }

    static CGUIFactoryManager* FactoryManager() { return CGUIComponentRegistry::GetInstance()->GetFactoryManager(); }

    // Loads with both out-parameters preset, and checks that the flag is
    // cleared, the value untouched and the outer reader current again.
    std::unique_ptr<CGUICompositeObject> Load(const char* name)
    {
        // Both presets differ from a plain default, so a cleared flag and an untouched value can
        // be told from variables that merely started out as false and 0.
        bool bFlag = true;
        int iValue = 42;
        // The caller owns the returned dialog; a failed load gives an empty pointer.
        std::unique_ptr<CGUICompositeObject> pDialog(m_pGui->LoadDialog(Qo_String(name), bFlag, iValue));
        EXPECT_FALSE(bFlag) << name;
        EXPECT_EQ(iValue, 42) << name;
        // A load switches to a reader that fits the streaming mode, so this would fail if the
        // switch were not undone, also after an error in the middle of a file.
        EXPECT_EQ(CGUIStreamReader::GetInstance(), &m_OuterReader) << name;
        return pDialog;
    }

    static std::string NotFound(const std::string& name)
    {
        return "ERROR: CGUIResourceFileHandler::Open: Could not find file '" + name + "'.\n";
    }

    CGUIStreamReaderXML m_OuterReader;
    LogCapture m_Log;
    std::unique_ptr<CGUI> m_pGui;
};

std::string ChildIDs(const CGUICompositeObject& composite)
{
    // Covers direct children only, in list order. The separator is left out while the text is
    // still empty, so 101 and 102 give "101 102" and an empty composite gives "".
    std::string text;
    for (auto* pNode = composite.GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        text += (text.empty() ? "" : " ") + std::to_string(pNode->m_Element->GetObjectID());
    return text;
}

TEST_F(LoadDialogTest, AnXMLDialogIsReturnedWithoutParent)
{
    std::unique_ptr<CGUICompositeObject> pDialog = Load("MainMenu");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->GetObjectID(), 100);
    EXPECT_EQ(pDialog->GetParent(), nullptr);
    EXPECT_EQ(ChildIDs(*pDialog), "101 102");
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(LoadDialogTest, AFileThatCannotBeOpenedEndsInTheLoadDialogLine)
{
    // The reader of the streaming mode names the suffix tried first; the
    // factory manager then passes its exception on.
    struct Case
    {
        Qo_Int32 mode;
        const char* suffix;
    };
    // Mode 7 stands for a value other than 0 and 1 and is expected to behave like 1, with ".bin"
    // tried first.
    for (const Case& c : {Case{0, ".xml"}, Case{1, ".bin"}, Case{7, ".bin"}})
    {
        m_Log.lines.clear();
        FactoryManager()->SetStreamingMode(c.mode);
        EXPECT_EQ(Load("Missing"), nullptr) << "mode " << c.mode;
        // The order is part of the check: in mode 0 the handler reports "Missing.xml", then the
        // bare "Missing", then the factory manager reports its failure and LoadDialog adds the
        // last line.
        const std::vector<std::string> expected = {
            NotFound(std::string("Missing") + c.suffix), NotFound("Missing"),
            "ERROR: CGUIFactoryManager::LoadDialogFromFile: Could not open file 'Missing'.\n",
            "ERROR: could not load dialog 'Missing'.\n"};
        EXPECT_EQ(m_Log.lines, expected) << "mode " << c.mode;
    }
}

TEST_F(LoadDialogTest, AFileThatCannotBeReadGivesOnlyTheFactoryManagersMessages)
{
    struct Case
    {
        const char* name;
        std::string lastLineStart;
    };
    // The second entry stops at "(Line " because the position that follows is not pinned down. The
    // comparison below therefore cuts the logged line to the length of the expected start.
    const Case cases[] = {
        {"Version2", "ERROR: CGUIFactoryManager::LoadDialogFromFile: Invalid file version 2.\n"},
        {"UnknownChild", "ERROR: CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception.\n"
                         "Problem encountered while streaming file UnknownChild.xml (Line "},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_EQ(Load(c.name), nullptr) << c.name;
        ASSERT_FALSE(m_Log.lines.empty()) << c.name;
        EXPECT_EQ(m_Log.lines.back().substr(0, c.lastLineStart.size()), c.lastLineStart) << c.name;
        // Once the file has been opened, a failure must not produce LoadDialog's own line, in
        // contrast to a file that cannot be opened.
        for (const std::string& line : m_Log.lines)
            EXPECT_EQ(line.find("could not load dialog"), std::string::npos) << c.name << ": " << line;
    }
}

TEST_F(LoadDialogTest, ATopObjectThatIsNoCompositeIsNoDialog)
{
    // The file itself streams without complaint, so the single line comes from LoadDialog, which
    // rejects the top object for its type.
    EXPECT_EQ(Load("PlainObject"), nullptr);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: could not load dialog 'PlainObject'.\n"});
}

// Binary dialog files written into a folder of their own.
class BinaryLoadDialogTest : public LoadDialogTest
{
protected:
    // The base constructor has already set the test data path, so it is replaced here. The random
    // number in the folder name keeps parallel runs apart.
    BinaryLoadDialogTest()
        : m_Folder(std::filesystem::temp_directory_path() /
                   ("veltra_dialogs_" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(m_Folder);
        CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->SetResourcePath(
            Qo_String(m_Folder.string().c_str()));
        // Mode 1 makes Load("Settings") look for "Settings.bin" and read it with the binary
        // reader.
        FactoryManager()->SetStreamingMode(1);
    }
    ~BinaryLoadDialogTest() override { std::filesystem::remove_all(m_Folder); }

    // The dialog file as the exporter writes it: the "Dialog" tag (nothing in
    // the binary form), the header of version 1 and the top object's block.
    void WriteDialog(const char* fileName, CGUIObject& top, int iEndianness, int iAlignment)
    {
        Qo_PlatformFile file((m_Folder / fileName).string().c_str(), Qo_File::MODE_WRITE);
        ASSERT_TRUE(file.IsOpen());
        // The top object gets no writer as an argument; it streams through the writer that is
        // current while this one lives. Byte order and alignment are set before the first output
        // so that the whole file is written the same way. The file is declared first and so
        // outlives the writer.
        CGUIStreamWriterBinary writer;
        ASSERT_TRUE(writer.SetEndianness(iEndianness));
        ASSERT_TRUE(writer.SetAlignment(iAlignment));
        writer.SetStreamingFile(&file);
        writer.WriteCommentTag("Dialog");
        writer.WriteStreamingFileHeader(1);
        top.WriteToStream(true);
        writer.WriteCommentTag("/Dialog");
    }

    std::filesystem::path m_Folder;
};

TEST_F(BinaryLoadDialogTest, ABinaryDialogIsReadWithTheBinaryReaderInEverySetting)
{
    // The nested panel makes the reader recurse: 500 holds 501 and 502, and 502 holds 503. Passing
    // the parent enters a child into the parent's list.
    CGUICompositeObject top(nullptr, 0, 0, 320, 240, 500);
    new CGUIObject(&top, 1, 2, 3, 4, 501);
    auto* pPanel = new CGUICompositeObject(&top, 10, 20, 100, 50, 502);
    new CGUIObject(pPanel, 5, 5, 10, 10, 503);

    // Two byte orders times four alignments give eight rounds. The loading side is told neither
    // setting, so it has to get both from the file.
    for (int iEndianness : {0, 1})
    {
        for (int iAlignment : {0, 1, 2, 3})
        {
            WriteDialog("Settings.bin", top, iEndianness, iAlignment);
            std::unique_ptr<CGUICompositeObject> pDialog = Load("Settings");
            const std::string what = "endianness " + std::to_string(iEndianness) + ", alignment " +
                                     std::to_string(iAlignment);
            ASSERT_NE(pDialog, nullptr) << what;
            EXPECT_EQ(pDialog->GetObjectID(), 500) << what;
            EXPECT_EQ(ChildIDs(*pDialog), "501 502") << what;
            // The last child is 502. The cast proves that it came back as a composite and not as a
            // plain object.
            auto* pInner = dynamic_cast<CGUICompositeObject*>(pDialog->GetChildList().GetLast());
            ASSERT_NE(pInner, nullptr) << what;
            EXPECT_EQ(ChildIDs(*pInner), "503") << what;
            // A float is sensitive to wrong byte order and to misplaced padding, so the width
            // checks the payload beyond the IDs.
            EXPECT_FLOAT_EQ(pInner->GetWidth(), 100.0f) << what;
        }
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
