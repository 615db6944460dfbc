/*
 * Gives a test a live file dialog on a throwaway folder and turns what the dialog does into
 * strings to compare. The constructor prepares the folder, the texts and the message box
 * presenter; Open then creates the dialog, and Key, Character, Click and DoubleClick send it
 * events. Boxes and results both append to m_Notes, which TakeNotes hands over after running the
 * command queue. The dialog may delete itself at any event, so m_Dialog turning null is itself
 * something tests check. The presenter and the recent directories outlive a dialog, which is why
 * the destructor resets them.
 */
#ifndef FILEDIALOGTESTSUPPORT_H
#define FILEDIALOGTESTSUPPORT_H

// The fixture of the file dialog's tests: the controls' services and
// application object (made 800 x 600, so the whole dialog can be clicked), a
// temporary folder tree of the test's own, a language file whose text n is
// "T<n>", message boxes recorded and answered by the test, and a result
// command that notes what it receives and whether the dialog was gone by
// then.

#include "CGUICommandHandler.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUILocalisationHandler.h"
#include "CGUIText.h"
#include "CSafeGUIObjectPtr.h"
#include "ControlTestSupport.h"
#include "MessageBoxCmd.h"
#include "QEVFileDialog.h"
#include "QEVFileDialogActionCmd.h"
#include "QEVFileDialogLayout.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace file_dialog_test
{

// Notes its action mode and paths when it runs, and whether the dialog
// that queued it still existed.
class RecordingResultCmd : public qev::QEVFileDialogActionCmd
{
public:
    // Keeps references into the fixture, so the command may only run while the fixture's notes and
    // dialog pointer exist.
    RecordingResultCmd(std::vector<std::string>& notes, const CSafeGUIObjectPtr& dialog)
        : m_Notes(notes), m_Dialog(dialog)
    {
    }
    // Two files confirmed in open mode give "result 0 <path> <path>", the paths in the order
    // GetSelectedPaths returns them.
    void Do() override
    {
        std::string text = "result " + std::to_string(GetActionMode());
        for (const Qo_String& path : GetSelectedPaths())
            text += " " + ToUtf8(path);
        // Looked up when the command runs, not when it is queued. The suffix breaks a test's exact
        // comparison if the result arrives before the dialog is gone.
        if (m_Dialog.Get() != nullptr)
            text += " (dialog still open)";
        m_Notes.push_back(text);
    }

private:
    std::vector<std::string>& m_Notes;
    // The fixture's own pointer rather than a copy: it follows whatever dialog Open stored last.
    const CSafeGUIObjectPtr& m_Dialog;
};

// Owns the folder, the notes and the dialog pointer that the helpers share. The pointer tracks one
// dialog, so a test that opens several has to close or delete each before the next Open.
class FileDialogTest : public ControlTest
{
protected:
    FileDialogTest()
    {
        m_pApp->SetWidth(800.0f);
        m_pApp->SetHeight(600.0f);
        m_Gfx.SetRefreshArea(0.0f, 0.0f, 800.0f, 600.0f);
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random number keeps repeated or parallel runs of the same test in separate folders.
        m_Dir = std::filesystem::path(::testing::TempDir()) /
                ("qev_fd_" + std::string(pInfo->name()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        // Needs an existing path, hence after create_directories. It resolves symbolic links, so
        // that PathOf can be compared as text with directories the dialog reports.
        m_Dir = std::filesystem::canonical(m_Dir);
        std::string text;
        for (int i = 1; i <= 926; ++i)
            text += "T" + std::to_string(i) + "\n";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next line loads it.
        std::ofstream(m_Dir / "Numbered.lng") << text;
        Registry()->GetLocalisationHandler()->LoadLanguageFile(Text((m_Dir / "Numbered.lng").string()));
        // Otherwise the language file would lie among the entries the tests create.
        std::filesystem::remove(m_Dir / "Numbered.lng");
        qev::QEVFileDialog::ForgetRecentDirectories();
        // A box is noted as "box <icon> <title>/<message>" and its button texts, such as "box 523
        // T901/T909 [8] [9]". The lambda captures this, so it has to be taken out before the
        // fixture dies.
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            std::string text = "box " + std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                               ToUtf8(box.GetMessage());
            for (const qev::MessageBoxCmd::Button_t& button : box.GetButtons())
                text += " [" + std::to_string(button.iTextID) + "]";
            m_Notes.push_back(text);
            // Read at the time of the box, so a test can change m_iAnswer between two boxes.
            return m_iAnswer;
        });
    }
    // The presenter goes first because it uses this object; the queue is emptied before the dialog
    // and the notes its commands may refer to. Deleting is harmless if the dialog has closed, as
    // the pointer is then null.
    ~FileDialogTest() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        Handler()->RemoveAllCommands();
        delete m_Dialog.Get();
        qev::QEVFileDialog::ForgetRecentDirectories();
        // With an error code these calls report failure without throwing, which would end the
        // program in a destructor.
        std::error_code ignored;
        // A test may have taken the rights from a folder "locked"; they are given back so that
        // remove_all can empty it. Without such a folder the error is ignored.
        std::filesystem::permissions(m_Dir / "locked", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_Dir, ignored);
    }

    static CGUICommandHandler* Handler() { return Registry()->GetCommandHandler(); }
    static Qo_String Text(const std::string& text) { return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8); }
    // The empty name is handled apart because m_Dir / "" would end in a separator and no longer
    // equal the directory as text.
    std::string PathOf(const std::string& name) const { return name.empty() ? m_Dir.string() : (m_Dir / name).string(); }
    // The parent folder has to exist already; otherwise no file appears and nothing reports it. An
    // existing file is overwritten.
    void MakeFile(const std::string& name) const { std::ofstream(m_Dir / name) << "x"; }
    void MakeFolder(const std::string& name) const { std::filesystem::create_directories(m_Dir / name); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Dir / name); }
    // Two sub-directories and three files.
    void MakeTree() const
    {
        MakeFolder("beta");
        MakeFolder("alpha");
        MakeFile("notes.txt");
        MakeFile("data.xml");
        MakeFile("all.txt");
    }

    static qev::QEVFileDialog::FileType_t Type(const char* description, std::vector<const char*> patterns)
    {
        qev::QEVFileDialog::FileType_t type{Qo_String(description), {}};
        for (const char* pattern : patterns)
            type.patterns.push_back(Qo_String(pattern));
        return type;
    }

    // A dialog in the folder (or the path given) with the recording result.
    qev::QEVFileDialog& Open(int mode, const std::string& folder = "",
                             const std::vector<qev::QEVFileDialog::FileType_t>& types = {},
                             const std::string& initialName = "")
    {
        // A folder that is empty or does not begin with "/" is taken below m_Dir: "alpha" becomes
        // PathOf("alpha"), while "/" stays the root. Testing empty() first keeps folder[0] a real
        // character.
        auto* pDialog = new qev::QEVFileDialog(Root(), mode, Text(initialName), types,
                                               Text(folder.empty() || folder[0] != '/' ? PathOf(folder) : folder),
                                               true);
        m_Dialog = pDialog;
        pDialog->SetActionCommand(
            NSmartPtr::SharedPtr<qev::QEVFileDialogActionCmd>(new RecordingResultCmd(m_Notes, m_Dialog)));
        Refresh();
        return *pDialog;
    }
    // Null once the dialog is deleted. Layout and Entries dereference it, so they need an open
    // dialog.
    qev::QEVFileDialog* Dialog() const { return static_cast<qev::QEVFileDialog*>(m_Dialog.Get()); }
    qev::QEVFileDialogLayout& Layout() const { return *Dialog()->GetLayout(); }
    CGUIListBox& Entries() const { return *Layout().GetEntryList(); }

    // The labels of the visible entries, in list order.
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (Qo_UInt32 i = 0; i < Entries().GetNumberOfItems(); ++i)
        {
            CGUIListItem* pItem = Entries().GetItem(i);
            if (!pItem->IsInvisible())
                labels.push_back(ToUtf8(pItem->GetLabel()->GetText()));
        }
        return labels;
    }
    // Returns the first visible match. A missing label marks the test as failed but does not stop
    // it, and the caller receives null.
    CGUIListItem* Entry(const std::string& label) const
    {
        for (Qo_UInt32 i = 0; i < Entries().GetNumberOfItems(); ++i)
        {
            CGUIListItem* pItem = Entries().GetItem(i);
            if (!pItem->IsInvisible() && ToUtf8(pItem->GetLabel()->GetText()) == label)
                return pItem;
        }
        ADD_FAILURE() << "no entry " << label;
        return nullptr;
    }
    std::string NameField() const { return ToUtf8(Layout().GetFileNameField()->GetText()); }
    // Sets the text directly, without focus or key events; Character goes through the keyboard
    // path instead.
    void TypeName(const std::string& text) const { Layout().GetFileNameField()->SetText(Text(text)); }
    std::string Current() const { return ToUtf8(Dialog()->GetCurrentDirectory()); }

    // Runs what is queued (boxes, their buttons' commands, the result).
    void Run()
    {
        // Several turns, because one command can queue the next: a box its button's command, and
        // that the result.
        for (int turn = 0; turn < 4; ++turn)
            Handler()->Process();
    }
    // Notes of boxes and results since the last call.
    std::vector<std::string> TakeNotes()
    {
        Run();
        std::vector<std::string> notes;
        // Swapping with an empty vector also clears m_Notes, so the next call returns only newer
        // notes.
        notes.swap(m_Notes);
        return notes;
    }

    void Key(int iKey, int iModifiers = 0)
    {
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey));
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_UP, iModifiers, 0, iKey));
    }
    void Character(char c) { Send(new CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, c, 0)); }
    // A click with modifiers (held keys), far apart from the last one.
    void Click(const CGUIObject& object, int iModifiers = 0)
    {
        // Keeps two successive clicks from being taken for a double click.
        m_Clock.Advance(2000);
        Refresh();
        const CGUIRect area = object.GetCurrentAbsRect();
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, iModifiers, x, y, true, false));
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, iModifiers, x, y, false, false));
    }
    void DoubleClick(const CGUIObject& object)
    {
        // The object has to survive this first click, since its rectangle is read again below.
        Click(object);
        const CGUIRect area = object.GetCurrentAbsRect();
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        // Only 50 after the click, against the 2000 that Click puts between two, so this press
        // completes a double click.
        m_Clock.Advance(50);
        Press(x, y);
        Release(x, y);
    }

    std::filesystem::path m_Dir;
    CSafeGUIObjectPtr m_Dialog;
    std::vector<std::string> m_Notes;
    int m_iAnswer = 0;
};

} // namespace file_dialog_test

#endif
