/*
 * Drives the editor's window 210, which creates a dialog from a name and a size, and window 220,
 * which resizes the shown dialog, and checks their effect on the project's dialogs and on the size
 * templates in the user settings. The fixture starts an editor for each test and puts three known
 * templates into the settings. Some tests build the controls directly and run commands with Do();
 * others open the windows as modal, send key events to the event handler and let the command
 * handler work off its queue. The controls do not exist at start-up, so a test has to build or
 * show a window before it touches a field.
 */
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUIComboBox.h"
#include "CGUIValue.h"
#include "DialogListControllerCmd.h"
#include "DialogManager.h"
#include "ManageDialogSizeTemplateCmd.h"
#include "MessageBoxCmd.h"
#include "NewDialogDialog.h"
#include "NewProjectEditorTest.h"
#include "Qo_TIterator.h"
#include "ResizeDialog.h"
#include "ShowModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "UserSettings.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace new_dialog_dialog_test
{

// The editor with its new-dialog window 210 and resize window 220.
class NewDialogDialogTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        // Three templates, whatever the settings held.
        for (const std::string& size : Listed())
            qev::UserSettings::GetInstance()->RemoveDialogSize(Utf8Text(size));
        // The order counts, because tests address a template by its index: 0 is 240x320, 1 is
        // 320x240 and 2 is 480x272.
        for (const char* size : {"240x320", "320x240", "480x272"})
            qev::UserSettings::GetInstance()->AddDialogSize(Utf8Text(size));
    }
    // What the first show of each window does first.
    void Build()
    {
        // Building directly gives the tests their fields without a modal window. The casts are
        // unchecked, so ids 210 and 220 must belong to records of exactly these types.
        static_cast<qev::NewDialogDialog&>(Record(210)).BuildControls();
        static_cast<qev::ResizeDialog&>(Record(220)).BuildControls();
    }

    // The record carries the behaviour, such as BuildControls() and OnShow(), while Window()
    // returns the GUI object in which the controls are looked up. Neither checks for null, so the
    // id must be known to the dialog manager.
    qev::Dialog& Record(Qo_Int32 id) { return *m_pGui->GetDialogManager()->GetDialog(id); }
    CGUICompositeObject& Window(Qo_Int32 id)
    {
        return *static_cast<CGUICompositeObject*>(m_pGui->GetDialogManager()->GetDialogWindow(id));
    }
    std::string Field(Qo_Int32 window, ObjectHandle_t id)
    {
        // The cast gives null both for an absent control and for one of another type; "<missing>"
        // then makes the comparison fail with a readable text instead of a crash.
        auto* pField = dynamic_cast<CGUIBaseInputField*>(Window(window).GetObjectByID(id, false));
        return pField != nullptr ? ToUtf8(pField->GetText()) : "<missing>";
    }
    void SetField(Qo_Int32 window, ObjectHandle_t id, const std::string& text)
    {
        // Unlike Field(), this does not check the lookup: the window must have its controls
        // already.
        static_cast<CGUIBaseInputField*>(Window(window).GetObjectByID(id, false))->SetText(Utf8Text(text));
    }
    CGUIComboBox& Templates() { return *static_cast<CGUIComboBox*>(Window(210).GetObjectByID(213, false)); }
    // Returns a copy. SetUp() relies on that, since it removes sizes from the settings while it
    // loops over the result.
    std::vector<std::string> Listed()
    {
        std::vector<std::string> sizes;
        Qo_TIterator<Qo_String> it;
        for (it.IterateFromBegin(qev::UserSettings::GetInstance()->GetDialogSizes()); it.IsValid(); it.Next())
            sizes.push_back(ToUtf8(it.GetElement()));
        return sizes;
    }
    std::vector<std::string> Items()
    {
        std::vector<std::string> items;
        for (Qo_UInt32 i = 0; i < Templates().GetNumberOfItems(); ++i)
        {
            // The text can be read here only through the selection, so Items() leaves the last
            // entry selected. As choosing a template also fills fields 214 and 215, a caller must
            // set its selection and sizes again afterwards.
            Templates().SetSelection(static_cast<int>(i));
            items.push_back(ToUtf8(Templates().GetSelectedItemString()));
        }
        return items;
    }
};

