// The message box as the editor's own window: queued through the command
// handler on the real application object, its buttons pressed through the
// event handler.

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIEventHandler.h"
#include "CGUIImage.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUIText.h"
#include "CSafeGUIObjectPtr.h"
#include "FixedWidthFntWrap.h"
#include "MainWindowStandIn.h"
#include "MessageBoxCmd.h"
#include "NewProjectEditorTest.h"
#include "Qo_Socket.h"
#include "RemoteConnection.h"
#include "Window.h"
#include "WindowBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace message_box_window_test
{

using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// Notes its name when it runs, and whether the box was gone by then.
class NotingCmd : public CGUICommand
{
public:
    NotingCmd(std::vector<std::string>& notes, const char* pName, const CSafeGUIObjectPtr& box)
        : CGUICommand(0, 0, true), m_Notes(notes), m_pName(pName), m_Box(box)
    {
    }
    void Do() override { m_Notes.push_back(std::string(m_pName) + (m_Box.Get() == nullptr ? " after" : " before")); }

private:
    std::vector<std::string>& m_Notes;
    const char* m_pName;
    // A reference to the fixture's pointer, not a copy: the commands are built as arguments of
    // Show(), before the box has a window. Do() therefore sees the window of the latest Show(), or
    // null once that window is deleted.
    const CSafeGUIObjectPtr& m_Box;
};

// A remote-control client of the editor's main loop: one connection, a
// block delivered per turn, the reply read as it is sent.
class RemoteClient
{
public:
    explicit RemoteClient(CGUI& gui) : m_Gui(gui), m_Connection(0)
    {
        if (!m_Connection.IsRegistered() || !m_Client.Connect("127.0.0.1", m_Connection.GetListeningPort()))
            return;
        // The connection is accepted by turns of the main loop, so the constructor runs them
        // itself, at most 100. If that is not enough, it ends without an error and IsConnected()
        // tells the test.
        for (int i = 0; i < 100 && m_Connection.GetState() != ComDeviceNetwork::STATE_CONNECTED; ++i)
            m_Gui.RunOnce();
    }
    bool IsConnected() const { return m_Connection.GetState() == ComDeviceNetwork::STATE_CONNECTED; }
    qev::RemoteConnection& Connection() { return m_Connection; }
    Qo_Socket& Socket() { return m_Client; }

    // Sends the block; the next turn receives and answers it (on loopback
    // the bytes are there once the call returns). False when the turn ended
    // the main loop.
    bool Deliver(const std::string& block)
    {
        EXPECT_EQ(m_Client.Send(block.data(), static_cast<unsigned>(block.size())), static_cast<int>(block.size()));
        return m_Gui.RunOnce();
    }
    // The first bytes of the reply queued in that turn, once sent.
    std::string ReplyStart(unsigned uiLength)
    {
        // The queued length is taken before the turns below send the output and bring it down to
        // zero. It also caps the read, so that the loop does not wait for bytes that were not
        // queued.
        const unsigned uiQueued = m_Connection.GetOutputLength();
        EXPECT_GE(uiQueued, uiLength);
        for (int i = 0; i < 100 && m_Connection.GetOutputLength() != 0; ++i)
            m_Gui.RunOnce();
        std::string text(std::min(uiLength, uiQueued), '\0');
        unsigned uiRead = 0;
        while (uiRead < text.size())
        {
            // One call may return fewer bytes than asked for, so the parts are joined at the
            // growing offset. Zero or a negative result ends the reading, and the text is then cut
            // to what arrived.
            const int iRead = m_Client.Receive(text.data() + uiRead, static_cast<unsigned>(text.size()) - uiRead);
            if (iRead <= 0)
                break;
            uiRead += static_cast<unsigned>(iRead);
        }
        text.resize(uiRead);
        return text;
    }
    // The whole reply to "json:" of the ID.
    std::string Json(ObjectHandle_t id)
    {
        Deliver("json:" + std::to_string(id));
        // The length is read while the reply still waits to be sent; the turns that ReplyStart()
        // runs would reduce it.
        return ReplyStart(m_Connection.GetUnsentLength());
    }

private:
    CGUI& m_Gui;
    qev::RemoteConnection m_Connection;
    Qo_Socket m_Client;
};

// The editor 800 x 600 with a main window, and texts 10 pixels a character
// and 20 a line.
class MessageBoxWindowTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        // Remembered before the test font is made, so that TearDown() can give the registry back
        // the wrapper it had.
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<FixedWidthFntWrap>(10.0f, 20.0f);
        m_pMainWindow = std::make_unique<MainWindowStandIn>();
    }
    void TearDown() override
    {
        // The order matters: queued commands go first, then the held box command, the main window
        // and the GUI. The font goes after the GUI whose texts were measured with it, and the
        // registry gets its earlier wrapper back before the base class cleans up.
        Handler().RemoveAllCommands();
        m_pHeld = Command_t();
        m_pMainWindow.reset();
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        NewProjectEditorTest::TearDown();
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    static CGUIEventHandler& Events() { return *CGUIComponentRegistry::GetInstance()->GetEventHandler(); }

    // Queues the box as the editor's code does and runs the command step.
    qev::MessageBoxCmd& Show(qev::MessageBoxCmd* pBox)
    {
        // Holding the command keeps the returned reference valid after the handler has run it, so
        // a test can still ask for the answer once the window is gone. The next Show() replaces
        // the held command, and a reference from the previous call must not be used after that.
        m_pHeld = Command_t(pBox);
        Handler().Execute(m_pHeld);
        Handler().Process();
        // Null when the box got no window, as happens without a main window.
        m_Box = pBox->GetWindow();
        return *pBox;
    }
    qev::Window& Box()
    {
        // For use while a box is open: a failed expectation is recorded but does not leave the
        // function, and the pointer is dereferenced next.
        auto* pBox = dynamic_cast<qev::Window*>(m_Box.Get());
        EXPECT_NE(pBox, nullptr);
        return *pBox;
    }
    // The client area's children of a kind, in child order.
    template <typename T>
    std::vector<T*> Parts()
    {
        std::vector<T*> parts;
        for (CGUIObject* pChild : Box().GetClientArea()->GetChildrenInOrder())
        {
            // The cast also accepts derived classes, so a part is listed under each of its base
            // types that a test asks for.
            if (auto* pPart = dynamic_cast<T*>(pChild))
                parts.push_back(pPart);
        }
        return parts;
    }
    CGUIImage& Icon() { return *Parts<CGUIImage>().at(0); }
    CGUIBaseTextField& Message() { return *Parts<CGUIBaseTextField>().at(0); }
    // "x:label" for each button, left to right, x relative to the client
    // area's right edge.
    std::vector<std::string> ButtonRow()
    {
        std::vector<std::string> row;
        const float fClientWidth = Box().GetClientWidth();
        const float fClientHeight = Box().GetClientHeight();
        std::vector<CGUIButton*> buttons = Parts<CGUIButton>();
        // Child order need not be the order on screen, so the buttons are sorted by position
        // before they are compared.
        std::sort(buttons.begin(), buttons.end(),
                  [](const CGUIButton* a, const CGUIButton* b) { return a->GetXPos() < b->GetXPos(); });
        for (const CGUIButton* pButton : buttons)
        {
            EXPECT_EQ(pButton->GetYPos(), fClientHeight - 32.0f);
            EXPECT_EQ(pButton->GetWidth(), 95.0f);
            EXPECT_EQ(pButton->GetHeight(), 22.0f);
            // The offset from the right edge does not depend on the width of the box. A button at
            // x 220 in a client area 325 wide gives "-105"; being 95 wide, it ends 10 pixels
            // before the edge.
            row.push_back(std::to_string(static_cast<int>(pButton->GetXPos() - fClientWidth)) + ":" +
                          ToUtf8(pButton->GetLabel()->GetText()));
        }
        return row;
    }
    CGUIButton& ButtonLabelled(const std::string& label)
    {
        for (CGUIButton* pButton : Parts<CGUIButton>())
        {
            if (ToUtf8(pButton->GetLabel()->GetText()) == label)
                return *pButton;
        }
        ADD_FAILURE() << "no button " << label;
        // The failure is already recorded; the first button is returned so that the caller has a
        // valid reference to go on with.
        return *Parts<CGUIButton>().at(0);
    }

    // A press and a release at the object's centre, far apart in time from
    // the last click.
    void Click(const CGUIObject& object)
    {
        // Without the jump in time, two clicks in a row could be taken for a double click.
        m_pEditor->Clock().Advance(2000);
        // Positions have to be brought up to date before the absolute rectangle is read, or the
        // click could land where the object used to be.
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect area = object.GetCurrentAbsRect();
        // Halves are cut off: edges at 100 and 195 give 147, which is still well inside the
        // object.
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        CGUIMouseEvent down(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false);
        Events().HandleEvent(&down);
        CGUIMouseEvent up(CGUIEvent::LBUTTON_UP, 0, x, y, false, false);
        Events().HandleEvent(&up);
    }
    void Key(int iKey)
    {
        CGUIKeyboardEvent key(CGUIEvent::KEY_DOWN, 0, 0, iKey);
        Events().HandleEvent(&key);
    }
    Command_t Noting(const char* pName) { return Command_t(new NotingCmd(m_Notes, pName, m_Box)); }

    static std::string Text(int iTextID) { return ToUtf8(qev::MessageBoxCmd::Text(iTextID)); }

    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
    std::unique_ptr<MainWindowStandIn> m_pMainWindow;
    Command_t m_pHeld;
    // Becomes null when the window is deleted, which is how the tests tell a box that is merely
    // hidden from one that has gone.
    CSafeGUIObjectPtr m_Box;
    std::vector<std::string> m_Notes;
};

