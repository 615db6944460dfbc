// The application object's command-line self test: a fresh project in the
// user's home filled through the operations the editor's commands use (IDs,
// resources and their sets, languages, dialogs with controls), with two
// checks of the dialog list.

#include "MyGUI.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICommand.h"
#include "CGUICompositeObject.h"
#include "CGUIDirectory.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIImage.h"
#include "CGUILoadDialogCmd.h"
#include "CGUIQuitCmd.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "ControlHelpers.h"
#include "DialogListController.h"
#include "EditorPaths.h"
#include "FontIDManager.h"
#include "HierarchyManager.h"
#include "ImageIDManager.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "QEVFixedNames.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "Workspace.h"
#include "WorkspaceController.h"

#include <memory>

// Compiled in one batch with the application object's other sources: the
// names of this file stay in a namespace of its own.
namespace MyGUISelfTestFile
{

// The message brings its own line break, as the callers here do with a closing "\n"; the two
// strings after it are passed empty.
void LogError(const Qo_String& message)
{
    Registry()->GetTrace()->Log("ERROR: ", message, "", "");
}

// Neither pinned in memory nor marked as used; the export configuration's
// format.
constexpr bool NOT_PERMANENT = false;
constexpr bool NOT_MARKED_AS_USED = false;
constexpr int DEFAULT_EXPORT_FORMAT = 0;
// A second run replaces the files the first one copied.
constexpr bool OVERWRITE = true;
// The font records' style codes of the fonts that are changed.
constexpr int STYLE_PLAIN = 0;
// The same code as the literal 4 that AddFonts gives to DejaVuSans-Bold.ttf and to the Verdana
// record.
constexpr int STYLE_BOLD = 4;

// Meant for a command made with new right at the call: the smart pointer takes it over at once, so
// the button constructors below receive an owner and not a bare pointer.
NSmartPtr::SharedPtr<CGUICommand> Command(CGUICommand* pCommand)
{
    return NSmartPtr::SharedPtr<CGUICommand>(pCommand);
}

// Callers hand in the result of GetLabel() unchecked, so a null label is accepted here and simply
// left alone.
void CentreLabel(CGUIText* pLabel)
{
    if (pLabel != nullptr)
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
}

void SetLabelFont(CGUIText* pLabel, int iFont)
{
    if (pLabel != nullptr)
        pLabel->SetFont(iFont);
}

// The dialog the workspace view shows, given the object ID and size. A
// dialog list that refused the dialog shows none, and nothing can be built.
CGUICompositeObject* ShownDialog(qev::QEVController& controller, ObjectHandle_t objectID, float fWidth,
                                 float fHeight)
{
    // The cast gives null both when no dialog is shown and when the current one is not a composite
    // object. The exception then ends Build and is caught in AddTestResources.
    auto* pDialog = dynamic_cast<CGUICompositeObject*>(controller.GetWorkspaceController()->GetCurrentDialog());
    if (pDialog == nullptr)
        throw CGUIException();
    // The size given here replaces the one the dialog was added with: test_dialog is added as 640
    // x 480 and becomes 600 x 400 when AddTestDialogImages asks for it.
    pDialog->SetWidth(fWidth);
    pDialog->SetHeight(fHeight);
    pDialog->SetObjectID(objectID);
    return pDialog;
}

// The steps of the test content; any exception ends them.
class TestContent
{
public:
    // The pointers are dereferenced without a check, so the application must already have its
    // workspace, controller, dialog list controller and ID managers. The trailing separator lets
    // later steps append relative paths such as "Images/Default/Icons" directly.
    TestContent(qev::MyGUI& gui, const Qo_String& resources)
        : m_Workspace(*gui.GetWorkspace()), m_Controller(*gui.GetQEVController()),
          m_Dialogs(*m_Controller.GetDialogListController()), m_Objects(*m_Workspace.GetObjectIDM()),
          m_Images(*m_Workspace.GetImageIDM()), m_Fonts(*m_Workspace.GetFontIDM()),
          m_Texts(*m_Workspace.GetTextIDM()),
          m_Resources(CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(resources))
    {
    }

