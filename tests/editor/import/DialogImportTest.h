/*
 * Gives the import tests a running editor with a new target project and a finished export on disk.
 * SetUp builds the source project, exports it, closes it and only then creates the target, so the
 * name and ID helpers, which ask whichever project is open, answer for the target inside a test.
 * Prepare hands the exported lists to the importer, and Errors filters the trace that the import
 * leaves in m_Log. A derived fixture can enlarge the source through AddToSource, which runs after
 * the two dialogs are added and before the export.
 */
#ifndef DIALOGIMPORTTEST_H
#define DIALOGIMPORTTEST_H

// The dialog import's fixture: a source project "Src" built here with two
// dialogs, two images, a font and two texts, exported as XML by the
// project's own exporter into "export", then closed; the project "Target"
// is open for the import. The process-wide importer is deleted after each
// test.

#include "NewProjectEditorTest.h"

#include "CGUIBitmapPlane.h"
#include "CGUICompositeObject.h"
#include "CGUIImage.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "CommonHelpers.h"
#include "DialogImporter.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "ImageIDManager.h"
#include "ObjectIDManager.h"
#include "QEVDialogManager.h"
#include "ResourceExporter.h"
#include "TextIDManager.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Relative names given to the helpers lie under the test's own folder: "src" holds the source,
// "export" its exported files and "target/Target" the project that receives the import.
class DialogImportTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        m_pEditor->Gfx().growImageTable = true;
        // The answer comes from the disk at the moment of the call, so an image whose file was not
        // copied to the path asked for is refused.
        m_pEditor->Gfx().acceptLoad = [](const Qo_String& path) { return std::filesystem::exists(ToUtf8(path)); };
        BuildAndExportSource();
        Workspace().Close(false);
        MakeFolder("target");
        Workspace().Create(TextOf("target"), Utf8Text("Target"));
        // Drops what the source project's building and export have logged; Errors() would
        // otherwise count it against the import.
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // The importer goes first, while the editor and its project still exist. The next call of
        // Importer() starts with a new instance.
        qev::DialogImporter::DeleteInstance();
        NewProjectEditorTest::TearDown();
    }

    static qev::DialogImporter& Importer() { return *qev::DialogImporter::GetInstance(); }

    // More of the source project, made before it is exported.
    virtual void AddToSource() {}

    // A square BMP of one colour.
    void WriteImage(const std::string& name, Qo_UInt32 uiSize, Qo_UInt32 uiColour) const
    {
        // Four bytes for each pixel: the 8 x 8 logo takes 8 * 8 * 4 = 256 bytes.
        PixelBuffer_t pixels(uiSize * uiSize * 4);
        for (Qo_UInt32 i = 0; i < uiSize * uiSize; ++i)
        {
            Qo_UByte* pPixel = pixels.pData.get() + i * 4;
            // The highest of the three colour bytes is stored first: 0xD04030 becomes D0 40 30,
            // followed by FF as the fourth byte.
            pPixel[0] = static_cast<Qo_UByte>(uiColour >> 16);
            pPixel[1] = static_cast<Qo_UByte>(uiColour >> 8);
            pPixel[2] = static_cast<Qo_UByte>(uiColour);
            pPixel[3] = 0xFF;
        }
        CommonHelpers::WriteBMP(TextOf(name), pixels, uiSize, uiSize);
    }

    // Dialog "Main": a panel image (the logo), a text field with the
    // greeting in the font; dialog "Other": the logo again and the second
    // text. Both exported (the images as they are).
    void BuildAndExportSource()
    {
        Workspace().Close(false);
        MakeFolder("src");
        MakeFolder("outside");
        MakeFolder("export");
        Workspace().Create(TextOf("src"), Utf8Text("Src"));
        WriteImage("outside/logo.bmp", 8, 0xD04030u);
        WriteImage("outside/badge.bmp", 4, 0x30A040u);
        qev::Workspace& project = Workspace();
        const Qo_String outside = Utf8Text(PathOf("outside") + "/");
        const int iLogo = project.AddImageFromFile(Utf8Text("IMG_LOGO"), outside, Utf8Text("logo.bmp"), false, true,
                                                   RAW_FORMAT, true);
        const int iBadge = project.AddImageFromFile(Utf8Text("IMG_BADGE"), outside, Utf8Text("badge.bmp"), false,
                                                    true, RAW_FORMAT, true);
        // The font is taken from the system, so the machine that runs these tests needs DejaVu
        // Sans at exactly this path.
        const int iFont = project.AddFontFromFile(Utf8Text("FNT_TEXT"), Utf8Text("/usr/share/fonts/truetype/dejavu/"),
                                                  Utf8Text("DejaVuSans.ttf"), 18, 0, false, true, 0, true);
        ASSERT_NE(iLogo, 0);
        ASSERT_NE(iBadge, 0);
        ASSERT_NE(iFont, 0);
        qev::TextIDManager& texts = *project.GetTextIDM();
        const int iGreeting = static_cast<int>(texts.AddText(Utf8Text("Hello"), Utf8Text("TXT_GREETING")));
        const int iSecond = static_cast<int>(texts.AddText(Utf8Text("Second"), Utf8Text("TXT_SECOND")));
        qev::ObjectIDManager& objects = *project.GetObjectIDM();
        // The composites below carry the object ID 0, so it has to be known; it is added just when
        // the manager does not have it yet.
        if (!objects.HasID(0))
            objects.AddObjectID(Utf8Text("NO_HANDLE"), 0, false);
        auto id = [&objects](const char* pName) { return objects.AddObjectID(Utf8Text(pName), true); };
        // Used in both dialogs, by the greeting in "Main" and by the logo in "Other", so that a
        // test can see one source ID mapped to the same target ID twice.
        const int iShared = id("AID_SHARED");

        auto* pMain = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 0);
        // The order of creation gives the child index that the tests use: here 0 is the logo and 1
        // the greeting; in "Other" 0 is the logo, 1 the badge and 2 the text.
        new CGUIImage(pMain, 10.0f, 10.0f, 8.0f, 8.0f, iLogo, true, id("AID_MAIN_LOGO"));
        auto* pGreeting = new CGUITextField(pMain, 30.0f, 10.0f, 200.0f, 30.0f, iGreeting, 0, iShared);
        pGreeting->GetLabel()->SetFont(iFont);
        Dialogs().CloseCurrentDialog();
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Main"), 320.0f, 240.0f, 0, pMain));

        auto* pOther = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 0);
        new CGUIImage(pOther, 10.0f, 10.0f, 8.0f, 8.0f, iLogo, true, iShared);
        new CGUIImage(pOther, 30.0f, 10.0f, 4.0f, 4.0f, iBadge, true, id("AID_OTHER_BADGE"));
        new CGUITextField(pOther, 30.0f, 40.0f, 200.0f, 30.0f, iSecond, 0, id("AID_OTHER_TEXT"));
        Dialogs().CloseCurrentDialog();
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Other"), 320.0f, 240.0f, 0, pOther));
        Dialogs().CloseCurrentDialog();
        AddToSource();
        // Closed once more, because an override of AddToSource may have left a dialog of its own
        // open.
        Dialogs().CloseCurrentDialog();
        project.GetDialogManager()->ForceUpdateDialogsToMemFile();

        qev::ExportConfiguration& config = project.GetSettings()->GetActiveExportConfiguration();
        config.SynchronizeSets(true, Qo_String(), Qo_String());
        ResourceExporter exporter;
        Qo_String status;
        exporter.Init(TextOf("export"), status);
        // Export does one step per call and returns false when there is no more to do. The limit
        // of 200 steps keeps a stuck export from hanging the test; HasFinished below tells a real
        // end from a limit reached.
        for (int guard = 0; guard < 200 && exporter.Export(status); ++guard)
        {
        }
        ASSERT_TRUE(exporter.HasFinished());
        ASSERT_TRUE(std::filesystem::exists(m_Dir / "export/Main.xml"));
        ASSERT_TRUE(std::filesystem::exists(m_Dir / "export/images_Default.xml"));
        // Commands still queued from the work on the source project must not run later, when a
        // test processes the queue with the target open.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
    }

    std::string Export(const std::string& name) const { return PathOf("export/" + name); }
    Qo_String ExportText(const std::string& name) const { return TextOf("export/" + name); }
    // The preparation with the export's lists; a list named "" is not read.
    void Prepare(const std::string& images = "images_Default.xml", const std::string& fonts = "fonts_Default.xml",
                 const std::string& sounds = "sounds_Default.xml",
                 const std::string& resources = "other_resources_Default.xml",
                 const std::string& language = "Default.lng")
    {
        // An empty name must stay empty: with the folder put in front it would name the export
        // folder itself.
        auto path = [this](const std::string& name) { return name.empty() ? Qo_String() : ExportText(name); };
        Importer().PrepareResources(TextOf("export"), path(images), path(fonts), path(sounds), path(resources),
                                    path(language));
    }

    int ImageID(const std::string& name) { return Workspace().GetImageIDM()->GetID(Utf8Text(name), false); }
    std::string ImageName(int id) { return ToUtf8(Workspace().GetImageIDM()->GetIDName(id)); }
    std::string TextName(int id) { return ToUtf8(Workspace().GetTextIDM()->GetIDName(id)); }
    std::string ObjectName(int id) { return ToUtf8(Workspace().GetObjectIDM()->GetIDName(id)); }
    std::string ImagesFolder() const { return "target/Target/images/"; }

    // The lines of the trace that begin with "ERROR: ".
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const std::string& line : m_Log.lines)
        {
            // Searching backwards from position 0 can match at the start alone, so a line that has
            // the marker further on is not taken.
            if (line.rfind("ERROR: ", 0) == 0)
                errors.push_back(line);
        }
        return errors;
    }

    static constexpr int RAW_FORMAT = 1;
};

#endif