// Each case works out the expected size from the icon's real size and the fixed text metrics, so a
// different icon image does not break the test. The cases let the text decide the width in one
// place and the number of buttons in another.
TEST_F(MessageBoxWindowTest, AMessageThatFitsOnOneLineGetsTheNarrowestBoxCentredOnTheEditor)
{
    struct Case
    {
        const char* name;
        const char* message;
        int buttons;
        float textWidth;
    };
    const Case cases[] = {
        {"short, one button", "Hello", 1, 50},
        {"wider than the buttons", "A message of forty characters, exactly!!", 1, 400},
        {"two buttons need more", "Hi", 2, 20},
        {"three buttons need even more", "Hi", 3, 20},
    };
    for (const Case& c : cases)
    {
        // An empty label leaves its slot without a button, so one constructor serves boxes of one,
        // two and three buttons.
        const Qo_String second = c.buttons > 1 ? Utf8Text("Two") : Qo_String();
        const Qo_String third = c.buttons > 2 ? Utf8Text("Three") : Qo_String();
        Show(new qev::MessageBoxCmd(qev::MessageBoxCmd::WARNING_ICON, Utf8Text("Title"), Utf8Text(c.message),
                                    Utf8Text("One"), second, third, Command_t(), Command_t(), Command_t()));
        const float fIconWidth = Icon().GetWidth();
        const float fIconHeight = Icon().GetHeight();
        // The wider of the two rows decides. The upper row has the icon, the text and three gaps
        // of 8 pixels: left, between and right. The lower row needs 103 pixels a button plus 24,
        // so two buttons ask for 230 and three for 333, more than "Hi" with its 20 pixels needs
        // beside an icon of ordinary size.
        const float fWidth = std::max(fIconWidth + 24.0f + c.textWidth, c.buttons * 103.0f + 24.0f);
        EXPECT_EQ(Box().GetWidth(), fWidth) << c.name;
        // The 52 pixels are 8 above the icon, 12 between the content and the buttons, and the 32
        // at the bottom where the button row starts.
        EXPECT_EQ(Box().GetClientHeight(), std::max(fIconHeight, 20.0f) + 52.0f) << c.name;
        // Rounded down to whole pixels: a box 333 wide would start at 233.5 and is put at 233.
        EXPECT_EQ(Box().GetXPos(), std::floor(400.0f - fWidth * 0.5f)) << c.name;
        EXPECT_EQ(Box().GetYPos(), std::floor(300.0f - Box().GetHeight() * 0.5f)) << c.name;
        EXPECT_EQ(ToUtf8(Box().GetTitle()), "Title") << c.name;
        // The icon at the corner, the message beside it on one line.
        EXPECT_EQ(Icon().GetXPos(), 8.0f) << c.name;
        EXPECT_EQ(Icon().GetYPos(), 8.0f) << c.name;
        EXPECT_EQ(Message().GetXPos(), 16.0f + fIconWidth) << c.name;
        EXPECT_EQ(Message().GetYPos(), 8.0f) << c.name;
        EXPECT_EQ(Message().GetWidth(), c.textWidth) << c.name;
        EXPECT_EQ(Message().GetHeight(), 20.0f) << c.name;
        EXPECT_TRUE(Message().GetLabel()->IsSingleLine()) << c.name;
        EXPECT_EQ(ToUtf8(Message().GetLabel()->GetText()), c.message) << c.name;
        EXPECT_EQ(Events().GetTopModalDialog(), &Box()) << c.name;
        // No button is pressed here, so the window is deleted by hand; otherwise the boxes of
        // earlier cases would stay on the modal list beneath the next one.
        delete &Box();
    }
}