    // The order matters, because later steps look up by name what earlier ones added.
    // AddTestDialogImages sets m_pTestDialog, which the button and text field steps build into;
    // texts come before the buttons and fonts before the text fields; AddFontSets copies the set
    // that AddFonts named "GDI". AddHelloDialog closes the test dialog, so a step that still needs
    // m_pTestDialog has to stand before it.
    void Build()
    {
        AddTestDialog();
        AddImages();
        AddImageSets();
        AddTestDialogImages();
        AddTexts();
        AddTestDialogButtons();
        AddFonts();
        AddTestDialogTextFields();
        AddFontSets();
        AddSounds();
        AddHelloDialog();
        CheckRenameAndRemove();
        // Ends the run by asking for test_dialog again, so that the project is not saved with a
        // dialog of the preceding steps as the last one requested.
        m_Dialogs.CloseCurrentDialog();
        m_Dialogs.ShowDialog(Qo_String("test_dialog"));
    }

private:
    // These four lookups turn names into IDs at the moment a control or dialog is built, so a name
    // must have been added by an earlier step.
    int ObjectID(const char* pName) const { return m_Objects.GetID(Qo_String(pName), true); }
    int ImageID(const char* pName) const { return m_Images.GetID(Qo_String(pName), true); }
    int FontID(const char* pName) const { return m_Fonts.GetID(Qo_String(pName), true); }
    int TextID(const char* pName) const { return m_Texts.GetID(Qo_String(pName), true); }
    // Callers append a bare file name to the result, as in images + "Icon_Bilder.png", and so rely
    // on the path ending in a separator.
    Qo_String ProjectFolder(int kind) const
    {
        Qo_String path;
        return m_Workspace.GetPath(path, kind, true);
    }

    void AddTestDialog()
    {
        // The IDs are registered ahead of their use: the first is needed by AddDialog just below,
        // the container's in AddTestDialogImages and the third in AddHelloDialog.
        for (const char* pName : {"OBJ_TEST_DIALOG", "OBJ_DLG_HELLOVELTRA", "OBJ_IMAGE_CONTAINER"})
            m_Objects.AddObjectID(Qo_String(pName), true);
        m_Dialogs.AddDialog(Qo_String("test_dialog"), 640.0f, 480.0f, ObjectID("OBJ_TEST_DIALOG"));
    }

    void AddImage(const char* pName, const Qo_String& folder, const char* pFile, bool bPermanent)
    {
        m_Workspace.AddImageFromFile(Qo_String(pName), folder, Qo_String(pFile), bPermanent, NOT_MARKED_AS_USED,
                                     DEFAULT_EXPORT_FORMAT, OVERWRITE);
    }

    void AddImages()
    {
        const Qo_String icons = m_Resources + "Images/Default/Icons";
        const Qo_String messageBoxIcons = icons + "/MessageBox";
        AddImage("IMG_IMAGE1", messageBoxIcons, "x_shield.png", NOT_PERMANENT);
        AddImage("IMG_IMAGE2", messageBoxIcons, "question_shield.png", true);
        AddImage("IMG_IMAGE3", messageBoxIcons, "warning_shield.png", NOT_PERMANENT);
        AddImage("IMG_SMILEY", icons, "Icon_Bilder.png", NOT_PERMANENT);
        // These two images were added just to be removed, one permanent and one not. Later steps
        // may count on IMG_IMAGE1, IMG_SMILEY and IMG_GLOGO alone.
        m_Images.RemoveImage(Qo_String("IMG_IMAGE2"));
        m_Images.RemoveImage(Qo_String("IMG_IMAGE3"));
        AddImage("IMG_GLOGO", icons, "Icon_Editor.png", NOT_PERMANENT);
    }

