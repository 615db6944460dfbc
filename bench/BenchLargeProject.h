#pragma once

// What the editor's benchmarks of large projects share: the editor without a window, as its command-line export
// has it, and the parts of their projects, made with the editor's own project model as qev_sample makes its
// sample: PNG images drawn here, one font, numbered texts, and controls (images, text fields, buttons and shapes)
// in turn on a grid.

#include "BenchPng.h"
#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUITextField.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "ProjectMaking.h"
#include "TextIDManager.h"
#include "Workspace.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench_project
{

inline const char* const FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
inline const char* const FONT_FILE = "DejaVuSans.ttf";
constexpr float SCREEN_WIDTH = 800.0f;
constexpr float SCREEN_HEIGHT = 480.0f;
// The export configuration's run-length coded image format.
constexpr int FORMAT_RLE = 3;

struct Resources
{
    std::vector<int> images;
    std::vector<int> texts;
    int font = 0;
};

// The images "IMG_<n>" (drawn into the sources folder, each file once), the font "FNT_TEXT" and the texts
// "TXT_<n>" of a new project.
inline Resources AddResources(qev::Workspace& workspace, const std::filesystem::path& sources, int images, int side,
                              int texts)
{
    using project_making::Text;
    std::filesystem::create_directories(sources);
    Resources resources;
    for (int i = 0; i < images; ++i)
    {
        const std::string file = "image_" + std::to_string(i) + ".png";
        if (!std::filesystem::exists(sources / file))
            WritePng(sources / file, side, i);
        const int id = workspace.AddImageFromFile(Text("IMG_" + std::to_string(i)), Text(sources.string() + "/"),
                                                  Text(file), false, true, FORMAT_RLE, true);
        if (id == 0)
            throw std::runtime_error("the image " + file + " could not be added");
        resources.images.push_back(id);
    }
    resources.font =
        workspace.AddFontFromFile(Text("FNT_TEXT"), Text(FONT_FOLDER), Text(FONT_FILE), 14, 0, false, true, 0, true);
    if (resources.font == 0)
        throw std::runtime_error("the font could not be added");
    qev::TextIDManager* pTexts = workspace.GetTextIDM();
    for (int i = 0; i < texts; ++i)
        resources.texts.push_back(static_cast<int>(
            pTexts->AddText(Text("Text number " + std::to_string(i)), Text("TXT_" + std::to_string(i)))));
    return resources;
}

inline NSmartPtr::SharedPtr<CGUICommand> NoCommand()
{
    return NSmartPtr::SharedPtr<CGUICommand>();
}

// The control of the grid's cell i at (x, y): an image, a text field, a button or a shape in turn, showing the
// resources of the slot.
inline void AddGridControl(CGUICompositeObject* pDialog, int i, float x, float y, int slot, ObjectHandle_t id,
                           const Resources& resources)
{
    using project_making::StyleLabel;
    using project_making::Text;
    switch (i % 4)
    {
    case 0:
        new CGUIImage(pDialog, x, y, 64.0f, 48.0f,
                      resources.images[static_cast<size_t>(slot) % resources.images.size()], true, id);
        break;
    case 1: {
        auto* pText = new CGUITextField(pDialog, x, y, 70.0f, 24.0f,
                                        resources.texts[static_cast<size_t>(slot) % resources.texts.size()], 0, id);
        StyleLabel(pText->GetLabel(), resources.font);
        break;
    }
    case 2: {
        auto* pButton = new CGUIButton(pDialog, x, y, 70.0f, 30.0f, Text("B" + std::to_string(i)), NoCommand(), id);
        pButton->SetStandardImages();
        StyleLabel(pButton->GetLabel(), resources.font);
        break;
    }
    default:
        new CGUIGeometryObject(pDialog, x, y, 60.0f, 40.0f, 0xFF3070C0u + static_cast<Qo_UInt32>(slot),
                               i % 8 == 3 ? CGUIGeometryObject::ELLIPSE : CGUIGeometryObject::RECTANGLE, 1.0f, true,
                               id);
        break;
    }
}

} // namespace bench_project