TEST_F(NewDialogDialogTest, TheWindowsHoldTheirFieldsFromTheFirstShow)
{
    // Nothing skinned is made at start-up.
    EXPECT_EQ(Window(210).GetObjectByID(211, false), nullptr);
    EXPECT_EQ(Window(220).GetObjectByID(221, false), nullptr);
    Build();
    struct Case
    {
        Qo_Int32 window;
        ObjectHandle_t id;
        const char* text;
    };
    // With no dialog shown the sizes start as 240 by 320. The name is empty because it is OnShow()
    // that proposes one, not the building of the controls.
    const Case cases[] = {{210, 211, ""}, {210, 214, "240"}, {210, 215, "320"}, {220, 221, "240"}, {220, 222, "320"}};
    for (const Case& c : cases)
        EXPECT_EQ(Field(c.window, c.id), c.text) << c.window << "/" << c.id;
    for (ObjectHandle_t id : {218, 219})
        EXPECT_NE(Window(210).GetObjectByID(id, false), nullptr) << id;
    for (ObjectHandle_t id : {223, 224})
        EXPECT_NE(Window(220).GetObjectByID(id, false), nullptr) << id;
}

TEST_F(NewDialogDialogTest, ShowingProposesTheFirstFreeNameAndTheShownSize)
{
    // The gap is deliberate: the number of dialogs plus one would give the taken Dialog_3 and the
    // highest number plus one would give Dialog_4, while the first free name is Dialog_2.
    AddDialogs({"Dialog_1", "Dialog_3"}, 800.0f, 480.0f);
    // Build() is not called here, as the first show makes the controls itself.
    Record(210).OnShow();
    Record(220).OnShow();
    EXPECT_EQ(Field(210, 211), "Dialog_2");
    // No dialog shown: the size fields keep their texts.
    EXPECT_EQ(Field(210, 214), "240");
    // Now there is a size to take over: 800 by 480 replaces the defaults in both windows. The
    // proposed name does not depend on the shown dialog.
    Dialogs().ShowDialog(Utf8Text("Dialog_3"));
    Record(210).OnShow();
    Record(220).OnShow();
    EXPECT_EQ(Field(210, 211), "Dialog_2");
    EXPECT_EQ(Field(210, 214), "800");
    EXPECT_EQ(Field(210, 215), "480");
    EXPECT_EQ(Field(220, 221), "800");
    EXPECT_EQ(Field(220, 222), "480");
}

TEST_F(NewDialogDialogTest, AChosenTemplateFillsTheSizeFields)
{
    Build();
    // Index 2 is 480x272; the number before the "x" goes to the width field and the one after it
    // to the height field. The selection alone does this, without a button or a command.
    Templates().SetSelection(2);
    EXPECT_EQ(Field(210, 214), "480");
    EXPECT_EQ(Field(210, 215), "272");
}

TEST_F(NewDialogDialogTest, TemplatesAreAddedOnceAndRemovedBySelection)
{
    Build();
    // Neither command is given a size: ADD takes it from fields 214 and 215, REMOVE takes the
    // entry selected in the combo box.
    qev::ManageDialogSizeTemplateCmd add(qev::ManageDialogSizeTemplateCmd::ADD);
    qev::ManageDialogSizeTemplateCmd remove(qev::ManageDialogSizeTemplateCmd::REMOVE);
    // An existing size changes nothing and is selected.
    SetField(210, 214, "320");
    SetField(210, 215, "240");
    add.Do();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"240x320", "320x240", "480x272"}));
    EXPECT_EQ(ToUtf8(Templates().GetSelectedItemString()), "320x240");
    // 100x50 is not listed yet, so the list grows from three to four and the new entry becomes the
    // selected one, which the removal below relies on.
    SetField(210, 214, "100");
    SetField(210, 215, "50");
    add.Do();
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(ToUtf8(Templates().GetSelectedItemString()), "100x50");

    remove.Do();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"240x320", "320x240", "480x272"}));
    // The combo box has to follow the settings, so both lists are compared. This call moves the
    // selection to the last entry.
    EXPECT_EQ(Items(), Listed());
    for (int i = 0; i < 3; ++i)
    {
        // Selected anew in each round, because Items() and every removal change what is selected.
        // Index 0 is valid in all three rounds, as one entry fewer is left each time.
        Templates().SetSelection(0);
        remove.Do();
    }
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Templates().GetNumberOfItems(), 0u);
    // Nothing selected: nothing happens.
    remove.Do();
    EXPECT_TRUE(Listed().empty());
}

TEST_F(NewDialogDialogTest, TheOkButtonsCreateAndResizeTheDialog)
{
    Build();
    SetField(210, 211, "two words");
    SetField(210, 214, "240");
    SetField(210, 215, "320");
    // Name and size come from the fields of window 210. The blank in "two words" becomes an
    // underscore.
    qev::DialogListControllerCmd(qev::DialogListControllerCmd::CREATE_DIALOG).Do();
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"two_words"});
    // The resize below works on the shown dialog and the test then dereferences it, so going on
    // without one makes no sense.
    ASSERT_EQ(Shown(), "two_words");
    SetField(220, 221, "480");
    SetField(220, 222, "640");
    qev::DialogListControllerCmd(qev::DialogListControllerCmd::APPLY_RESIZE).Do();
    EXPECT_EQ(Dialogs().GetCurrentDialog()->GetWidth(), 480.0f);
    EXPECT_EQ(Dialogs().GetCurrentDialog()->GetHeight(), 640.0f);
}