TEST_F(MessageBoxWindowTest, ALineBreakOrAMessageTooWideForOneLineIsLaidOutOnSeveral)
{
    std::string words;
    // 2000 characters of 10 pixels make 20000 pixels, far too wide for one line in any of the
    // editor sizes below.
    for (int i = 0; i < 400; ++i)
        words += "word ";
    struct Case
    {
        const char* name;
        float editorWidth;
        float editorHeight;
        std::string message;
        float textHeight; // 0: as high as the box allows
        float maxWidth;
        float maxHeight;
    };
    // For 800 x 600, two thirds are about 533 x 400, which gives the limits 532 and 400. For 300 x
    // 120 they would be 200 x 80, less than the smallest box, so 250 x 104 applies instead. The
    // first case has two lines of 20 pixels, hence a text height of 40.
    const Case cases[] = {
        {"short with a line break", 800, 600, "a\nb", 40, 532, 400},
        {"long, two thirds of the editor", 800, 600, words, 0, 532, 400},
        {"long in a small editor, the least box", 300, 120, words, 0, 250, 104},
    };
    for (const Case& c : cases)
    {
        // The editor is resized before the box is shown, because the box takes its limits and its
        // position from the editor's size at that time.
        m_pGui->SetWidth(c.editorWidth);
        m_pGui->SetHeight(c.editorHeight);
        Show(new qev::MessageBoxCmd(qev::MessageBoxCmd::ERROR_ICON, Utf8Text("Title"), Utf8Text(c.message),
                                    qev::MessageBoxCmd::OK_TEXT_ID, Command_t()));
        EXPECT_FALSE(Message().GetLabel()->IsSingleLine()) << c.name;
        EXPECT_LE(Box().GetWidth(), c.maxWidth) << c.name;
        if (c.textHeight != 0.0f)
        {
            EXPECT_EQ(Message().GetHeight(), c.textHeight) << c.name;
            EXPECT_EQ(Box().GetClientHeight(), std::max(Icon().GetHeight(), c.textHeight) + 52.0f) << c.name;
        }
        else
        {
            // A line may end before the next word fits. One "word " takes 50 pixels, so a slack of
            // 60 allows for that while still demanding a box close to the limit.
            EXPECT_GT(Box().GetWidth(), c.maxWidth - 60.0f) << c.name;
            // The height limit applies to the client area, without the window's bar and frame,
            // whereas the width limit above is compared with the whole window.
            EXPECT_EQ(Box().GetClientHeight(), c.maxHeight) << c.name;
        }
        // Never left of or above the editor's corner.
        EXPECT_GE(Box().GetXPos(), 0.0f) << c.name;
        EXPECT_GE(Box().GetYPos(), 0.0f) << c.name;
        EXPECT_EQ(Box().GetXPos(), std::max(0.0f, std::floor(c.editorWidth * 0.5f - Box().GetWidth() * 0.5f)))
            << c.name;
        delete &Box();
    }
}