    // Copies, renames, queries and removes sets, the active one among them,
    // and leaves "Default" active beside "SecondSet".
    void AddImageSets()
    {
        const Qo_String defaultSet("Default");
        const Qo_String renamed("ImageSet2 renamed");
        m_Images.AddSet(Qo_String("ImageSet2"), defaultSet);
        m_Images.AddSet(Qo_String("ImageSet3"), Qo_String());
        m_Images.RenameSet(Qo_String("ImageSet2"), renamed);
        m_Images.HasSet(renamed);
        m_Images.RemoveSet(renamed);
        m_Images.HasSet(renamed);
        // Selecting the set first makes the next removal the case of an active set; "ImageSet2
        // renamed" was removed above without having been selected.
        m_Images.SelectSet(Qo_String("ImageSet3"));
        m_Images.RemoveSet(Qo_String("ImageSet3"));
        m_Images.AddSet(Qo_String("SecondSet"), defaultSet);
        m_Images.SelectSet(Qo_String("SecondSet"));
        const Qo_String images = ProjectFolder(qev::WORKSPACE_IMAGES_FOLDER);
        // ChangeImage takes no set name, so SecondSet has to be selected before it. The files are
        // named in the project's own folder, where AddImages put them, and not in the resource
        // directory.
        m_Images.ChangeImage(Qo_String("IMG_SMILEY"), images + "Icon_Bilder.png", NOT_PERMANENT, NOT_MARKED_AS_USED,
                             DEFAULT_EXPORT_FORMAT, true);
        m_Images.ChangeImage(Qo_String("IMG_GLOGO"), images + "Icon_Editor.png", NOT_PERMANENT, NOT_MARKED_AS_USED,
                             DEFAULT_EXPORT_FORMAT, true);
        m_Images.SelectSet(defaultSet);
    }

    // The hierarchy places the new object where the selection says. An
    // object that got a parent there belongs to its dialog, one that did not
    // is deleted here.
    void InsertThroughHierarchy(CGUIObject* pObject)
    {
        bool bInserted = false;
        try
        {
            bInserted = m_Workspace.GetHierarchyManager()->AddObject(pObject, nullptr);
        }
        catch (...)
        {
            // With a parent the object belongs to its dialog, and deleting it here would leave
            // that parent with a dangling pointer. Without one, nobody else would free it.
            if (pObject->GetParent() == nullptr)
                delete pObject;
            // Passed on after the clean-up, so the remaining steps of Build are skipped.
            throw;
        }
        // Both conditions are needed: a refusal alone does not prove that the object is without a
        // parent, and one that was accepted must not be deleted.
        if (!bInserted && pObject->GetParent() == nullptr)
            delete pObject;
    }

    void AddTestDialogImages()
    {
        // Registers OBJ_OBJECT1 to OBJ_OBJECT6. The images below take 6, 4 and 2; the odd numbers
        // are removed again at the end of this method.
        for (int i = 1; i <= 6; ++i)
            m_Objects.AddObjectID(Qo_String("OBJ_OBJECT") + Qo_String(i), true);
        // Fetched once and kept for the button and text field steps, which build into the same
        // open dialog.
        m_pTestDialog = ShownDialog(m_Controller, ObjectID("OBJ_TEST_DIALOG"), 600.0f, 400.0f);

        InsertThroughHierarchy(
            new CGUICompositeObject(nullptr, 10.0f, 10.0f, 500.0f, 120.0f, ObjectID("OBJ_IMAGE_CONTAINER")));
        InsertThroughHierarchy(
            new CGUIImage(nullptr, 0.0f, 0.0f, 100.0f, 50.0f, ImageID("IMG_IMAGE1"), true, ObjectID("OBJ_OBJECT6")));
        // Here the parent is given to the constructor and takes the image over, so the pointer is
        // not kept. The two objects above start with a null parent and therefore need
        // InsertThroughHierarchy.
        new CGUIImage(m_pTestDialog, 120.0f, 10.0f, 100.0f, 100.0f, ImageID("IMG_SMILEY"), true,
                      ObjectID("OBJ_OBJECT4"));
        new CGUIImage(m_pTestDialog, 240.0f, 10.0f, 170.0f, 65.0f, ImageID("IMG_GLOGO"), true,
                      ObjectID("OBJ_OBJECT2"));
        // Safe to drop at this point because no object built above was given one of these three
        // IDs.
        for (const char* pName : {"OBJ_OBJECT5", "OBJ_OBJECT3", "OBJ_OBJECT1"})
            m_Objects.RemoveObjectID(Qo_String(pName));
    }

