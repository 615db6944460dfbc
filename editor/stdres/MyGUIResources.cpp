#include "MyGUIResources.h"

#include "CFntWrap.h"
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
    {473, "Window/WindowButtonClose.png"},
    {474, "Window/WindowButtonClose_h.png"},
    {475, "Window/WindowButtonClose_p.png"},
    {476, "Window/WindowButtonClose.png"},
    {477, "Window/WindowButtonMax.png"},
    {478, "Window/WindowButtonMax_h.png"},
    {479, "Window/WindowButtonMax_p.png"},
    {480, "Window/WindowButtonMin.png"},
    {481, "Window/WindowButtonMin_h.png"},
    {482, "Window/WindowButtonMin_p.png"},
    {483, "Window/WindowButtonRestore.png"},
    {484, "Window/WindowButtonRestore_h.png"},
    {485, "Window/WindowButtonRestore_p.png"},
    {486, "Window/WindowButtonRestore.png"},
    {487, "Window/WindowButtonLock.png"},
    {488, "Window/WindowButtonLock_h.png"},
    {489, "Window/WindowButtonLock_p.png"},
    {490, "Window/WindowButtonLock.png"},
    {491, "Window/WindowButtonLockSelected.png"},
    {492, "Window/WindowButtonLockSelected_h.png"},
    {493, "Window/WindowButtonLockSelected_p.png"},
    {494, "Window/WindowButtonLockSelected.png"},
    {495, "Window/WindowBackgroundBorder.png"},
    {496, "Window/WindowBackgroundBorderSizeable.png"},
    {497, "Window/WindowBarBackground.png"},
    {MyGUIResources::IMAGE_LOGO, "Common/veltra_logo.png"},
    {MyGUIResources::IMAGE_BACKGROUND_ALPHA, "Common/BackgroundAlpha.png"},
    {760, "Icons/Docking/ButtonUp.png"},
    {761, "Icons/Docking/ButtonDown.png"},
    {762, "Icons/Docking/ButtonLeft.png"},
    {763, "Icons/Docking/ButtonRight.png"},
    {764, "Icons/Docking/ButtonCenter.png"},
};

struct BuiltInFont_t
{
    FontResource_t id;
    const char* pFile; // below "Fonts/Default/"; empty for the blank entry
    int iSize;
    int iStyle;
};

// The bold flag of the framework's font styles.
constexpr int BOLD_STYLE = 4;

// In registration order: the framework's two standard fonts first, then the
// editor's own; the last entry lies one beyond what the ID managers accept
// and names only the folder.
const BuiltInFont_t BUILT_IN_FONTS[] = {
    {-1, "OpenSans-Regular.ttf", 12, 0}, {-2, "DejaVuSans.ttf", 18, 0},
    {1, "OpenSans-Bold.ttf", 16, BOLD_STYLE}, {2, "OpenSans-Regular.ttf", 14, 0},
    {3, "OpenSans-Regular.ttf", 11, 0}, {4, "OpenSans-Regular.ttf", 12, 0},
    {5, "OpenSans-Bold.ttf", 12, BOLD_STYLE}, {6, "OpenSans-Bold.ttf", 12, BOLD_STYLE},
    {7, "", 10, 0},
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
    const Qo_String fontFolder = EditorPaths::GetResourcesDirectory() + "Fonts/Default/";
    for (const BuiltInFont_t& font : BUILT_IN_FONTS)
        pResources->RegisterFont(fontFolder + font.pFile, font.id, font.iSize, font.iStyle, true);
}
