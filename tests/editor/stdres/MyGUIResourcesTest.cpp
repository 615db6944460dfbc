#include "MyGUIResources.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "EditorPaths.h"
#include "FixedWidthFntWrap.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(MyGUIResourcesTest, RegistersTheWindowColourAndTheEditorImagesAsPermanent)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The resource manager sizes its tables by the graphics back end.
    new RecordingGfxWrap(); // registers itself
    // The fonts' table is the font back end's.
    const FixedWidthFntWrap fonts;
    MyGUIResources::RegisterBuiltInResources();
    EXPECT_EQ(static_cast<unsigned>(pRegistry->GetProperties()->GetGlobalPropertyInt(1)), 0xFF222222u);

    struct Case
    {
        ImageResource_t id;
        const char* path; // below the Resources directory
    };
    const Case cases[] = {
        {26, "Images/Default/Common/TreeView/controls_drop_arrow_right_standard.png"},
        {29, "Images/Default/Common/TreeView/controls_drop_arrow_down_hover.png"},
        {45, "Images/Default/Menu/MenuBarBackground.png"},
        {46, "Images/Default/Menu/MenuBackground.png"},
        {48, "Images/Default/Menu/MenuBarItem_f.png"},
        {53, "Images/Default/Menu/ArrowDown.png"},
        {59, "Images/Default/Menu/MenuItem_f.png"},
        {60, "Images/Default/Icons/Menu/File/new_dialog.png"},
        {91, "Images/Default/Icons/Menu/File/quit_p.png"},
        {95, "Images/Default/Icons/Menu/Edit/find.png"},
        {96, "Images/Default/Icons/Animation/PlayButton.png"},
        {100, "Images/Default/Icons/Menu/Edit/undo.png"},
        {110, "Images/Default/Icons/Menu/View/toggle_grid_s.png"},
        {124, "Images/Default/Icons/Menu/View/toggle_coordinates_sp.png"},
        {127, "Images/Default/Icons/Menu/Layout/submenu_arrange_p.png"},
        {210, "Images/Default/Icons/Menu/Layout/object_distribute_horizontally_p.png"},
        {234, "Images/Default/Icons/Menu/ManageResources/manage_general.png"},
        {257, "Images/Default/Icons/Menu/ManageResources/find_unused_p.png"},
        {265, "Images/Default/Icons/Menu/CustomExtension/custom_factory_p.png"},
        {297, "Images/Default/Icons/Menu/Window/auto_arrange_p.png"},
        {301, "Images/Default/Icons/Menu/Help/about_p.png"},
        {302, "Images/Default/Icons/Toolbar/separator_line.png"},
        {304, "Images/Default/Icons/Toolbar/new_project.png"},
        {305, "Images/Default/Icons/Toolbar/new_project_g.png"},
        {450, "Images/Default/Icons/Toolbar/toggle_grid_s.png"},
        {466, "Images/Default/Icons/Toolbar/run_p.png"},
        {672, "Images/Default/Common/veltra_logo.png"},
        {757, "Images/Default/Common/BackgroundAlpha.png"},
        {760, "Images/Default/Icons/Docking/ButtonUp.png"},
        {764, "Images/Default/Icons/Docking/ButtonCenter.png"},
    };
    CGUIResourceManager* pResources = pRegistry->GetResourceManager();
    const std::string resources = ToUtf8(EditorPaths::GetResourcesDirectory());
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(pResources->GetImagePath(c.id)), resources + c.path) << c.id;
        EXPECT_TRUE(pResources->IsImagePermanent(c.id)) << c.id;
        EXPECT_EQ(pResources->GetImageRequestCount(c.id), 0) << c.id;
    }
    pRegistry->DeleteResourceManager();
    pRegistry->DeleteProperties();
    CGfxWrap::DeleteInstance();
}

TEST(MyGUIResourcesTest, RegistersTheStandardFontsAndTheEditorFontsAsPermanent)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    new RecordingGfxWrap(); // registers itself
    // The fonts' table is the font back end's.
    const FixedWidthFntWrap fonts;
    MyGUIResources::RegisterBuiltInResources();

    struct Case
    {
        FontResource_t id;
        const char* path; // below the Resources directory
        int size;
        int style;
    };
    const Case cases[] = {
        {-1, "Fonts/Default/OpenSans-Regular.ttf", 12, 0}, {-2, "Fonts/Default/DejaVuSans.ttf", 18, 0},
        {1, "Fonts/Default/OpenSans-Bold.ttf", 16, 4},     {2, "Fonts/Default/OpenSans-Regular.ttf", 14, 0},
        {3, "Fonts/Default/OpenSans-Regular.ttf", 11, 0},  {4, "Fonts/Default/OpenSans-Regular.ttf", 12, 0},
        {5, "Fonts/Default/OpenSans-Bold.ttf", 12, 4},     {6, "Fonts/Default/OpenSans-Bold.ttf", 12, 4},
        // One beyond the IDs the ID managers accept: the folder alone.
        {7, "Fonts/Default/", 10, 0},
    };
    CGUIResourceManager* pResources = pRegistry->GetResourceManager();
    const std::string resources = ToUtf8(EditorPaths::GetResourcesDirectory());
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(pResources->GetFontPath(c.id)), resources + c.path) << c.id;
        EXPECT_EQ(pResources->GetFontSize(c.id), c.size) << c.id;
        EXPECT_EQ(pResources->GetFontStyle(c.id), c.style) << c.id;
        EXPECT_TRUE(pResources->IsFontPermanent(c.id)) << c.id;
    }
    pRegistry->DeleteResourceManager();
    pRegistry->DeleteProperties();
    CGfxWrap::DeleteInstance();
}

} // namespace