TEST_F(NewDialogDialogTest, TabWalksBothWindowsAndEscapeClosesThemWithoutChange)
{
    CGUICommandHandler& handler = *CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    CGUIEventHandler& events = *CGUIComponentRegistry::GetInstance()->GetEventHandler();
    // Several turns, so that a command queued by another command has also run before the checks.
    auto run = [&handler]() {
        for (int i = 0; i < 3; ++i)
            handler.Process();
    };
    // The mouse is first moved to a point inside the window, 5 to the right of and 40 below its
    // upper left corner, so that it does not stay where the previous case left it.
    auto key = [&](Qo_Int32 window, int iKey, int iModifiers) {
        const CGUIRect rect = Window(window).GetAbsRect();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>(rect.x1) + 5, static_cast<int>(rect.y1) + 40,
                            false, false);
        events.HandleEvent(&move);
        CGUIKeyboardEvent event(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey);
        events.HandleEvent(&event);
        run();
    };
    // The focus may sit on an inner part without an id, so the search climbs to the nearest
    // ancestor that has one. 0 means that nothing with an id is focussed.
    auto focussed = [&events]() {
        for (CGUIObject* pObject = events.GetFocussedObject(); pObject != nullptr; pObject = pObject->GetParent())
            if (pObject->GetObjectID() != 0)
                return pObject->GetObjectID();
        return ObjectHandle_t(0);
    };
    AddDialogs({"Dialog_1"}, 800.0f, 480.0f);
    Dialogs().ShowDialog(Utf8Text("Dialog_1"));
    struct Case
    {
        Qo_Int32 window;
        std::vector<ObjectHandle_t> order;
        ObjectHandle_t cancel;
        ObjectHandle_t confirm;
    };
    // In both windows the confirm button is the last stop but one and the cancel button the last.
    const Case cases[] = {{210, {211, 214, 215, 218, 219}, 219, 218}, {220, {221, 222, 223, 224}, 224, 223}};
    for (const Case& c : cases)
    {
        qev::ShowModalDialogCmd(c.window, 0, 4).Do();
        run();
        ASSERT_TRUE(m_pGui->GetDialogManager()->IsModal(c.window)) << c.window;
        auto* pFrame = dynamic_cast<qev::Window*>(&Window(c.window));
        ASSERT_NE(pFrame, nullptr);
        // The key handling is a behaviour of the frame's client area, not of the frame itself.
        auto* pKeys = dynamic_cast<qev::TabFocusingBHVR*>(pFrame->GetClientArea()->GetBehaviour());
        ASSERT_NE(pKeys, nullptr) << c.window;
        EXPECT_EQ(pKeys->GetCancelObjectID(), c.cancel);
        EXPECT_EQ(pKeys->GetConfirmObjectID(), c.confirm);
        std::vector<ObjectHandle_t> order;
        for (auto* pNode = pKeys->GetTabOrder().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            order.push_back(pNode->m_Element);
        EXPECT_EQ(order, c.order) << c.window;

        // Tab walks the order, Shift+Tab goes back.
        events.SetFocus(Window(c.window).GetObjectByID(c.order[0], false));
        // For window 210 the steps are 211, 214, 215 and back to 214.
        key(c.window, GK_TAB, 0);
        EXPECT_EQ(focussed(), c.order[1]) << c.window;
        key(c.window, GK_TAB, 0);
        EXPECT_EQ(focussed(), c.order[2]) << c.window;
        key(c.window, GK_TAB, 1);
        EXPECT_EQ(focussed(), c.order[1]) << c.window;

        // Escape closes the window and leaves the dialogs as they were.
        SetField(c.window, c.order[0], "123");
        // The first field now holds "123", the name in window 210 and the width in window 220. Had
        // Escape applied it, a second dialog would be listed or the width would be 123 instead of
        // 800.
        key(c.window, GK_ESCAPE, 0);
        EXPECT_FALSE(m_pGui->GetDialogManager()->IsModal(c.window)) << c.window;
        EXPECT_EQ(ListedNames(), std::vector<std::string>{"Dialog_1"});
        EXPECT_EQ(Dialogs().GetCurrentDialog()->GetWidth(), 800.0f);
        EXPECT_EQ(Dialogs().GetCurrentDialog()->GetHeight(), 480.0f);
    }
}

} // namespace new_dialog_dialog_test