// Slots are 105 pixels apart, counted from the right edge: the first at -105, the second at -210,
// the third at -315. The expected rows read from left to right and so list the slots in reverse.
TEST_F(MessageBoxWindowTest, TheButtonsKeepTheirSlotsFromTheRightTheFirstOneRightmost)
{
    struct Case
    {
        const char* name;
        qev::MessageBoxCmd* pBox;
        std::vector<std::string> row;
    };
    // The boxes are all created here but shown one at a time; Show() takes over each pointer, so
    // the table must not delete them or be run through twice.
    const Case cases[] = {
        {"two by text ID", new qev::MessageBoxCmd(523, 581, 582, 8, 9, Command_t(), Command_t()),
         {"-210:" + Text(9), "-105:" + Text(8)}},
        {"three by text ID", new qev::MessageBoxCmd(523, 659, 660, 3, 9, 8, Command_t(), Command_t(), Command_t()),
         {"-315:" + Text(8), "-210:" + Text(9), "-105:" + Text(3)}},
        {"an empty second slot leaves its gap",
         new qev::MessageBoxCmd(523, Utf8Text("T"), Utf8Text("M"), Utf8Text("one"), Qo_String(), Utf8Text("three"),
                                Command_t(), Command_t(), Command_t()),
         {"-315:three", "-105:one"}},
        {"one by text ID with a message made at run time",
         new qev::MessageBoxCmd(521, 750, Utf8Text("made"), 6, Command_t()), {"-105:" + Text(6)}},
    };
    for (const Case& c : cases)
    {
        qev::MessageBoxCmd& box = Show(c.pBox);
        EXPECT_EQ(ButtonRow(), c.row) << c.name;
        // Buttons are counted, not slots: with the second label empty the box reports two,
        // although the last one sits in the third slot.
        EXPECT_EQ(box.GetButtonCount(), static_cast<int>(c.row.size())) << c.name;
        // The box is wide enough for every slot up to its last button, also
        // when the user makes it as narrow as it goes.
        float fLeftmost = Box().GetClientWidth();
        for (const CGUIButton* pButton : Parts<CGUIButton>())
            fLeftmost = std::min(fLeftmost, pButton->GetXPos());
        EXPECT_GE(fLeftmost, 0.0f) << c.name << ": a button lies left of the box";
        // The width minus the leftmost x is what lies from that button to the window's right side,
        // frame included. With the leftmost button at -315 the minimum must be at least 315 plus
        // the frame, or resizing could push the button out of the box.
        EXPECT_GE(Box().GetMinWidth(), Box().GetWidth() - fLeftmost) << c.name << ": the narrowest box cuts a button";
        delete &Box();
    }
}

