/*
 * Checks how the controls pack manager lists the packs in a folder, switches between them and
 * refuses names it cannot use. A derived manager makes the folder scan public, so the list comes
 * from folders the fixture creates. The editor's own resources do not hold those packs, so a
 * switch logs image errors, which one helper recognises. Another helper reads the invalidated
 * areas to tell whether a switch redrew the window.
 */
#include "CGUIException.h"
#include "ControlsPackManager.h"
#include "OpenEditorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The scan over a folder of the test's own.
class ControlsPackTestManager : public qev::ControlsPackManager
{
public:
    using qev::ControlsPackManager::ScanFolder;
};

class ControlsPackManagerTest : public OpenEditorTest
{
protected:
    // Keeps the manager's order, so a name's place here is the position SelectControlsPack()
    // takes.
    std::vector<std::string> Packs() const
    {
        std::vector<std::string> names;
        for (auto* pNode = m_Packs.GetControlsPacks().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            names.push_back(ToUtf8(pNode->m_Element.folderName));
        return names;
    }
    void ScanFixture()
    {
        // Two of these entries are packs, "a" and "b"; the hidden folder and the plain file must
        // not be listed.
        MakeFolder("VeltraResources/a");
        MakeFolder("VeltraResources/.svn");
        MakeFolder("VeltraResources/b");
        MakeFile("VeltraResources/readme.txt", "x");
        m_Packs.ScanFolder(TextOf("VeltraResources") + "/");
    }
    // The lines of a switch to packs that the editor's resources do not
    // hold: each standard image is taken from the default pack instead.
    static bool OnlyMissingPackImageLines(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
        {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix. An empty log passes as well.
            if (line.rfind("ERROR: MyGUIResources::TryToRegisterStandardImage: Cannot load image ", 0) != 0)
                return false;
        }
        return true;
    }
    // Whether the switch redrew the window.
    bool Redrawn()
    {
        // Reading also clears the areas, so each call answers for the time since the last one.
        const bool bRedrawn = !m_pEditor->Gfx().Areas().empty();
        m_pEditor->Gfx().ClearInvalidatedAreas();
        return bRedrawn;
    }

    ControlsPackTestManager m_Packs;
};

TEST_F(ControlsPackManagerTest, TheScanListsTheStandardPackAndTheSubFolders)
{
    ScanFixture();
    EXPECT_EQ(Packs(), (std::vector<std::string>{"", "a", "b"}));
    m_Packs.SetControlsPack(Utf8Text("b"));
    EXPECT_TRUE(OnlyMissingPackImageLines(m_Log.lines));
    m_Log.lines.clear();
    // A second scan replaces the list instead of doubling it, and takes the current pack from "b"
    // back to the standard one.
    ScanFixture();
    EXPECT_EQ(Packs(), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(ToUtf8(m_Packs.GetCurrentPack()), "");
    EXPECT_EQ(m_Packs.GetCurrentIndex(), 0);

    // A folder that does not exist leaves the standard pack alone in the list and logs nothing.
    m_Packs.ScanFolder(TextOf("missing") + "/");
    EXPECT_EQ(Packs(), std::vector<std::string>{""});
    // The editor's own resources hold no packs.
    m_Packs.ScanControlsPacks();
    EXPECT_EQ(Packs(), std::vector<std::string>{""});
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ControlsPackManagerTest, PacksAreAddedOnce)
{
    EXPECT_TRUE(m_Packs.AddControlsPack(Utf8Text("x")));
    EXPECT_FALSE(m_Packs.AddControlsPack(Utf8Text("x")));
    // No scan ran here, so not even the standard pack is listed.
    EXPECT_EQ(Packs(), std::vector<std::string>{"x"});
}

TEST_F(ControlsPackManagerTest, SwitchingRedrawsOnlyForAnotherPack)
{
    ScanFixture();
    m_pEditor->Gfx().ClearInvalidatedAreas();
    // Position 0 is the standard pack, 1 is "a" and 2 is "b".
    m_Packs.SelectControlsPack(2);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(ToUtf8(m_Packs.GetCurrentPack()), "b");
    EXPECT_EQ(m_Packs.GetCurrentIndex(), 2);

    // Already current through its position, so choosing it by name changes nothing.
    m_Packs.SetControlsPack(Utf8Text("b"));
    EXPECT_FALSE(Redrawn());
    m_Packs.SetControlsPack(Utf8Text("a"));
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(m_Packs.GetCurrentIndex(), 1);

    // A pack not installed here is kept by name.
    m_Packs.SetControlsPack(Utf8Text("elsewhere"));
    EXPECT_EQ(ToUtf8(m_Packs.GetCurrentPack()), "elsewhere");
    // An unlisted pack gives the same position as the standard one; only the name tells them
    // apart.
    EXPECT_EQ(m_Packs.GetCurrentIndex(), 0);
    EXPECT_TRUE(OnlyMissingPackImageLines(m_Log.lines));
}

TEST_F(ControlsPackManagerTest, APositionOutsideTheListThrows)
{
    ScanFixture();
    m_Packs.SelectControlsPack(1);
    // The switch to "a" logged its missing images, which would spoil the count below.
    m_Log.lines.clear();
    // Three packs are listed, so 3 is the first position past the end. The call must fail before
    // it changes the current pack.
    EXPECT_THROW(m_Packs.SelectControlsPack(3), CGUIException);
    ASSERT_EQ(m_Log.lines.size(), 1u);
    EXPECT_EQ(m_Log.lines[0].rfind("ERROR: ControlsPackManager::SelectControlsPack: ", 0), 0u);
    EXPECT_EQ(ToUtf8(m_Packs.GetCurrentPack()), "a");
}

TEST_F(ControlsPackManagerTest, ANameThatIsNoSingleFolderIsRefused)
{
    ScanFixture();
    m_Packs.SetControlsPack(Utf8Text("a"));
    m_pEditor->Gfx().ClearInvalidatedAreas();
    for (const char* pName : {"..", ".", "../../etc", "a/b", "a\\b", "/abs"})
    {
        m_Log.lines.clear();
        m_Packs.SetControlsPack(Utf8Text(pName));
        // Exactly one line is expected: image errors beside it would mean that a switch had begun.
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                                   std::string("ERROR: ControlsPackManager::SetControlsPack: Invalid controls pack "
                                               "folder name '") +
                                   pName + "'.\n"})
            << pName;
        EXPECT_EQ(ToUtf8(m_Packs.GetCurrentPack()), "a") << pName;
        EXPECT_FALSE(Redrawn()) << pName;
    }
    // The standard pack is the empty name.
    m_Packs.SetControlsPack(Qo_String());
    EXPECT_EQ(ToUtf8(m_Packs.GetCurrentPack()), "");
}

} // namespace
