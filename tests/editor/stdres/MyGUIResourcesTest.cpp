#include "MyGUIResources.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "EditorPaths.h"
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
    MyGUIResources::RegisterBuiltInResources();
    EXPECT_EQ(static_cast<unsigned>(pRegistry->GetProperties()->GetGlobalPropertyInt(1)), 0xFF222222u);

    struct Case
    {
        ImageResource_t id;
        const char* path; // below the Resources directory
    };
    const Case cases[] = {
        {45, "Images/Default/Menu/MenuBarBackground.png"},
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

} // namespace