namespace new_dialog_dialog_test
{

// What the designer types into the size fields of both windows: a field
// left (Tab) shows the number within 1 to 4096; Return confirms, and a field
// still empty then is refused with text 754, the window staying open.
TEST_F(NewDialogDialogTest, TheSizeFieldsKeepTheirRangeAndAnEmptyOneIsRefused)
{
    CGUICommandHandler& handler = *CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    CGUIEventHandler& events = *CGUIComponentRegistry::GetInstance()->GetEventHandler();
    LoadNumberedTexts();
    std::vector<std::string> boxes;
    // Notes the message and answers 0 at once, so that no box has to be closed by hand.
    qev::MessageBoxCmd::SetPresenter([&boxes](const qev::MessageBoxCmd& box) {
        boxes.push_back(ToUtf8(box.GetMessage()));
        return 0;
    });
    auto run = [&handler]() {
        for (int i = 0; i < 3; ++i)
            handler.Process();
    };
    auto key = [&](int iKey) {
        CGUIKeyboardEvent event(CGUIEvent::KEY_DOWN, 0, 0, iKey);
        events.HandleEvent(&event);
        CGUIKeyboardEvent up(CGUIEvent::KEY_UP, 0, 0, iKey);
        events.HandleEvent(&up);
        run();
    };
    // Sends single character events, so the text passes through the field's own input handling,
    // which SetText() would not show.
    auto type = [&](const std::string& text) {
        for (const char c : text)
        {
            CGUIKeyboardEvent character(CGUIEvent::CHARACTER, 0, static_cast<unsigned char>(c), 0);
            events.HandleEvent(&character);
        }
    };
    AddDialogs({"Dialog_1"}, 800.0f, 480.0f);
    Dialogs().ShowDialog(Utf8Text("Dialog_1"));
    struct Case
    {
        const char* name;
        Qo_Int32 window;
        ObjectHandle_t field;
        const char* typed;
        int key;
        const char* shown;
        std::vector<std::string> boxes;
        bool bOpen;
    };
    // Leaving a field corrects its number: 0 becomes 1, 5000 becomes 4096 and 12 stays. An empty
    // field may be left without a message; it is refused only when the window is confirmed.
    const Case cases[] = {
        {"new width 0 left", 210, 214, "0", GK_TAB, "1", {}, true},
        {"new height 5000 left", 210, 215, "5000", GK_TAB, "4096", {}, true},
        {"new width 12 left", 210, 214, "12", GK_TAB, "12", {}, true},
        {"new width empty left", 210, 214, "", GK_TAB, "", {}, true},
        {"new width empty confirmed", 210, 214, "", GK_ACTION, "", {"T754"}, true},
        {"new height empty confirmed", 210, 215, "", GK_ACTION, "", {"T754"}, true},
        {"resize width 0 left", 220, 221, "0", GK_TAB, "1", {}, true},
        {"resize height 9999 left", 220, 222, "9999", GK_TAB, "4096", {}, true},
        {"resize width empty confirmed", 220, 221, "", GK_ACTION, "", {"T754"}, true},
        {"resize height empty confirmed", 220, 222, "", GK_ACTION, "", {"T754"}, true},
    };
    for (const Case& c : cases)
    {
        qev::ShowModalDialogCmd(c.window, c.field, 4).Do();
        run();
        ASSERT_TRUE(m_pGui->GetDialogManager()->IsModal(c.window)) << c.name;
        auto* pField = dynamic_cast<CGUIBaseInputField*>(Window(c.window).GetObjectByID(c.field, false));
        ASSERT_NE(pField, nullptr) << c.name;
        events.SetFocus(pField);
        // Showing the window has filled the field with 800 or 480, which must not mix with the
        // typed digits.
        pField->SetText(Qo_String());
        type(c.typed);
        // Emptied after the typing, so that only boxes raised by the key under test are compared.
        boxes.clear();
        key(c.key);
        EXPECT_EQ(Field(c.window, c.field), c.shown) << c.name;
        EXPECT_EQ(boxes, c.boxes) << c.name;
        EXPECT_EQ(m_pGui->GetDialogManager()->IsModal(c.window), c.bOpen) << c.name;
        // A corrected number such as 1 or 4096 stays in the field: the dialog itself changes in
        // none of the cases.
        EXPECT_EQ(ListedNames(), std::vector<std::string>{"Dialog_1"}) << c.name;
        EXPECT_EQ(Dialogs().GetCurrentDialog()->GetWidth(), 800.0f) << c.name;
        EXPECT_EQ(Dialogs().GetCurrentDialog()->GetHeight(), 480.0f) << c.name;
        // Each case ends with its window open, so it is closed before the next one is shown.
        key(GK_ESCAPE);
    }
    qev::MessageBoxCmd::ResetPresenter();
}

} // namespace new_dialog_dialog_test
