#ifndef TOUCHGFXWIDGETTEST_H
#define TOUCHGFXWIDGETTEST_H

// The import's fixture with the TouchGFX project's images written here as
// PNG files, application files built from JSON, the objects of the open
// project by their ID names, and an importer of the test's own for the steps
// of the import, which lives until the editor shuts down.

#include "TouchGfxImportTest.h"

#include "CGUICompositeObject.h"
#include "CGUIObject.h"
#include "CTouchGfxImporter.h"
#include "ObjectIDManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TouchGfxWidgetTest : public TouchGfxImportTest
{
protected:
    void SetUp() override
    {
        TouchGfxImportTest::SetUp();
        m_pEditor->Gfx().growImageTable = true;
        m_pEditor->Gfx().acceptLoad = [](const Qo_String& path) { return std::filesystem::exists(ToUtf8(path)); };
        for (const char* pFolder : {"tgfx/assets/images", "tgfx/assets/fonts", "tgfx/assets/texts", "tgfx/assets/videos"})
            MakeFolder(pFolder);
        m_pImporter = std::make_unique<CTouchGfxImporter>();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // The importer holds commands and behaviours of the editor's objects.
        m_pImporter.reset();
        TouchGfxImportTest::TearDown();
    }

    CTouchGfxImporter& Importer() { return *m_pImporter; }

    // A PNG file of one opaque colour below the TouchGFX project's images.
    void WriteImage(const std::string& name, std::uint32_t uiSize = 4, std::uint32_t uiRgb = 0x336699) const
    {
        const std::filesystem::path path = m_Dir / "tgfx/assets/images" / name;
        std::filesystem::create_directories(path.parent_path());
        std::vector<std::uint8_t> bytes;
        for (std::uint32_t i = 0; i < uiSize * uiSize; ++i)
        {
            bytes.push_back(static_cast<std::uint8_t>(uiRgb >> 16));
            bytes.push_back(static_cast<std::uint8_t>(uiRgb >> 8));
            bytes.push_back(static_cast<std::uint8_t>(uiRgb));
        }
        png_image image = {};
        image.version = PNG_IMAGE_VERSION;
        image.width = uiSize;
        image.height = uiSize;
        image.format = PNG_FORMAT_RGB;
        ASSERT_NE(png_image_write_to_file(&image, path.string().c_str(), 0, bytes.data(), 0, nullptr), 0) << name;
    }

    // The project file with the application "App" of that screen size and
    // the members given (screens, custom containers, ...); the first screen
    // is the start screen.
    void WriteApplication(const nlohmann::json& members, unsigned uiWidth = 320, unsigned uiHeight = 240)
    {
        nlohmann::json application = members;
        application["Name"] = "App";
        application["Width"] = uiWidth;
        application["Height"] = uiHeight;
        if (application.contains("Screens") && !application["Screens"].empty() &&
            application["Screens"][0].contains("Name"))
            application["StartupScreenName"] = application["Screens"][0]["Name"];
        WriteProject(nlohmann::json{{"Application", application}}.dump(2));
    }

    // Object IDs and objects by their ID names.
    ObjectHandle_t IDOf(const std::string& idName)
    {
        return Workspace().GetObjectIDM()->GetID(Utf8Text(idName), false);
    }
    CGUIObject* Object(const std::string& idName)
    {
        const ObjectHandle_t id = IDOf(idName);
        return id > 0 ? Find(id) : nullptr;
    }
    template <typename T>
    T* ObjectAs(const std::string& idName)
    {
        return dynamic_cast<T*>(Object(idName));
    }
    static std::vector<CGUIObject*> Children(const CGUIObject* pObject)
    {
        if (pObject == nullptr || !pObject->IsComposite())
            return {};
        return static_cast<const CGUICompositeObject*>(pObject)->GetChildrenInOrder();
    }

    std::unique_ptr<CTouchGfxImporter> m_pImporter;
};

#endif