TEST_F(MessageBoxWindowTest, TextsByIDAreLookedUpWhenTheBoxIsShown)
{
    // Title, message and label are given as numbers alone, and the expected words are looked up
    // with the same numbers, so the test does not depend on the wording of the loaded texts.
    qev::MessageBoxCmd* pBox = new qev::MessageBoxCmd(522, 750, 789, 6, Command_t());
    Show(pBox);
    EXPECT_EQ(ToUtf8(Box().GetTitle()), Text(750));
    EXPECT_EQ(ToUtf8(Message().GetLabel()->GetText()), Text(789));
    EXPECT_EQ(ToUtf8(pBox->GetMessage()), Text(789));
    EXPECT_EQ(ButtonRow(), std::vector<std::string>{"-105:" + Text(6)});
}

// Follows a box through its two stages: the press records the answer and hides the window, and the
// next command step deletes the window and then runs the command. A command may therefore open
// another box or change the editor without the old box in its way.
TEST_F(MessageBoxWindowTest, APressedButtonClosesTheBoxAndItsCommandRunsAfterTheBoxHasGone)
{
    struct Case
    {
        const char* name;
        const char* press; // a label, "Escape" or "close"
        std::vector<std::string> run;
        int chosen;
    };
    const Case cases[] = {
        {"the first button", "Yes", {"yes after"}, 0},
        {"the second button", "No", {"no after"}, 1},
        {"a button without a command only closes", "Later", {}, 2},
        {"Escape ends the box without an answer", "Escape", {}, -1},
        {"so does the close button", "close", {}, -1},
    };
    for (const Case& c : cases)
    {
        m_Notes.clear();
        qev::MessageBoxCmd& box =
            Show(new qev::MessageBoxCmd(523, Utf8Text("T"), Utf8Text("Sure?"), Utf8Text("Yes"), Utf8Text("No"),
                                        Utf8Text("Later"), Noting("yes"), Noting("no"), Command_t()));
        ASSERT_NE(m_Box.Get(), nullptr) << c.name;
        EXPECT_FALSE(box.IsAnswered()) << c.name;
        // Made a std::string so that the comparisons below look at the characters; comparing two
        // char pointers would compare addresses.
        const std::string press = c.press;
        if (press == "Escape")
            Key(GK_ESCAPE);
        else if (press == "close")
            Click(*Box().GetWindowBar()->GetCloseButton());
        else
            Click(ButtonLabelled(press));
        // Off the modal list and out of sight at once; deleted in the next
        // command step, before the command runs.
        EXPECT_EQ(Events().GetTopModalDialog(), nullptr) << c.name;
        // The window must still exist at this point, or the check of its visibility below would go
        // through a null pointer.
        ASSERT_NE(m_Box.Get(), nullptr) << c.name;
        EXPECT_TRUE(m_Box->IsInvisible()) << c.name;
        EXPECT_TRUE(m_Notes.empty()) << c.name;
        EXPECT_TRUE(box.IsAnswered()) << c.name;
        EXPECT_EQ(box.GetChosenButton(), c.chosen) << c.name;
        Handler().Process();
        // One step does both jobs. The " after" in the expected notes shows the order, since the
        // command saw the window pointer already null.
        EXPECT_EQ(m_Box.Get(), nullptr) << c.name;
        // The command outlives its window and must not keep a stale pointer to it.
        EXPECT_EQ(box.GetWindow(), nullptr) << c.name;
        EXPECT_EQ(m_Notes, c.run) << c.name;
    }
}