    // The texts in the first language, which becomes "English", and some of
    // them in "German".
    void AddTexts()
    {
        struct Text_t
        {
            const char* pName;
            const char* pEnglish;
            const char* pGerman; // null: the English text
        };
        const Text_t texts[] = {
            {"TXT_CHANGE_IMAGE", "change image", nullptr},
            {"TXT_FIRST_TEXTFIELD", "first text field", "erstes Text-Feld"},
            {"TXT_REMOVE", "test for removal", nullptr},
            {"TXT_UNREADABLE", "123 456", "789 xyz"},
            {"TXT_BIG_MAC", "big :-)", "gross ;^)"},
            {"TXT_QUIT", "Quit", "Beenden"},
            {"TXT_SWITCH", "Switch", "Umschalten"},
        };
        for (const Text_t& text : texts)
            m_Texts.AddText(Qo_String(text.pEnglish), Qo_String(text.pName));
        // TXT_REMOVE has no German text in the table, so the second loop below does not touch the
        // removed name. Giving it one would make SetText run on a text that is gone.
        m_Texts.RemoveText(Qo_String("TXT_REMOVE"));

        const Qo_String english("English");
        const Qo_String german("German");
        // Renames whatever set is active instead of naming it, so the step does not depend on what
        // a new project calls its first language.
        m_Texts.RenameSet(m_Texts.GetActiveSetName(), english);
        m_Texts.AddSet(german, Qo_String());
        // SetText takes no language, so German must be selected before the loop; English is
        // selected again afterwards and is active when AddHelloDialog adds its greeting.
        m_Texts.SelectSet(german);
        for (const Text_t& text : texts)
            if (text.pGerman != nullptr)
                m_Texts.SetText(Qo_String(text.pName), Qo_String(text.pGerman));
        m_Texts.SelectSet(english);
    }

    void AddTestDialogButtons()
    {
        m_Objects.AddObjectID(Qo_String("OBJ_BUTTON"), true);
        // The one button here with an object ID of its own and with an empty command pointer; the
        // other two have commands and pass 0 as their ID.
        new CGUIBaseButton(m_pTestDialog, 10.0f, 70.0f, 100.0f, 30.0f, TextID("TXT_CHANGE_IMAGE"),
                           NSmartPtr::SharedPtr<CGUICommand>(), ObjectID("OBJ_BUTTON"));
        // Names the dialog that AddHelloDialog adds later, as its name plus ".xml". The switch
        // button there names "test_dialog.xml", so the two dialogs lead to each other; renaming
        // either dialog means changing the other one's command.
        auto* pSwitch = new CGUIBaseButton(
            m_pTestDialog, 10.0f, 250.0f, 100.0f, 30.0f, TextID("TXT_SWITCH"),
            Command(new CGUILoadDialogCmd(Qo_String("HelloVeltra.xml"), 0, ObjectID("OBJ_TEST_DIALOG"))), 0);
        CentreLabel(pSwitch->GetLabel());
        auto* pQuit = new CGUIBaseButton(m_pTestDialog, 120.0f, 250.0f, 100.0f, 30.0f, TextID("TXT_QUIT"),
                                         Command(new CGUIQuitCmd()), 0);
        CentreLabel(pQuit->GetLabel());
    }

    // The style codes are the font records' (0 plain, 1 italic, 4 bold).
    void AddFont(const char* pName, const char* pFile, int iStyle, unsigned uiSize)
    {
        // AddFontFromFile takes the size before the style, the reverse of this helper's own order:
        // AddFont(..., 4, 11) arrives as size 11, style 4. Both are plain numbers, so a swap would
        // compile unnoticed.
        m_Workspace.AddFontFromFile(Qo_String(pName), m_Resources + "Fonts/Default", Qo_String(pFile), uiSize, iStyle,
                                    NOT_PERMANENT, NOT_MARKED_AS_USED, DEFAULT_EXPORT_FORMAT, OVERWRITE);
    }

