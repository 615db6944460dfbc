#include "MyGUIResources.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIValue.h"
#include "EditorPaths.h"
#include "Qo_String.h"

namespace
{
struct BuiltInImage_t
{
    ImageResource_t id;
    const char* pPath; // below "Images/Default/"
};

// In ascending ID order.
const BuiltInImage_t BUILT_IN_IMAGES[] = {
    {MyGUIResources::IMAGE_MENU_BAR_BACKGROUND, "Menu/MenuBarBackground.png"},
    {MyGUIResources::IMAGE_LOGO, "Common/veltra_logo.png"},
    {MyGUIResources::IMAGE_BACKGROUND_ALPHA, "Common/BackgroundAlpha.png"},
};

constexpr unsigned WINDOW_BACKGROUND_COLOR = 0xFF222222u;
} // namespace

void MyGUIResources::RegisterControlsPackImages(const Qo_String& /*packFolderName*/) {}

void MyGUIResources::RegisterBuiltInResources()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->GetProperties()->SetGlobalProperty(PROPERTY_WINDOW_BACKGROUND, CGUIValue(WINDOW_BACKGROUND_COLOR),
                                                  CGUIValue::HEX);
    CGUIResourceManager* pResources = pRegistry->GetResourceManager();
    const Qo_String imageFolder = EditorPaths::GetResourcesDirectory() + "Images/Default/";
    for (const BuiltInImage_t& image : BUILT_IN_IMAGES)
        pResources->RegisterImage(imageFolder + image.pPath, image.id, true);
}