TEST_F(MessageBoxWindowTest, ABoxWithoutAnyButtonGetsTheOKButtonWithoutCommand)
{
    struct Case
    {
        const char* name;
        qev::MessageBoxCmd* pBox;
    };
    // Three ways to end up with no usable button: an empty label, label ID 0 in all three slots,
    // and an empty list. The first two also carry a command, which must be dropped with its button
    // rather than be moved to the OK button.
    const Case cases[] = {
        {"literal texts, empty label",
         new qev::MessageBoxCmd(521, Utf8Text("T"), Utf8Text("M"), Qo_String(), Noting("lost"))},
        {"texts by ID, label ID 0", new qev::MessageBoxCmd(521, 750, 789, 0, 0, 0, Noting("lost"), Command_t(),
                                                            Command_t())},
        {"no buttons at all",
         new qev::MessageBoxCmd(521, 750, Utf8Text("M"), std::vector<qev::MessageBoxCmd::Button_t>())},
    };
    for (const Case& c : cases)
    {
        m_Notes.clear();
        qev::MessageBoxCmd& box = Show(c.pBox);
        const std::vector<qev::MessageBoxCmd::Button_t> buttons = box.GetButtons();
        ASSERT_EQ(buttons.size(), 1u) << c.name;
        EXPECT_EQ(buttons[0].iTextID, qev::MessageBoxCmd::OK_TEXT_ID) << c.name;
        EXPECT_EQ(buttons[0].pCommand.Get(), nullptr) << c.name;
        EXPECT_EQ(ButtonRow(), std::vector<std::string>{"-105:" + Text(6)}) << c.name;
        // Pressing the substitute button shows that it closes the box and that the "lost" command
        // is not hidden behind it; an empty list of notes before the press would prove nothing.
        Click(*Parts<CGUIButton>().at(0));
        Handler().Process();
        EXPECT_EQ(m_Box.Get(), nullptr) << c.name;
        EXPECT_TRUE(m_Notes.empty()) << c.name;
    }
}

TEST_F(MessageBoxWindowTest, WithoutAMainWindowTheBoxIsLoggedAndRunsNoCommand)
{
    // Taken away before Show(), because the box finds out whether there is a main window when it
    // runs.
    m_pMainWindow.reset();
    // Starting the editor may have logged lines of its own, and the whole log is compared at the
    // end.
    m_Log.lines.clear();
    qev::MessageBoxCmd& box = Show(new qev::MessageBoxCmd(522, Utf8Text("Export"), Utf8Text("It failed."),
                                                          Utf8Text("Retry"), Noting("retry")));
    // A second step gives a wrongly queued command the chance to run, so that the empty notes
    // below mean something.
    Handler().Process();
    EXPECT_EQ(box.GetWindow(), nullptr);
    EXPECT_TRUE(box.WasShown());
    EXPECT_TRUE(box.IsAnswered());
    // The same answer as for Escape: the box counts as answered, but no button was chosen, so
    // "Retry" is not taken as pressed.
    EXPECT_EQ(box.GetChosenButton(), -1);
    EXPECT_TRUE(m_Notes.empty());
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"INFO: Export: It failed.\n"});
}

TEST_F(MessageBoxWindowTest, ABoxStacksOnTopAndClosingItReactivatesTheOneBelow)
{
    Show(new qev::MessageBoxCmd(521, Utf8Text("First"), Utf8Text("M"), Utf8Text("A"), Command_t()));
    // A pointer of its own is needed because the second Show() overwrites m_Box, and with it the
    // fixture's only track of the first window.
    CSafeGUIObjectPtr first(m_Box.Get());
    Show(new qev::MessageBoxCmd(521, Utf8Text("Second"), Utf8Text("M"), Utf8Text("B"), Command_t()));
    EXPECT_EQ(Events().GetTopModalDialog(), m_Box.Get());
    Click(ButtonLabelled("B"));
    Handler().Process();
    EXPECT_EQ(Events().GetTopModalDialog(), first.Get());
    // The keys reach the box below again.
    Key(GK_ESCAPE);
    // Escape closes the box but leaves the window in place; it is deleted in this step.
    Handler().Process();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(Events().GetTopModalDialog(), nullptr);
}