    // Font files of the project, then fonts named by their face only, which
    // are records without a file of the project.
    void AddFonts()
    {
        AddFont("FNT_FONT1", "DejaVuSans.ttf", 0, 10);
        AddFont("FNT_FONT2_B", "DejaVuSans-Bold.ttf", 4, 11);
        AddFont("FNT_FONT3_COND", "DejaVuSansCondensed.ttf", 2, 12);
        AddFont("FNT_FONT4_CB", "DejaVuSansCondensed-Bold.ttf", 1, 14);
        // The records go, but AddFontSets still names DejaVuSansCondensed.ttf in the project's
        // font folder, so it relies on the file that FNT_FONT3_COND brought in.
        m_Fonts.RemoveFont(Qo_String("FNT_FONT3_COND"));
        m_Fonts.RemoveFont(Qo_String("FNT_FONT4_CB"));
        AddFont("FNT_FONT5_EL", "DejaVuSans-ExtraLight.ttf", 0, 16);

        // AddFontSets finds the set by this name, so the two must change together.
        m_Fonts.RenameSet(m_Fonts.GetActiveSetName(), Qo_String("GDI"));
        AddFaceFont("FNT_VERDANA12_BOLD", "Verdana", 4, 12);
        AddFaceFont("FNT_WINGDINGS18", "Wingdings", 0, 18);
        AddFaceFont("FNT_GOTHIC72", "Century Gothic", 0, 72);
    }

    void AddFaceFont(const char* pName, const char* pFace, int iStyle, unsigned uiSize)
    {
        m_Fonts.AddFont(Qo_String(pName), Qo_String(pFace), iStyle, uiSize, NOT_PERMANENT, NOT_MARKED_AS_USED,
                        DEFAULT_EXPORT_FORMAT);
    }

    void AddTestDialogTextFields()
    {
        struct Field_t
        {
            float fY;
            float fWidth;
            float fHeight;
            const char* pText;
            const char* pFont;
        };
        // The fields are stacked between the buttons: they span y 110 to 130, 140 to 160 and 160
        // to 240, below the first button, which ends at 100, and above the button row at 250.
        const Field_t fields[] = {
            {110.0f, 200.0f, 20.0f, "TXT_FIRST_TEXTFIELD", "FNT_VERDANA12_BOLD"},
            {140.0f, 200.0f, 20.0f, "TXT_UNREADABLE", "FNT_WINGDINGS18"},
            {160.0f, 300.0f, 80.0f, "TXT_BIG_MAC", "FNT_GOTHIC72"},
        };
        for (const Field_t& field : fields)
        {
            CGUIBaseTextField* pField = ControlHelpers::CreateTextField(m_pTestDialog, 10.0f, field.fY, field.fWidth,
                                                                        field.fHeight, TextID(field.pText), false);
            SetLabelFont(pField->GetLabel(), FontID(field.pFont));
        }
    }

    void ChangeFont(const char* pName, const Qo_String& file, int iStyle, unsigned uiSize)
    {
        // Like SetText, this takes no set name; the set to change has to be selected first.
        m_Fonts.ChangeFont(Qo_String(pName), file, iStyle, uiSize, NOT_PERMANENT, NOT_MARKED_AS_USED,
                           DEFAULT_EXPORT_FORMAT, true);
    }

    // A copy of "GDI" with other faces and sizes, then a set of font files
    // of the project; that one stays active.
    void AddFontSets()
    {
        const Qo_String copy("GDISet2");
        m_Fonts.AddSet(copy, Qo_String("GDI"));
        m_Fonts.SelectSet(copy);
        // The names keep their old figures while the records change: FNT_VERDANA12_BOLD goes from
        // 12 to 13 and FNT_GOTHIC72 from 72 to 48. FNT_WINGDINGS18 is not changed in this copy.
        ChangeFont("FNT_VERDANA12_BOLD", Qo_String("Verdana"), STYLE_BOLD, 13);
        ChangeFont("FNT_GOTHIC72", Qo_String("Arial"), STYLE_PLAIN, 48);

        const Qo_String files("FreeTypeSet");
        m_Fonts.AddSet(files, Qo_String());
        m_Fonts.SelectSet(files);
        const Qo_String fonts = ProjectFolder(qev::WORKSPACE_FONTS_FOLDER);
        // The three names the text fields use each get a font file here; a further font used by a
        // dialog would need its own line.
        ChangeFont("FNT_VERDANA12_BOLD", fonts + "DejaVuSans-Bold.ttf", STYLE_BOLD, 13);
        ChangeFont("FNT_GOTHIC72", fonts + "DejaVuSans.ttf", STYLE_PLAIN, 48);
        ChangeFont("FNT_WINGDINGS18", fonts + "DejaVuSansCondensed.ttf", STYLE_PLAIN, 18);
    }

