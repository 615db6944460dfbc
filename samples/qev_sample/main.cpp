// The editor's sample project: builds a small project with the editor's own
// project model, without a window, and saves it with the editor's project
// writers: two dialogs, two images (exported converted), a font, texts in two
// languages. Export it with "qev export <folder>/Sample/Sample.qvp <export folder> XML".
//   qev_sample <folder>
// The project goes into the folder "Sample" of the given folder, which must
// exist; a project there already is replaced. The images are drawn here and
// written as BMP files into "<folder>/sample_sources" first, the font is
// Debian's DejaVu Sans (fonts-dejavu-core).
#include "CGUIBitmapPlane.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUITextField.h"
#include "CommonHelpers.h"
#include "MyGUI.h"
#include "ProjectMaking.h"
#include "QEVController.h"
#include "TextIDManager.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace
{
using project_making::Text;

const char* const PROJECT_NAME = "Sample";
const char* const SOURCE_FOLDER = "sample_sources";
const char* const FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
const char* const FONT_FILE = "DejaVuSans.ttf";
constexpr float SCREEN_WIDTH = 480.0f;
constexpr float SCREEN_HEIGHT = 320.0f;
// The export configuration's image formats the sample uses.
constexpr int SAMPLE_FORMAT_RLE = 3;
constexpr int SAMPLE_FORMAT_AUTO = 255;

// A square image of two colours split along its diagonal, as a 32-bit BMP
// (the BMP writer takes RGBA rows bottom-up).
void WriteDiagonalImage(const Qo_String& path, Qo_UInt32 uiSize, Qo_UInt32 uiUpper, Qo_UInt32 uiLower)
{
    PixelBuffer_t pixels(uiSize * uiSize * 4);
    for (Qo_UInt32 y = 0; y < uiSize; ++y)
    {
        for (Qo_UInt32 x = 0; x < uiSize; ++x)
        {
            const Qo_UInt32 uiColour = x > y ? uiUpper : uiLower;
            Qo_UByte* pPixel = pixels.pData.get() + (y * uiSize + x) * 4;
            pPixel[0] = static_cast<Qo_UByte>(uiColour >> 16);
            pPixel[1] = static_cast<Qo_UByte>(uiColour >> 8);
            pPixel[2] = static_cast<Qo_UByte>(uiColour);
            pPixel[3] = 0xFF;
        }
    }
    CommonHelpers::WriteBMP(path, pixels, uiSize, uiSize);
}

int ObjectID(qev::Workspace& workspace, const char* pName)
{
    return workspace.GetObjectIDM()->AddObjectID(Text(pName), true);
}

// The start dialog: a panel with the logo, a greeting in the project's font
// and a button-like bar; the second dialog a plain panel with the badge.
void AddDialogs(qev::MyGUI& gui, qev::Workspace& workspace, int iLogo, int iBadge, int iGreeting, int iFont)
{
    qev::DialogListController& dialogs = *gui.GetQEVController()->GetDialogListController();
    project_making::RegisterNoHandle(workspace);

    auto* pStart = new CGUICompositeObject(nullptr, 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    new CGUIGeometryObject(pStart, 20.0f, 20.0f, 440.0f, 280.0f, 0xFFE0E0E0u, CGUIGeometryObject::RECTANGLE, 2.0f,
                           true, ObjectID(workspace, "AID_START_PANEL"));
    new CGUIImage(pStart, 40.0f, 40.0f, 64.0f, 64.0f, iLogo, true, ObjectID(workspace, "AID_START_LOGO"));
    auto* pGreeting = new CGUITextField(pStart, 120.0f, 50.0f, 320.0f, 40.0f, iGreeting, 0,
                                        ObjectID(workspace, "AID_START_GREETING"));
    // Dark grey on the panel's light grey.
    project_making::StyleLabel(pGreeting->GetLabel(), iFont);
    new CGUIGeometryObject(pStart, 40.0f, 220.0f, 400.0f, 50.0f, 0xFF3070C0u, CGUIGeometryObject::RECTANGLE, 0.0f,
                           true, ObjectID(workspace, "AID_START_BAR"));
    project_making::AddDialog(dialogs, "Start", SCREEN_WIDTH, SCREEN_HEIGHT, pStart);

    auto* pSecond = new CGUICompositeObject(nullptr, 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    new CGUIGeometryObject(pSecond, 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, 0xFF204030u,
                           CGUIGeometryObject::RECTANGLE, 0.0f, true, ObjectID(workspace, "AID_SECOND_PANEL"));
    new CGUIImage(pSecond, 200.0f, 120.0f, 80.0f, 80.0f, iBadge, true, ObjectID(workspace, "AID_SECOND_BADGE"));
    project_making::AddDialog(dialogs, "Second", SCREEN_WIDTH, SCREEN_HEIGHT, pSecond);
    dialogs.CloseCurrentDialog();
}

void BuildProject(qev::MyGUI& gui, const Qo_String& folder)
{
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    qev::Workspace& workspace = *gui.GetWorkspace();
    project_making::RegisterDefaultFont(workspace);
    workspace.Create(folder, Text(PROJECT_NAME));

    // Outside files, which the project copies into its own folders.
    if (!CommonHelpers::CreateSubdir(folder, Text(SOURCE_FOLDER)))
        throw std::runtime_error("the source folder cannot be made");
    const Qo_String sources = pFiles->AddTrailingSeparator(folder + SOURCE_FOLDER);
    WriteDiagonalImage(sources + "logo.bmp", 64, 0xD04030u, 0xF0C020u);
    WriteDiagonalImage(sources + "badge.bmp", 32, 0x30A040u, 0x204080u);
    // The logo goes out run-length coded for the player's renderer, the badge
    // in the format the export picks for it (32-bit RAW: the BMP has an alpha
    // channel, and the quality is high).
    const int iLogo = workspace.AddImageFromFile(Text("IMG_LOGO"), sources, Text("logo.bmp"), false, true,
                                                 SAMPLE_FORMAT_RLE, true);
    const int iBadge = workspace.AddImageFromFile(Text("IMG_BADGE"), sources, Text("badge.bmp"), false, true, 0, true);
    const int iFont = workspace.AddFontFromFile(Text("FNT_TEXT"), Text(FONT_FOLDER), Text(FONT_FILE), 18, 0, false,
                                                true, 0, true);
    if (iLogo == 0 || iBadge == 0 || iFont == 0)
        throw std::runtime_error("the images or the font could not be added");

    // The texts in the first language, then a second language.
    qev::TextIDManager* pTexts = workspace.GetTextIDM();
    const Qo_String firstLanguage = pTexts->GetActiveSetName();
    const int iGreeting = static_cast<int>(pTexts->AddText(Text("Hello from QEV"), Text("TXT_GREETING")));
    pTexts->AddText(Text("Second dialog"), Text("TXT_SECOND"));
    if (!pTexts->AddSet(Text("Deutsch"), firstLanguage))
        throw std::runtime_error("the second language could not be added");
    pTexts->SelectSet(Text("Deutsch"));
    pTexts->SetText(Text("TXT_GREETING"), Text("Hallo von QEV"));
    pTexts->SetText(Text("TXT_SECOND"), Text("Zweiter Dialog"));
    pTexts->SelectSet(firstLanguage);

    AddDialogs(gui, workspace, iLogo, iBadge, iGreeting, iFont);

    project_making::ConfigureAndSave(workspace, SCREEN_WIDTH, SCREEN_HEIGHT, SAMPLE_FORMAT_AUTO);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: qev_sample <folder>\n");
        return 2;
    }
    int iResult = 0;
    try
    {
        project_making::StartWithoutWindow();
        qev::MyGUI gui(0.0f, 0.0f, 0.0f, 0.0f, 1, nullptr);
        const Qo_String folder =
            CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(Qo_String(argv[1], 0, Qo_String::ENCODING_UTF8));
        BuildProject(gui, folder);
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "qev_sample: %s\n", failure.what());
        iResult = 1;
    }
    catch (...)
    {
        std::fprintf(stderr, "qev_sample: the project could not be written (see the lines above)\n");
        iResult = 1;
    }
    project_making::Finish();
    return iResult;
}