// A remote client finds the shown box, its message and each button by
// fixed IDs; the box is gone with its IDs once a button closed it.
TEST_F(MessageBoxWindowTest, TheShownBoxAndItsPartsHaveTheIDsARemoteClientAsksFor)
{
    Show(new qev::MessageBoxCmd(523, Utf8Text("T"), Utf8Text("Sure?"), Utf8Text("Yes"), Utf8Text("Later"),
                                Qo_String(), Command_t(), Command_t(), Command_t()));
    ASSERT_NE(m_Box.Get(), nullptr);
    const auto found = [this](ObjectHandle_t id) { return m_pGui->GetObjectByID(id, false); };
    EXPECT_EQ(found(qev::MessageBoxCmd::BOX_WINDOW_ID), &Box());
    EXPECT_EQ(found(qev::MessageBoxCmd::BOX_MESSAGE_ID), &Message());
    struct Case
    {
        int iSlot;
        const char* pLabel;
    };
    for (const Case& c : {Case{0, "Yes"}, Case{1, "Later"}, Case{2, nullptr}})
    {
        // A button's ID is the base ID plus its slot, so an empty slot leaves a hole: slot 2 has
        // no label here, and asking for its ID finds nothing.
        auto* pButton = dynamic_cast<CGUIButton*>(found(qev::MessageBoxCmd::BOX_BUTTON_ID + c.iSlot));
        if (c.pLabel == nullptr)
        {
            EXPECT_EQ(pButton, nullptr) << "slot " << c.iSlot << " holds no button";
            continue;
        }
        ASSERT_NE(pButton, nullptr) << c.pLabel;
        EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), c.pLabel);
    }
    Click(ButtonLabelled("Later"));
    Handler().Process();
    ASSERT_EQ(m_Box.Get(), nullptr);
    EXPECT_EQ(found(qev::MessageBoxCmd::BOX_WINDOW_ID), nullptr);
    EXPECT_EQ(found(qev::MessageBoxCmd::BOX_BUTTON_ID), nullptr);
}

// With two boxes open the one in front has the IDs that remote clients
// ask for, the one beneath IDs of its own, and each reply describes its
// box; once the front box has gone, the other takes the front IDs.
TEST_F(MessageBoxWindowTest, TheBoxInFrontHasTheKnownIDsAndTheOneBeneathIDsOfItsOwn)
{
    RemoteClient remote(*m_pGui);
    ASSERT_TRUE(remote.IsConnected());
    Show(new qev::MessageBoxCmd(521, Utf8Text("Below"), Utf8Text("Saved already"), Utf8Text("Fine"), Command_t()));
    CSafeGUIObjectPtr below(m_Box.Get());
    Show(new qev::MessageBoxCmd(523, Utf8Text("Front"), Utf8Text("Replace it?"), Utf8Text("Replace"),
                                Utf8Text("Keep"), Qo_String(), Command_t(), Command_t(), Command_t()));
    CSafeGUIObjectPtr front(m_Box.Get());
    const auto found = [this](ObjectHandle_t id) { return m_pGui->GetObjectByID(id, false); };
    // The argument is the box's depth below the front one, so 1 is the box directly beneath.
    const ObjectHandle_t beneath = qev::MessageBoxCmd::BoxWindowID(1);
    // The distance from a box's window ID to its first button. It is the same for the box beneath,
    // whose message is at its window ID plus 1 and whose button in slot n is at the window ID plus
    // this distance plus n.
    const ObjectHandle_t parts = qev::MessageBoxCmd::BOX_BUTTON_ID - qev::MessageBoxCmd::BOX_WINDOW_ID;
    struct Case
    {
        ObjectHandle_t id;
        CSafeGUIObjectPtr* pBox;
        const char* pShows;
    };
    const Case cases[] = {
        {qev::MessageBoxCmd::BOX_WINDOW_ID, &front, "Replace it?"},
        {qev::MessageBoxCmd::BOX_MESSAGE_ID, &front, "Replace it?"},
        {qev::MessageBoxCmd::BOX_BUTTON_ID, &front, "Replace"},
        {qev::MessageBoxCmd::BOX_BUTTON_ID + 1, &front, "Keep"},
        {beneath, &below, "Saved already"},
        {beneath + 1, &below, "Saved already"},
        {beneath + parts, &below, "Fine"},
    };
    for (const Case& c : cases)
    {
        CGUIObject* pFound = found(c.id);
        ASSERT_NE(pFound, nullptr) << c.id;
        const CGUIObject* pBox = pFound;
        // Climbs from the found object to the window that contains it; for a window ID the search
        // ends at once. A part with the right text in the wrong box is caught this way.
        while (pBox != nullptr && dynamic_cast<const qev::Window*>(pBox) == nullptr)
            pBox = pBox->GetParent();
        EXPECT_EQ(pBox, c.pBox->Get()) << c.id << " lies in the other box";
        const std::string reply = remote.Json(c.id);
        EXPECT_EQ(reply.substr(0, 5), "json:") << c.id;
        // The text is searched for in the reply as well, because finding the right object locally
        // does not show that the client is told about the same one.
        EXPECT_NE(reply.find(c.pShows), std::string::npos) << c.id << " does not show \"" << c.pShows << "\"";
    }
    EXPECT_EQ(found(beneath + parts + 1), nullptr) << "the box beneath has one button";

    Click(ButtonLabelled("Keep"));
    // The front box is deleted in this step, after which the remaining box answers to the front
    // IDs and its former IDs are free.
    Handler().Process();
    ASSERT_EQ(front.Get(), nullptr);
    EXPECT_EQ(found(qev::MessageBoxCmd::BOX_WINDOW_ID), below.Get());
    EXPECT_EQ(found(beneath), nullptr);
    EXPECT_NE(remote.Json(qev::MessageBoxCmd::BOX_BUTTON_ID).find("Fine"), std::string::npos);
}