    // The sounds' ID names are the numbers 0 and 1.
    void AddSounds()
    {
        const Qo_String sounds = m_Resources + "TestSounds";
        m_Workspace.AddSoundFromFile(Qo_String(0), sounds, Qo_String("dog.wav"), NOT_PERMANENT, NOT_MARKED_AS_USED,
                                     OVERWRITE);
        m_Workspace.AddSoundFromFile(Qo_String(1), sounds, Qo_String("catmeow.wav"), NOT_PERMANENT,
                                     NOT_MARKED_AS_USED, OVERWRITE);
        m_Workspace.GetSoundIDM()->AddSet(Qo_String("sounds2"), Qo_String("Default"));
    }

    void AddHelloDialog()
    {
        const Qo_String hello("HelloVeltra");
        // The test dialog is flushed while it is still open and holds its new controls, and closed
        // after that. The end of this method keeps the same order for the new dialog.
        m_Workspace.FlushDialogsToMemFiles();
        m_Dialogs.CloseCurrentDialog();
        m_Dialogs.AddDialog(hello, 240.0f, 320.0f, ObjectID("OBJ_DLG_HELLOVELTRA"));
        m_Dialogs.CloseCurrentDialog();
        m_Dialogs.ShowDialog(hello);
        // ShownDialog returns whatever is current, so it must follow ShowDialog. The pointer is
        // used only up to the close at the end of this method.
        CGUICompositeObject* pHello = ShownDialog(m_Controller, ObjectID("OBJ_DLG_HELLOVELTRA"), 240.0f, 320.0f);

        const int iFont = FontID("FNT_VERDANA12_BOLD");
        // AddObjectID returns the ID it registers, so the name needs no separate lookup as in the
        // test dialog.
        new CGUIImage(pHello, 30.0f, 10.0f, 170.0f, 65.0f, ImageID("IMG_GLOGO"), false,
                      m_Objects.AddObjectID(Qo_String("OBJ_LOGO"), true));
        const int iGreeting =
            static_cast<int>(m_Texts.AddText(Qo_String("Hello Veltra!"), Qo_String("TXT_HELLOVELTRA")));
        CGUIBaseTextField* pGreeting =
            ControlHelpers::CreateTextField(pHello, 30.0f, 70.0f, 170.0f, 65.0f, iGreeting, false);
        SetLabelFont(pGreeting->GetLabel(), iFont);
        CentreLabel(pGreeting->GetLabel());
        // Both buttons are centred in the dialog: (240 - 140) / 2 gives x = 50. They span y 170 to
        // 214 and 240 to 284, within the height of 320.
        auto* pSwitch = new CGUIButton(
            pHello, 50.0f, 170.0f, 140.0f, 44.0f, TextID("TXT_SWITCH"),
            Command(new CGUILoadDialogCmd(Qo_String("test_dialog.xml"), 0, ObjectID("OBJ_DLG_HELLOVELTRA"))),
            m_Objects.AddObjectID(Qo_String("OBJ_BTN_HELLO_SWITCH"), true));
        SetLabelFont(pSwitch->GetLabel(), iFont);
        auto* pQuit = new CGUIButton(pHello, 50.0f, 240.0f, 140.0f, 44.0f, TextID("TXT_QUIT"),
                                     Command(new CGUIQuitCmd()),
                                     m_Objects.AddObjectID(Qo_String("OBJ_BTN_QUIT"), true));
        SetLabelFont(pQuit->GetLabel(), iFont);

        m_Workspace.FlushDialogsToMemFiles();
        m_Dialogs.CloseCurrentDialog();
    }

