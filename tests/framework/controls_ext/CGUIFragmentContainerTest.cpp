/*
 * Checks a container that shows the content of another dialog file. The fixture writes small
 * dialog files to a temporary folder; a container gets a file name, which makes a load pending,
 * and loads at its next drawing or at once through SetFragmentName. The tests follow this path
 * through the placeholder shown without a fragment, the size taken from the fragment, two guards
 * against recursion, one by object ID and one by file name, and streaming. The last part puts in
 * an application whose dialogs come with a bitmap plane, so that the fragment is shown through the
 * plane and does not become a child.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIBitmapPlane.h"
#include "CGUIFragmentContainer.h"
#include "CGUIStreamingException.h"
#include "TempResourceFolder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Dialog files in a folder of the test's own.
class FragmentContainerTest : public BarTest
{
protected:
    // A dialog file holding the top object's block.
    void WriteDialog(const std::string& name, CGUIObject& top)
    {
        // The name comes without the ending, just as a container is given it in
        // SetFragmentFileName.
        m_Folder.Write(name + ".xml", "<Dialog>\n<FileVersion>1</FileVersion>\n" + WritePart(top, true) + "</Dialog>\n");
    }
    // A panel of the size with one child (ID + 1).
    void WritePanel(const std::string& name, ObjectHandle_t id, float w = 320, float h = 240)
    {
        // This panel is needed only until its text is written; a load builds new objects from the
        // file.
        CGUICompositeObject panel(nullptr, 0, 0, w, h, id);
        // With ID 0 the child gets 0 too, because 0 + 1 would be 1, the ID of the application.
        new CGUIObject(&panel, 5, 5, 10, 10, id != 0 ? id + 1 : 0);
        WriteDialog(name, panel);
    }
    // Compares whole lines, so the text must include the prefix and the line break at the end.
    int CountLogged(const std::string& line) const
    {
        return static_cast<int>(std::count(m_Log.lines.begin(), m_Log.lines.end(), line));
    }
    // The placeholder of a container of 100 x 50 at (20, 30).
    static std::vector<std::string> Placeholder(const char* previousWidth)
    {
        // The corners are (20, 30) and (20 + 100, 30 + 50) = (120, 80): a filled box, its two
        // diagonals at width 2, then the width from before. The order counts, as the whole list is
        // compared.
        return {"Color ff44ff11",  "FilledRect 20,30,120,80", "Color ffff66aa", "LineWidth 2",
                "Line 20,30,120,80", "Line 120,30,20,80", std::string("LineWidth ") + previousWidth};
    }
    // A null name leaves the container without a file name, so that it has nothing to load.
    std::unique_ptr<CGUIFragmentContainer> NewContainer(CGUICompositeObject* pParent, const char* name)
    {
        auto pContainer = std::make_unique<CGUIFragmentContainer>(pParent, 20, 30, 100, 50, 0);
        if (name != nullptr)
            pContainer->SetFragmentFileName(Qo_String(name));
        return pContainer;
    }

    // Lives as long as the fixture, because containers may load from it as late as their drawing.
    TempResourceFolder m_Folder;
};

TEST_F(FragmentContainerTest, WithoutAFragmentThePlaceholderIsDrawnAndTheLineWidthPutBack)
{
    struct Case
    {
        const char* name;
        const char* file;
        const char* log;
    };
    const Case cases[] = {
        {"no name", nullptr, nullptr},
        {"missing file", "Missing", "ERROR: could not load dialog 'Missing'.\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        auto pContainer = NewContainer(Root(), c.file);
        // Differs from the width 2 of the diagonals, so the last call in the list proves that the
        // earlier width is restored.
        m_Gfx.SetLineWidth(3);
        Draw(*pContainer);
        EXPECT_EQ(m_Gfx.Drawing(), Placeholder("3")) << c.name;
        EXPECT_EQ(pContainer->GetFragmentRoot(), nullptr) << c.name;
        // Only a pending load is tried again.
        Draw(*pContainer);
        if (c.log != nullptr)
        {
            // One line after two drawings: a failed load does not stay pending, so a missing file
            // is not reported again at every drawing.
            EXPECT_EQ(CountLogged(c.log), 1) << c.name;
        }
        EXPECT_FALSE(pContainer->IsLoadPending()) << c.name;
    }
}

TEST_F(FragmentContainerTest, TheFragmentLoadsAtTheNextDrawingAndBecomesTheOnlyChild)
{
    WritePanel("Panel", 200);
    auto pContainer = NewContainer(Root(), "Panel");
    // This child is there to be replaced: had the load kept it, the child count below would be 2.
    new CGUIObject(pContainer.get(), 0, 0, 5, 5, 0);
    EXPECT_TRUE(pContainer->IsLoadPending());
    EXPECT_EQ(pContainer->GetFragmentRoot(), nullptr);
    Draw(*pContainer);
    ASSERT_NE(pContainer->GetFragmentRoot(), nullptr);
    EXPECT_EQ(pContainer->GetFragmentRoot()->GetObjectID(), 200);
    EXPECT_EQ(pContainer->GetChildCount(), 1u);
    EXPECT_EQ(pContainer->GetChild(0), pContainer->GetFragmentRoot());
    // The message calls front(), which is not allowed on an empty list. The macro evaluates it
    // only when the check fails, and then the list has at least one line.
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
    // Without auto size the container keeps its size.
    EXPECT_EQ(GeometryOf(pContainer.get()), "20,30,100,50");

    // A new name waits while a fragment is shown; the next load takes it.
    WritePanel("Other", 300);
    pContainer->SetFragmentFileName(Qo_String("Other"));
    Draw(*pContainer);
    EXPECT_EQ(pContainer->GetFragmentRoot()->GetObjectID(), 200);
    // Loads without waiting for a drawing and swaps the shown fragment for the one named last.
    pContainer->SetFragmentName();
    EXPECT_EQ(pContainer->GetFragmentRoot()->GetObjectID(), 300);
    EXPECT_EQ(pContainer->GetChildCount(), 1u);
}

TEST_F(FragmentContainerTest, WithAutoSizeTheContainerTakesTheFragmentsSizeAndKeepsIt)
{
    WritePanel("Panel", 200, 320, 240);
    auto pContainer = NewContainer(Root(), "Panel");
    pContainer->SetAutoSize(true);
    // Before a fragment is loaded the size can still be set.
    pContainer->SetWidth(90);
    EXPECT_FLOAT_EQ(pContainer->GetWidth(), 90);
    pContainer->SetFragmentName();
    // Only the size comes from the panel; the position stays at 20,30.
    EXPECT_EQ(GeometryOf(pContainer.get()), "20,30,320,240");
    // From here on the fragment decides the size, so both setters must have no effect.
    pContainer->SetWidth(100);
    pContainer->SetHeight(100);
    EXPECT_EQ(GeometryOf(pContainer.get()), "20,30,320,240");
}

// The ID of the fragment's root is compared with those above the container, up to the application
// with ID 1. A match means that the container would sit inside its own content. Two IDs of 0 are
// no match.
TEST_F(FragmentContainerTest, AFragmentWithTheIDOfAnAncestorIsRefused)
{
    struct Case
    {
        const char* name;
        ObjectHandle_t root;
        ObjectHandle_t ancestor;
        bool refused;
    };
    const Case cases[] = {
        {"the parent's ID", 300, 300, true},
        {"the application's ID", 1, 300, true},
        {"another ID", 301, 300, false},
        {"ID 0", 0, 0, false},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        WritePanel("Panel", c.root);
        CGUICompositeObject parent(Root(), 0, 0, 320, 240, c.ancestor);
        auto pContainer = NewContainer(&parent, "Panel");
        Draw(*pContainer);
        EXPECT_EQ(pContainer->GetFragmentRoot() == nullptr, c.refused) << c.name;
        EXPECT_EQ(CountLogged("ERROR: CGUIFragmentContainer::SetFragmentName: Recursion detected.\n"),
                  c.refused ? 1 : 0)
            << c.name;
        // A refused fragment is treated like a missing one: the placeholder is drawn and no child
        // stays behind.
        if (c.refused)
        {
            EXPECT_EQ(m_Gfx.Drawing(), Placeholder("1")) << c.name;
        }
        EXPECT_EQ(pContainer->GetChildCount(), c.refused ? 0u : 1u) << c.name;
        pContainer.reset();
    }
}

TEST_F(FragmentContainerTest, AFragmentThatEmbedsItselfEndsAfterOneLevel)
{
    // Self holds a container that names Self; Ring holds one naming Link,
    // which names Ring again.
    const auto writeEmbedding = [this](const char* file, const char* embedded) {
        // The ID 0 keeps the guard by ID out of play, so the guard by file name has to end the
        // recursion.
        CGUICompositeObject top(nullptr, 0, 0, 100, 100, 0);
        auto* pInner = new CGUIFragmentContainer(&top, 0, 0, 50, 50, 0);
        pInner->SetFragmentFileName(Qo_String(embedded));
        WriteDialog(file, top);
    };
    writeEmbedding("Self", "Self");
    writeEmbedding("Ring", "Link");
    writeEmbedding("Link", "Ring");
    struct Case
    {
        const char* file;
        int depth;
    };
    // The depth counts the fragments loaded along the chain. Self loads once, and the container
    // inside it is refused because Self is still being loaded. Ring loads Ring and then Link,
    // whose container names Ring again and is refused, which gives 2.
    const Case cases[] = {{"Self", 1}, {"Ring", 2}};
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        auto pContainer = NewContainer(Root(), c.file);
        // No drawing follows, so the embedded containers have to load within this one call.
        pContainer->SetFragmentName();
        // Follow the chain of loaded fragments.
        int iDepth = 0;
        const CGUIFragmentContainer* pLevel = pContainer.get();
        // Each turn goes from a container to its fragment's root and on to that root's first
        // child, the embedded container. The loop ends at the refused one, which has no fragment
        // root.
        while (pLevel != nullptr && pLevel->GetFragmentRoot() != nullptr)
        {
            ++iDepth;
            auto* pRoot = dynamic_cast<CGUICompositeObject*>(pLevel->GetFragmentRoot());
            ASSERT_NE(pRoot, nullptr) << c.file;
            pLevel = dynamic_cast<const CGUIFragmentContainer*>(pRoot->GetChild(0));
        }
        EXPECT_EQ(iDepth, c.depth) << c.file;
        EXPECT_EQ(CountLogged("ERROR: recursion detected.\n"), 1) << c.file;
    }
    // Every load took its own name out again.
    m_Log.lines.clear();
    auto pAgain = NewContainer(Root(), "Ring");
    pAgain->SetFragmentName();
    // Had the name Ring stayed marked as being loaded, this outer load would be refused straight
    // away and the root would be null.
    EXPECT_NE(pAgain->GetFragmentRoot(), nullptr);
    EXPECT_EQ(CountLogged("ERROR: recursion detected.\n"), 1);
}

TEST_F(FragmentContainerTest, ReadingLoadsTheNamedFragmentInPlaceOfTheChildrenRead)
{
    WritePanel("Panel", 200);
    auto pContainer = NewContainer(Root(), "Panel");
    pContainer->SetAutoSize(true);
    pContainer->SetFragmentName();
    const std::string xml = WritePart(*pContainer, true);
    EXPECT_EQ(xml.find("<GUIFragmentContainer>\n<ControlClassID>-55</ControlClassID>\n<ClassVersion>1</ClassVersion>\n"),
              0u);
    EXPECT_NE(xml.find("<GUIFragmentContainer>\n<FragmentFileName>Panel</FragmentFileName>\n<AutoSize>true</AutoSize>\n"
                       "</GUIFragmentContainer>\n"),
              std::string::npos);
    // The written tree carries the loaded fragment as a child.
    EXPECT_NE(xml.find("<ObjectID>201</ObjectID>"), std::string::npos);

    // The file changed since: the read container shows the new one.
    WritePanel("Panel", 400, 200, 100);
    // The text still carries the old fragment with its child 201, but the file now holds root 400
    // at 200 x 100. The file must win, and auto size must follow its new size.
    std::unique_ptr<CGUIObject> pRead(LoadControl(xml));
    auto* pFragment = dynamic_cast<CGUIFragmentContainer*>(pRead.get());
    ASSERT_NE(pFragment, nullptr);
    ASSERT_NE(pFragment->GetFragmentRoot(), nullptr);
    EXPECT_EQ(pFragment->GetFragmentRoot()->GetObjectID(), 400);
    EXPECT_EQ(pFragment->GetChildCount(), 1u);
    EXPECT_TRUE(pFragment->GetAutoSize());
    EXPECT_EQ(GeometryOf(pFragment), "20,30,200,100");

    CGUIFragmentContainer bad;
    // The container writes class version 1, so a block marked 2 must be refused.
    EXPECT_THROW(ReadPart(bad, WithClassVersion(WritePart(*pContainer, false), 2)), CGUIStreamingException);
}

// An application object that shows every fragment through a bitmap plane of
// the dialog, as the editor does, and counts its loads.
class CFragmentPlaneTestGUI : public CGUI
{
public:
    using CGUI::CGUI;
    // Ignores the name and builds a 60 x 40 root in code, which it hands out without keeping it.
    // The two out parameters tell the caller that there is a plane and which ID it has. planeID
    // holds only the latest plane, as each call overwrites it.
    CGUICompositeObject* LoadDialog(const Qo_String&, bool& bOutFlag, int& iOutValue) override
    {
        ++loads;
        auto* pRoot = new CGUICompositeObject(nullptr, 0, 0, 60, 40, 900);
        planeID = CGUIComponentRegistry::GetInstance()->GetGfxWrap()->CreateBitmapPlane(pRoot, 60, 40);
        bOutFlag = true;
        iOutValue = static_cast<int>(planeID);
        return pRoot;
    }
    int loads = 0;
    Qo_UInt32 planeID = 0;
};

class FragmentPlaneTest : public FragmentContainerTest
{
protected:
    // The base fixture has already built an application, so that one is taken down and the
    // registry cleared first. The default font is set again before the new application is built,
    // and the standard factory is added after it.
    FragmentPlaneTest()
    {
        m_pApp.reset();
        Registry()->DeleteAll();
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_FONT, CGUIValue(static_cast<int>(TEST_FONT)));
        m_pApp = std::make_unique<CFragmentPlaneTestGUI>(0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, ObjectHandle_t(1));
        Registry()->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
    }
    // The cast holds because the constructor put an object of exactly this type into m_pApp.
    CFragmentPlaneTestGUI& Gui() { return static_cast<CFragmentPlaneTestGUI&>(*m_pApp); }
};

TEST_F(FragmentPlaneTest, APlaneIsRenewedAtEveryDrawingAndDrawnWithTheNameOverIt)
{
    auto pContainer = NewContainer(Root(), "Plane");
    Draw(*pContainer);
    ASSERT_NE(pContainer->GetFragmentRoot(), nullptr);
    EXPECT_TRUE(pContainer->IsShownThroughBitmapPlane());
    // The root stays out of the children; the plane drew (the base plane
    // only logs).
    EXPECT_EQ(pContainer->GetChildCount(), 0u);
    // The first drawing loads twice, once for the pending fragment and once for the renewal that
    // every drawing makes. The second drawing has nothing pending and adds only the renewal, which
    // gives 3.
    EXPECT_EQ(Gui().loads, 2);
    EXPECT_EQ(CountLogged("ERROR: DoDraw of an CGUIBaseBitmap has been called! This may happen, if the used "
                          "GfxWrapper does not support render2Bitmap\n"),
              1);
    // Looks up the plane of the latest load. Its size is that of the dialog root, 60 x 40, and not
    // the container's 100 x 50.
    CGUIBitmapPlane* pPlane = m_Gfx.GetBitmapPlane(Gui().planeID);
    EXPECT_FLOAT_EQ(pPlane->GetWidth(), 60);
    EXPECT_FLOAT_EQ(pPlane->GetHeight(), 40);
    // "Plane" is 50 x 20 in the test font, centred in 100 x 50 at (20, 30),
    // in a box 10 larger all round; both colours at a quarter alpha.
    const std::vector<std::string> drawing = m_Gfx.Drawing();
    // The text runs from (45, 45) to (95, 65); 10 more on each side gives (35, 35) to (105, 75).
    // The box is filled before the text colour is set, so that the name stands on top.
    const std::vector<std::string> box = {"Color 40ffffff", "FilledRect 35,35,105,75", "Color 40000000"};
    // Looks for the three calls as one unbroken run, so other calls before or after them do not
    // matter.
    EXPECT_NE(std::search(drawing.begin(), drawing.end(), box.begin(), box.end()), drawing.end());
    Draw(*pContainer);
    EXPECT_EQ(Gui().loads, 3);
}

} // namespace
