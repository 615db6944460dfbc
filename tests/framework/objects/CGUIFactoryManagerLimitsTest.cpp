/*
 * Checks two limits on dialog streams, in XML and in binary form: how deep blocks may nest, and a
 * child count that promises more children than the stream holds. The helpers build the streams as
 * text from blocks that the real writers produce, and the manager reads them through the standard
 * factory. A refused dialog gives null and two trace lines, the first naming the cause and the
 * line, the second coming from the file level that caught the exception. The tests take the limit
 * from MaxNestingDepth, but the expected message spells out 256, so a new limit has to be changed
 * in both places.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUIFactoryManagerTestSupport.h"
#include "CGUIQuitCmd.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "NestedStreamText.h"

namespace
{

// A plain object whose command behaviour's command holds an additional
// command, which holds one, and so on, depth commands in all.
std::string NestedCommandsFile(size_t depth)
{
    // Three commands are built in all; the depth comes from joining their written text, so even
    // 100,000 levels need no chain of live objects.
    NSmartPtr::SharedPtr<CGUICommand> pInner(new CGUIQuitCmd());
    NSmartPtr::SharedPtr<CGUICommand> pOuter(new CGUIQuitCmd());
    pOuter->AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()), false);
    const std::string command = WrittenBlock<CGUIStreamWriterXML>(*pInner);
    const std::string nested = NestedBlocks(command, WrittenBlock<CGUIStreamWriterXML>(*pOuter), depth);

    CGUIObject object(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 5);
    auto* pBehaviour = new CGUISingleCmdBehaviour();
    // The object is written with the plain inner command, whose text then marks the spot where the
    // nested block goes in. This works only while a command writes the same text alone and inside
    // a behaviour; otherwise find gives npos and the check below reports it.
    pBehaviour->SetCommand(pInner, BT_CLICK);
    object.SetBehaviour(pBehaviour);
    const std::string block = WrittenBlock<CGUIStreamWriterXML>(object);
    const size_t at = block.find(command);
    EXPECT_NE(at, std::string::npos);
    return DialogFileAround<CGUIStreamWriterXML>(block.substr(0, at) + nested + block.substr(at + command.size()));
}

// The text with the first occurrence of the needle replaced.
std::string Replaced(std::string text, const std::string& needle, const std::string& replacement)
{
    // A missing needle fails the test but returns the text unchanged, since replace would throw at
    // npos.
    const size_t at = text.find(needle);
    EXPECT_NE(at, std::string::npos) << needle;
    if (at != std::string::npos)
        text.replace(at, needle.size(), replacement);
    return text;
}

// How many composites a tree nests, itself included.
size_t DepthOf(const CGUIObject& object)
{
    size_t depth = 1;
    // Follows the first child of each level only, so the result is the depth of a tree with one
    // child per level. A composite holding one empty composite gives 2, and a plain object alone
    // gives 1.
    for (const CGUIObject* pLevel = &object; pLevel->IsComposite();)
    {
        const auto& children = static_cast<const CGUICompositeObject*>(pLevel)->GetChildList();
        if (children.GetCount() == 0)
            break;
        pLevel = children.GetFirst();
        ++depth;
    }
    return depth;
}

// The line of the n-th (from 1) occurrence of the needle, as the XML reader
// counts it.
unsigned LineOfOccurrence(const std::string& text, const std::string& needle, size_t n)
{
    size_t position = 0;
    for (size_t i = 0; i < n && position != std::string::npos; ++i)
        position = text.find(needle, i == 0 ? 0 : position + 1);
    EXPECT_NE(position, std::string::npos) << needle << " #" << n;
    unsigned line = 1;
    // The bound on the text's size matters when the needle is missing: position is then npos and
    // would run far past the end.
    for (size_t i = 0; i < position && i < text.size(); ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

const std::string REFUSED_BY_DEPTH = "ERROR: CGUIFactoryManager::LoadDialogFromStream: The blocks nest deeper than 256 "
                                     "levels at line ";
// Only the start of the message. The tests compare it with rfind at position 0, which matches a
// prefix and leaves the file name and line after it open.
const std::string CAUGHT = "ERROR: CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception.\n";

// Dialog streams read through the standard factory, as the programs read
// their dialog files.
class FactoryManagerLimitsTest : public FactoryManagerTestBase
{
protected:
    FactoryManagerLimitsTest() { m_pManager->AddFactory(new CGUIStandardFactory(), true); }

    std::unique_ptr<CGUIObject> Read(bool bBinary, const std::string& file)
    {
        // The flag must be the same for Read and Nested, because reader and writer have to use the
        // same form.
        return bBinary ? ReadDialogFile<CGUIStreamReaderBinary>(*m_pManager, file)
                       : ReadDialogFile<CGUIStreamReaderXML>(*m_pManager, file);
    }
    static std::string Nested(bool bBinary, size_t depth)
    {
        return bBinary ? NestedCompositesFile<CGUIStreamWriterBinary, CGUICompositeObject>(depth)
                       : NestedCompositesFile<CGUIStreamWriterXML, CGUICompositeObject>(depth);
    }
};

TEST_F(FactoryManagerLimitsTest, ADialogNestedToTheLimitLoadsWhole)
{
    for (const bool bBinary : {false, true})
    {
        m_Trace.Clear();
        const std::unique_ptr<CGUIObject> pDialog = Read(bBinary, Nested(bBinary, CGUIFactoryManager::MaxNestingDepth));
        ASSERT_NE(pDialog, nullptr) << (bBinary ? "binary" : "XML");
        // Counting the levels shows that nothing was cut off, which a non-null result alone would
        // not.
        EXPECT_EQ(DepthOf(*pDialog), CGUIFactoryManager::MaxNestingDepth) << (bBinary ? "binary" : "XML");
        EXPECT_TRUE(m_Trace.Lines().empty()) << (bBinary ? "binary" : "XML");
        EXPECT_FALSE(m_pManager->IsReadRefused());
    }
}

TEST_F(FactoryManagerLimitsTest, ADialogNestedDeeperIsRefusedWholeWithOneLineWhateverTheSkipping)
{
    struct Case
    {
        const char* name;
        bool bBinary;
        size_t depth;
        bool bSkip;
    };
    // The first case is the smallest depth that must fail. The skipping case shows that a dialog
    // nested too deep is not treated as corrupted data that could be left out.
    const Case cases[] = {
        {"XML one level too deep", false, CGUIFactoryManager::MaxNestingDepth + 1, false},
        {"XML 100,000 deep", false, 100000, false},
        {"XML 100,000 deep, skipping corrupted data", false, 100000, true},
        {"binary 100,000 deep", true, 100000, false},
    };
    for (const Case& c : cases)
    {
        m_Trace.Clear();
        m_pManager->SetSkipCorruptedData(c.bSkip);
        const std::string file = Nested(c.bBinary, c.depth);
        EXPECT_EQ(Read(c.bBinary, file), nullptr) << c.name;
        // The reported line is that of the first block beyond the limit, so with a limit of 256 it
        // is the 257th composite's class ID. The binary form has no lines, and its number stays at
        // 1.
        const unsigned line =
            c.bBinary ? 1u
                      : LineOfOccurrence(file, "<ControlClassID>-21</ControlClassID>",
                                         CGUIFactoryManager::MaxNestingDepth + 1);
        ASSERT_EQ(m_Trace.Lines().size(), 2u) << c.name;
        EXPECT_EQ(m_Trace.Lines()[0], REFUSED_BY_DEPTH + std::to_string(line) + ". The dialog is refused.\n")
            << c.name;
        EXPECT_EQ(m_Trace.Lines()[1].rfind(CAUGHT, 0), 0u) << c.name << ": " << m_Trace.Lines()[1];
        EXPECT_TRUE(m_pManager->HasLoadingFailed()) << c.name;
        EXPECT_FALSE(m_pManager->IsDataSkipped()) << c.name;
    }

    // The next dialog is read as usual.
    m_Trace.Clear();
    // The same manager is used again, so a refusal must not stick to it. The last case above left
    // skipping off.
    EXPECT_NE(Read(false, Nested(false, 3)), nullptr);
    EXPECT_TRUE(m_Trace.Lines().empty());
}

TEST_F(FactoryManagerLimitsTest, CommandsNestedTooDeepRefuseTheirDialog)
{
    // A shallow chain has to load first, so that the refusal below can only come from the depth.
    EXPECT_NE(Read(false, NestedCommandsFile(10)), nullptr);
    EXPECT_TRUE(m_Trace.Lines().empty());

    const std::string file = NestedCommandsFile(100000);
    // Command n stands at level n + 2. With a limit of 256 the 255th command is at level 257 and
    // is the first one refused, hence the limit minus 1 in the search.
    EXPECT_EQ(Read(false, file), nullptr);
    // The object is the first level, its behaviour the second.
    const unsigned line =
        LineOfOccurrence(file, "<CommandClassID>", CGUIFactoryManager::MaxNestingDepth - 1);
    ASSERT_EQ(m_Trace.Lines().size(), 2u);
    EXPECT_EQ(m_Trace.Lines()[0], REFUSED_BY_DEPTH + std::to_string(line) + ". The dialog is refused.\n");
    EXPECT_EQ(m_Trace.Lines()[1].rfind(CAUGHT, 0), 0u) << m_Trace.Lines()[1];
}

TEST_F(FactoryManagerLimitsTest, AChildCountBeyondTheChildrenIsReportedAsSuchAndRefusesTheDialog)
{
    // The XML form ends the children with a closing tag, the binary form
    // with the end of the data.
    const std::string oneChild = XmlCompositeBlock(400, {XmlObjectBlock(401)});
    const std::string xmlTop = XmlDialog(1, Replaced(oneChild, "<ChildCount>1</", "<ChildCount>3</"));
    // The outer composite's own count is right and only the inner one's is raised from 1 to 2. The
    // inner block closes first, so the first closing children tag in the text is the one the
    // message must point to.
    const std::string xmlInner =
        XmlDialog(1, XmlCompositeBlock(300, {XmlObjectBlock(301), Replaced(oneChild, "<ChildCount>1</",
                                                                           "<ChildCount>2</")}));
    CGUICompositeObject parent(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 5);
    CGUIObject* pChild = new CGUIObject(&parent, 0.0f, 0.0f, 10.0f, 10.0f, 6);
    // The child is written once more on its own so that its bytes can be found inside the parent's
    // block. The count ends with its lowest byte, directly before the child, so changing that one
    // byte turns 1 into 4.
    const std::string child = WrittenBlock<CGUIStreamWriterBinary>(*pChild);
    std::string binary = WrittenBlock<CGUIStreamWriterBinary>(parent);
    // The count is the 32-bit word before the child's block.
    binary[binary.rfind(child) - 1] = 4;
    // The file is put around the block only after the count has been changed, so the search above
    // sees nothing but the parent's own bytes.
    binary = DialogFileAround<CGUIStreamWriterBinary>(binary);

    struct Case
    {
        const char* name;
        bool bBinary;
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"XML, the dialog's count", false, xmlTop,
         "ChildCount is 3, but the blocks of the children end after 1 at line " +
             std::to_string(LineOf(xmlTop, "</Children>")) + ".\n"},
        {"XML, an inner composite's count", false, xmlInner,
         "ChildCount is 2, but the blocks of the children end after 1 at line " +
             std::to_string(LineOfOccurrence(xmlInner, "</Children>", 1)) + ".\n"},
        {"binary, the dialog's count", true, binary,
         "ChildCount is 4, but the blocks of the children end after 1 at line 1.\n"},
    };
    for (const Case& c : cases)
    {
        m_Trace.Clear();
        EXPECT_EQ(Read(c.bBinary, c.file), nullptr) << c.name;
        ASSERT_EQ(m_Trace.Lines().size(), 2u) << c.name;
        EXPECT_EQ(m_Trace.Lines()[0], "ERROR: GUICompositeObject::ReadFromStream: " + c.message) << c.name;
        EXPECT_EQ(m_Trace.Lines()[1].rfind(CAUGHT, 0), 0u) << c.name << ": " << m_Trace.Lines()[1];
    }
}

} // namespace
