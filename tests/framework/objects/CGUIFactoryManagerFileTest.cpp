/*
 * Loads dialogs by name from the test data folder and checks three things: the object tree that
 * comes back, the exact trace lines, and the state left in the manager and the reader. The fixture
 * registers the standard factory and points the registry's resource file handler at the folder, so
 * a load runs from name to file to reader to factory. The trace is mostly compared whole, which
 * makes the wording and the order of the messages part of the contract. The failures fall into two
 * groups: a file that cannot be opened throws, while a file that opens but cannot be read as a
 * dialog gives null or a partial tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CGUIFactoryManagerTestSupport.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIStandardFactory.h"

namespace
{

const std::string DIALOGS = std::string(VELTRA_TEST_DATA_DIR) + "/dialogs";

std::string FileText(const std::string& name)
{
    // Binary mode hands the bytes over unchanged, line ends included. A file that cannot be opened
    // gives an empty string and no error, so a wrong name shows up only in a later comparison.
    std::ifstream file(DIALOGS + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Dialog files under the test data folder, read with an XML reader through
// the standard factory.
class DialogFileTest : public FactoryManagerTestBase
{
protected:
    DialogFileTest()
    {
        m_pManager->AddFactory(new CGUIStandardFactory(), true);
        FileHandler()->SetResourcePath(Qo_String(DIALOGS.c_str()));
    }
    // The path is set on the handler held by the registry, not on the fixture, so it has to be
    // cleared here or it would stay set after the test.
    ~DialogFileTest() override { FileHandler()->SetResourcePath(Qo_String()); }

    static CGUIResourceFileHandler* FileHandler()
    {
        return CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    }

    // Takes ownership of the raw pointer the manager returns, so the tree is freed even when an
    // ASSERT leaves the test early.
    std::unique_ptr<CGUIObject> Load(const char* name)
    {
        return std::unique_ptr<CGUIObject>(m_pManager->LoadDialogFromFile(Qo_String(name)));
    }

    static std::string NotFound(const std::string& name)
    {
        return "ERROR: CGUIResourceFileHandler::Open: Could not find file '" + name + "'.\n";
    }

    // Nothing here passes the reader to the manager. The tests ask it for its line number to see
    // that a load has let go of the file.
    CGUIStreamReaderXML m_Reader;
};

TEST_F(DialogFileTest, ADialogIsFoundByItsNamePlusTheReadersSuffixAndReadWhole)
{
    // The suffix is added by the load, so "MainMenu" opens MainMenu.xml at the first try and
    // leaves no trace line.
    std::unique_ptr<CGUIObject> pDialog = Load("MainMenu");
    auto* pRoot = dynamic_cast<CGUICompositeObject*>(pDialog.get());
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->GetObjectID(), 100);
    EXPECT_EQ(pRoot->GetParent(), nullptr);
    EXPECT_EQ(ChildIDs(*pRoot), "101 102");
    auto* pInner = dynamic_cast<CGUICompositeObject*>(pRoot->GetChildList().GetLast());
    ASSERT_NE(pInner, nullptr);
    EXPECT_EQ(ChildIDs(*pInner), "103");
    EXPECT_TRUE(m_Trace.Lines().empty());
    EXPECT_TRUE(m_pManager->GetCurrentFileName().IsEmpty());
    // The reader was given the file back: it starts counting again.
    EXPECT_EQ(m_Reader.GetLineNumber(), 1u);
}

TEST_F(DialogFileTest, ANameThatCarriesTheSuffixIsFoundOnTheSecondTry)
{
    std::unique_ptr<CGUIObject> pDialog = Load("MainMenu.xml");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->GetObjectID(), 100);
    // The suffix is tried first even on a name that has one: "MainMenu.xml" is looked up as
    // "MainMenu.xml.xml", which leaves one error line, and then as it stands. A successful load
    // can therefore leave an error in the trace.
    EXPECT_EQ(m_Trace.Lines(), std::vector<std::string>{NotFound("MainMenu.xml.xml")});
}

TEST_F(DialogFileTest, AFileThatCannotBeOpenedThrowsAfterBothTries)
{
    EXPECT_THROW(Load("Missing"), CGUIException);
    const std::vector<std::string> expected = {
        NotFound("Missing.xml"), NotFound("Missing"),
        "ERROR: CGUIFactoryManager::LoadDialogFromFile: Could not open file 'Missing'.\n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_TRUE(m_pManager->GetCurrentFileName().IsEmpty());
}

TEST_F(DialogFileTest, FilesThatAreNoDialogOfVersionOneGiveNull)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
    };
    // The two files fail at different stages. The wrong version is turned down by a check with its
    // own message, while the wrong root tag surfaces as a streaming exception that the load
    // catches and reports with file name and line.
    const Case cases[] = {
        {"Version2", {"ERROR: CGUIFactoryManager::LoadDialogFromFile: Invalid file version 2.\n"}},
        {"NotADialog",
         {"ERROR: CGUIFactoryManager::LoadDialogFromFile: Caught streaming exception. Problem encountered while "
          "streaming file NotADialog.xml (Line 1) \nExpected tag: Dialog. Read tag: Settings. \n"}},
    };
    for (const Case& c : cases)
    {
        m_Trace.Clear();
        EXPECT_EQ(Load(c.name), nullptr) << c.name;
        EXPECT_EQ(m_Trace.Lines(), c.lines) << c.name;
        EXPECT_TRUE(m_pManager->GetCurrentFileName().IsEmpty()) << c.name;
        EXPECT_EQ(m_Reader.GetLineNumber(), 1u) << c.name;
    }
}

TEST_F(DialogFileTest, WithSkippingAnUnknownChildIsLeftOutOnceAndTheFlagLastsUntilTheNextFile)
{
    m_pManager->SetSkipCorruptedData(true);
    std::unique_ptr<CGUIObject> pDialog = Load("UnknownChild");
    auto* pRoot = dynamic_cast<CGUICompositeObject*>(pDialog.get());
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(ChildIDs(*pRoot), "201 203");
    // The line number is worked out from the file's text, so the data file can be edited without
    // touching the test. Skipping begins at the class ID, because the opening tag has been read by
    // then.
    const std::vector<std::string> expected = {
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: skipped corrupted data beginning at line " +
        std::to_string(LineOf(FileText("UnknownChild.xml"), "<ControlClassID>4711</ControlClassID>")) +
        " ID: 4711 Tag: GUICompositeObject\n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_TRUE(m_pManager->IsDataSkipped());

    EXPECT_NE(Load("MainMenu"), nullptr);
    EXPECT_FALSE(m_pManager->IsDataSkipped());
}

TEST_F(DialogFileTest, WithoutSkippingAnUnknownChildLosesTheDialogWithTheFileNameInTheReport)
{
    // Nothing here switches skipping off; the test relies on it being off at the start.
    EXPECT_EQ(Load("UnknownChild"), nullptr);
    const std::string line =
        std::to_string(LineOf(FileText("UnknownChild.xml"), "<ControlClassID>4711</ControlClassID>"));
    // The lines run from the inside out: first the unknown child 4711, then the composite -21 that
    // holds it, and last the file level, which adds name and line.
    const std::vector<std::string> expected = {
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Invalid control ID 4711 on Element 'GUICompositeObject'.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Invalid control ID -21 on Element 'GUICompositeObject'.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception.\nProblem encountered "
        "while streaming file UnknownChild.xml (Line " +
            line + ") \n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_TRUE(m_pManager->HasLoadingFailed());
}

TEST_F(DialogFileTest, ACutFileGivesTheTopObjectAsFarAsItWasRead)
{
    std::unique_ptr<CGUIObject> pDialog = Load("Truncated");
    auto* pRoot = dynamic_cast<CGUICompositeObject*>(pDialog.get());
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->GetObjectID(), 400);
    EXPECT_EQ(ChildIDs(*pRoot), "401");
    // A broken stream does not lose the dialog. The read error and the file level each leave a
    // line, and the top object still comes back with child 401.
    const std::vector<std::string> expected = {
        "ERROR: Error while reading file. Qo_File error code: 4\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception.\nProblem encountered "
        "while streaming file Truncated.xml (Line " +
            std::to_string(LineOf(FileText("Truncated.xml"), "")) + ") \n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
}

TEST_F(DialogFileTest, AFileOfTheCallerIsReportedAsAUserFile)
{
    // A file opened by the caller carries no name for the manager to report, so the message has a
    // fixed text in its place.
    CInputFile file(FileText("UnknownChild.xml"));
    EXPECT_EQ(m_pManager->LoadDialogFromFile(file.Get()), nullptr);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // traced.
    ASSERT_FALSE(m_Trace.Lines().empty());
    EXPECT_NE(m_Trace.Lines().back().find("streaming file Unknown, user file (Line "), std::string::npos)
        << m_Trace.Lines().back();
    EXPECT_TRUE(m_pManager->GetCurrentFileName().IsEmpty());

    m_Trace.Clear();
    // The cast selects the overload that takes a file pointer.
    EXPECT_EQ(m_pManager->LoadDialogFromFile(static_cast<Qo_File*>(nullptr)), nullptr);
    EXPECT_EQ(m_Trace.Lines(),
              std::vector<std::string>{"ERROR: CGUIFactoryManager::LoadDialogFromFile: File pointer is NULL.\n"});
}

TEST_F(DialogFileTest, AFailureOutsideTheStreamGivesNullWithALineAtEachStage)
{
    // Deleting the manager drops the standard factory with it, and the new one starts with an
    // empty factory list. The old pointer is dead after this, so m_pManager must be fetched again.
    CGUIComponentRegistry::GetInstance()->DeleteFactoryManager();
    m_pManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    EXPECT_EQ(Load("MainMenu"), nullptr);
    // One line per stage: the factory check, the stream load, the load from a file and the load by
    // name. The last one gives the name with the suffix that was opened.
    const std::vector<std::string> expected = {
        "ERROR: CGUIFactoryManager::CheckNofFactoryEntries: There are no factories in the factory list. Please "
        "create and add at least the standard factory.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Could not load dialog from streaming file.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file "
        "'MainMenu.xml'.\n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_TRUE(m_pManager->GetCurrentFileName().IsEmpty());
    EXPECT_EQ(m_Reader.GetLineNumber(), 1u);
}

} // namespace