// The main loop runs on while a box is open: a remote-control client is
// answered, can press the box's button, and ends the editor with a box
// showing.
TEST_F(MessageBoxWindowTest, TheMainLoopServesARemoteClientWhileABoxIsOpen)
{
    RemoteClient remote(*m_pGui);
    ASSERT_TRUE(remote.IsConnected());
    const auto deliver = [&](const std::string& block) { return remote.Deliver(block); };
    const auto replyStart = [&](unsigned uiLength) { return remote.ReplyStart(uiLength); };
    qev::RemoteConnection& connection = remote.Connection();
    Qo_Socket& client = remote.Socket();

    Show(new qev::MessageBoxCmd(523, Utf8Text("T"), Utf8Text("Sure?"), Utf8Text("Yes"), Utf8Text("No"),
                                Qo_String(), Noting("yes"), Noting("no"), Command_t()));
    ASSERT_NE(m_Box.Get(), nullptr);
    // The box itself and its buttons, by their IDs: each whole reply.
    for (const ObjectHandle_t id : {qev::MessageBoxCmd::BOX_WINDOW_ID, qev::MessageBoxCmd::BOX_BUTTON_ID + 1})
    {
        EXPECT_TRUE(deliver("json:" + std::to_string(id)));
        // The whole reply is read, so nothing of it is left in the socket to be mistaken for the
        // start of the next one.
        const std::string reply = replyStart(connection.GetUnsentLength());
        EXPECT_EQ(reply.substr(0, 5), "json:") << id;
        // The reply for the window includes the text of the message inside it, while the reply for
        // the second button has that button's label.
        EXPECT_NE(reply.find(id == qev::MessageBoxCmd::BOX_WINDOW_ID ? "Sure?" : "No"), std::string::npos) << id;
    }
    // The previous-dialog button of the main window: a small reply.
    EXPECT_TRUE(deliver("json:75"));
    // Five bytes are enough to see that an answer came. The rest stays unread in the socket, so no
    // later reply can be checked by its start in this test.
    EXPECT_EQ(replyStart(5), "json:");
    EXPECT_NE(m_Box.Get(), nullptr);

    // A click of the remote client presses the box's button.
    m_pGui->UpdateGeometryRecursive();
    // The client sends plain coordinates, so the centre is worked out from the current geometry in
    // the same way as in Click().
    const CGUIRect area = ButtonLabelled("No").GetCurrentAbsRect();
    deliver("click:" + std::to_string(static_cast<int>((area.x1 + area.x2) / 2)) + "," +
            std::to_string(static_cast<int>((area.y1 + area.y2) / 2)));
    // The click, the closing and the command may need several turns. The loop stops at the first
    // note, which the command writes after the window has been deleted.
    for (int i = 0; i < 5 && m_Notes.empty(); ++i)
        m_pGui->RunOnce();
    EXPECT_EQ(m_Box.Get(), nullptr);
    EXPECT_EQ(m_Notes, std::vector<std::string>{"no after"});

    Show(new qev::MessageBoxCmd(521, Utf8Text("T"), Utf8Text("Still open"), Utf8Text("OK"), Command_t()));
    // The quit is a command of the turn after the one that received it.
    bool bRunning = deliver("quit");
    // Stops as soon as a turn reports the end of the main loop, so no further turn is run after
    // it.
    for (int i = 0; i < 3 && bRunning; ++i)
        bRunning = m_pGui->RunOnce();
    EXPECT_FALSE(bRunning);
    // The editor ended although nobody answered the box, so an open question does not hold up a
    // quit sent by a remote client.
    EXPECT_NE(m_Box.Get(), nullptr);
    client.Close();
}

} // namespace message_box_window_test