    // Renaming and removing a dialog through the dialog list; a failure is
    // logged and the run goes on.
    void CheckRenameAndRemove()
    {
        const Qo_String first("aaa");
        const Qo_String renamed("removal_test");
        qev::QEVDialogManager* pList = m_Workspace.GetDialogManager();
        m_Dialogs.AddDialog(first, 100.0f, 100.0f, 0);
        pList->HasDialog(first);
        m_Workspace.FlushDialogsToMemFiles();
        m_Dialogs.RenameDialog(first, renamed);
        // Both halves are needed: a rename that merely copied would leave the old name, and one
        // that lost the dialog would lack the new one.
        if (pList->HasDialog(first) || !pList->HasDialog(renamed))
            LogError("MyGUI::AddTestResources: Dialog renaming test failed.\n");
        // The removal itself happens inside this condition, and the list is asked only if it
        // reported success. It works on the new name and so depends on the rename above.
        if (!m_Dialogs.RemoveDialog(renamed) || pList->HasDialog(renamed))
            LogError("MyGUI::AddTestResources: Dialog removal test failed.\n");
    }

    // Members are initialised in the order of declaration. The dialog list is taken from
    // m_Controller and the ID managers from m_Workspace, so these two must stay in front.
    qev::Workspace& m_Workspace;
    qev::QEVController& m_Controller;
    qev::DialogListController& m_Dialogs;
    qev::ObjectIDManager& m_Objects;
    qev::ImageIDManager& m_Images;
    qev::FontIDManager& m_Fonts;
    qev::TextIDManager& m_Texts;
    const Qo_String m_Resources;
    // Null until AddTestDialogImages has run; borrowed from the workspace view and not deleted
    // here.
    CGUICompositeObject* m_pTestDialog = nullptr;
};

} // namespace MyGUISelfTestFile

void qev::MyGUI::Test(const Qo_String& resourcesDirectory)
{
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    const Qo_String home = pFileSystem->GetHomeDirectory();
    // The caller owns the directory object, which the smart pointer frees on the throwing paths
    // too.
    const std::unique_ptr<CGUIDirectory> pDirectory(pFileSystem->NewDirectory(home, Qo_String("")));
    if (pDirectory == nullptr || !pDirectory->Exists())
    {
        MyGUISelfTestFile::LogError("MyGUI::Test: User's home directory does not exist.\n");
        throw CGUIException();
    }
    const Qo_String folderName("QEV_TestWorkspace");
    // A second run finds the folder and reuses it. The result of CreateSubDir is not looked at,
    // because the check below also catches a folder that could not be made.
    if (pDirectory->FindEntry(folderName) == nullptr)
        pDirectory->CreateSubDir(folderName);
    // A file of that name is no folder to make the project in.
    const Qo_String folder = pFileSystem->AddTrailingSeparator(home) + folderName;
    if (!pDirectory->ChangeDir(folder) || !pFileSystem->IsDirectory(folder))
    {
        MyGUISelfTestFile::LogError("MyGUI::Test: Could not change to test workspace directory.\n");
        throw CGUIException();
    }
    Workspace* pWorkspace = GetWorkspace();
    // ChangeDir has moved pDirectory, so the absolute path is now that of the test folder and no
    // longer the home directory.
    pWorkspace->Create(pDirectory->GetAbsolutePath(), Qo_String("TestGUI"));
    AddTestResources(resourcesDirectory);
    // Reached even when the test content broke off, since AddTestResources lets no exception of it
    // through; a partly filled project is saved as well.
    pWorkspace->Save(Qo_String(), Qo_String());
}

void qev::MyGUI::AddTestResources(const Qo_String& resourcesDirectory)
{
    try
    {
        // The temporary is constructed inside the try block, so a failure while it is set up is
        // logged like one in a step. It lives just until Build returns or throws.
        MyGUISelfTestFile::TestContent(*this, resourcesDirectory).Build();
    }
    catch (...)
    {
        // What was built so far stays; the editor goes on with it.
        MyGUISelfTestFile::LogError("Exception thrown\n");
    }
}
