/*
 * Checks what a freshly started editor has registered in its ID managers and in the resource
 * manager. The first test looks names up in both directions, name to ID and ID to name, through
 * the managers of the workspace, and then counts all names. The second test turns to the resource
 * side, where the standard images, fonts and layouts must hold requests, and shows that
 * registering them again fails without changing the counts of the first two images. Both tests
 * need Start() to have built the application object first.
 */
#include "MyGUITestSupport.h"

#include "CGUIResourceManager.h"
#include "ColorIDManager.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "IllegalResourceIDException.h"
#include "ImageIDManager.h"
#include "MyGUIResources.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "SoundIDManager.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST_F(MyGUITest, FromTheStartTheIDManagersKnowTheStandardNames)
{
    qev::Workspace* pWorkspace = Start().GetWorkspace();
    struct Case
    {
        const qev::IDManager* pManager;
        const char* name;
        int id;
    };
    // Standard IDs are negative, and 0 is the dummy or null entry of a manager. The cases include
    // the lowest and the highest standard ID: the fonts run from -2 to -1, so both are listed
    // along with 0.
    const Case cases[] = {
        {pWorkspace->GetImageIDM(), "IMG_STDCTRL_SEGMENT_UNFILLED", -77},
        {pWorkspace->GetImageIDM(), "IMG_STDCTRL_PLACEHOLDER", -36},
        {pWorkspace->GetImageIDM(), "IMG_STDCTRL_CHECKBOX_SELECTED_GRAYEDOUT", -1},
        {pWorkspace->GetImageIDM(), "DUMMY_IMAGE", 0},
        {pWorkspace->GetFontIDM(), "FNT_KEYBOARD", -2},
        {pWorkspace->GetFontIDM(), "FNT_DEFAULT", -1},
        {pWorkspace->GetFontIDM(), "DUMMY_FONT", 0},
        {pWorkspace->GetSoundIDM(), "DUMMY_SOUND", 0},
        {pWorkspace->GetGenResIDM(), "KBD_LAYOUT_GERMAN", -4},
        {pWorkspace->GetGenResIDM(), "KBD_LAYOUT_ARABIC", -1},
        {pWorkspace->GetGenResIDM(), "DUMMY_RESOURCE", 0},
        {pWorkspace->GetPropertyIDM(), "GUI_PROP_DEFAULT_LINE_WIDTH", -18},
        {pWorkspace->GetPropertyIDM(), "GUI_PROP_USE_STANDARD_IMAGES", -1},
        {pWorkspace->GetPropertyIDM(), "DUMMY_PROPERTY", 0},
        {pWorkspace->GetColorIDM(), "DUMMY_COLOR", 0},
        {pWorkspace->GetObjectIDM(), "OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL", -4},
        {pWorkspace->GetObjectIDM(), "OBJ_KEYBOARD_LAYOUT_SYM", -1},
        {pWorkspace->GetObjectIDM(), "NO_HANDLE", 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(c.pManager->HasName(Utf8Text(c.name))) << c.name;
        EXPECT_EQ(c.pManager->GetID(Utf8Text(c.name), false), c.id) << c.name;
        EXPECT_EQ(ToUtf8(c.pManager->GetIDName(c.id)), c.name) << c.name;
    }
    // Every standard image by the name of the image table, and nothing
    // else: 112 names in all.
    for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
        EXPECT_EQ(ToUtf8(pWorkspace->GetImageIDM()->GetIDName(image.id)), image.pName) << image.id;
    size_t names = 0;
    const std::vector<const qev::IDManager*> managers = {
        pWorkspace->GetImageIDM(),    pWorkspace->GetFontIDM(),  pWorkspace->GetSoundIDM(), pWorkspace->GetGenResIDM(),
        pWorkspace->GetPropertyIDM(), pWorkspace->GetColorIDM(), pWorkspace->GetObjectIDM()};
    for (const qev::IDManager* pManager : managers)
    {
        // A new list for each manager, so that its size counts the names of that manager alone
        // even if the call appends.
        std::vector<Qo_String> all;
        pManager->GetAllIDNames(all);
        names += all.size();
    }
    // 77 images, 2 fonts, 4 general resources, 18 properties and 4 objects make 105; the seven
    // entries with ID 0, one per manager, bring the sum to 112.
    EXPECT_EQ(names, 112u);

    // Each standard file the start-up registered was found and loads.
    for (const std::string& line : m_Log.lines)
    {
        EXPECT_EQ(line.find("No path is set for image ID"), std::string::npos) << line;
        EXPECT_EQ(line.find("MyGUIResources::"), std::string::npos) << line;
    }
}

TEST_F(MyGUITest, TheStandardImagesFontsAndLayoutsStayRequested)
{
    qev::MyGUI& gui = Start();
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    // At least one request rather than exactly one, which leaves room for other users of the same
    // image.
    for (ImageResource_t id = -77; id <= -1; ++id)
        EXPECT_GE(pResources->GetImageRequestCount(id), 1) << id;
    for (FontResource_t id = -2; id <= -1; ++id)
        EXPECT_GE(pResources->GetFontRequestCount(id), 1) << id;
    for (Qo_Int32 id = -4; id <= -1; ++id)
        EXPECT_GE(pResources->GetGeneralResourceRequestCount(id), 1) << id;

    // Once per set of managers: a second call stops at the first name and
    // keeps no request of its own.
    const Qo_Int32 iFirstRequests = pResources->GetImageRequestCount(-77);
    // The count of the next ID shows whether the failing call got past -77.
    const Qo_Int32 iSecondRequests = pResources->GetImageRequestCount(-76);
    // Emptied so that the exact comparison below sees only what the second call logs.
    m_Log.lines.clear();
    EXPECT_THROW(gui.AddStandardIDNames(), qev::IllegalResourceIDException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: IDManager::AddID: ID -77 already exists.\n"});
    EXPECT_EQ(pResources->GetImageRequestCount(-77), iFirstRequests);
    EXPECT_EQ(pResources->GetImageRequestCount(-76), iSecondRequests);
}

} // namespace
