// The controls of the controls window that are made of objects of their own
// (a combo box of its header and list, a scroll view of its bars and
// containers), placed on the canvas of the editor as a designer does, by
// dragging their entry onto the dialog: a click on one selects the control,
// whatever was selected before, and a drag moves it whole.

#include "CGUICompositeObject.h"
#include "CGUIMouseEvent.h"
#include "CGUIScrollView.h"
#include "CatalogueEntry.h"
#include "ControlParts.h"
#include "EditingSessionTest.h"
#include "Qo_ClassName.h"
#include "SelectionPane.h"
#include "UserSettings.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace selection_pane_control_parts_test
{

// The editor as a designer meets it, with the grid and the guide lines off,
// so that a drag moves by the pointer's way.
class SelectionPaneControlPartsTest : public EditingSessionTest
{
protected:
    // Where the control is dropped, and how far it is dragged.
    static constexpr float DROP_X = 150.0f;
    static constexpr float DROP_Y = 120.0f;
    static constexpr float DRAG_X = 40.0f;
    static constexpr float DRAG_Y = 30.0f;

    void SetUp() override
    {
        EditingSessionTest::SetUp();
        qev::UserSettings& settings = *qev::UserSettings::GetInstance();
        settings.SetShowGrid(false);
        settings.SetSnapToGuidelines(false);
        settings.SetShowGuidelines(false);
    }

    qev::SelectionPane& Pane() { return *m_pGui->GetQEVController()->GetWorkspaceController()->GetSelectionPane(); }
    void RunQueued() { Turns(); }

    void Mouse(int iType, float fX, float fY, bool bHeld)
    {
        m_pGui->UpdateGeometryRecursive();
        CGUIMouseEvent event(iType, 0, static_cast<int>(fX), static_cast<int>(fY), bHeld, false);
        Events().HandleEvent(&event);
    }
    // A press, a first drag event one pixel on (which starts the move), a
    // second one by the way wanted, the release there.
    void Drag(float fX, float fY, float fDx, float fDy)
    {
        m_pEditor->Clock().Advance(1000);
        Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, false);
        Mouse(CGUIEvent::LBUTTON_DOWN, fX, fY, true);
        Mouse(CGUIEvent::MOUSE_MOVE, fX + 1.0f, fY, true);
        Mouse(CGUIEvent::MOUSE_MOVE, fX + 1.0f + fDx, fY + fDy, true);
        Mouse(CGUIEvent::LBUTTON_UP, fX + 1.0f + fDx, fY + fDy, false);
        RunQueued();
    }
    // The entry dragged from the controls window onto the dialog; the new
    // control.
    CGUIObject* Drop(const std::string& entry, float fX, float fY)
    {
        const Qo_UInt32 uiBefore = Dialog()->GetChildCount();
        CGUIIconButton* pEntry = CatalogueEntry(*m_pGui, entry);
        if (pEntry == nullptr)
            return nullptr;
        // The designer scrolls the entry into view.
        for (CGUICompositeObject* pParent = pEntry->GetParent(); pParent != nullptr; pParent = pParent->GetParent())
            if (auto* pView = dynamic_cast<CGUIScrollView*>(pParent))
            {
                m_pGui->UpdateGeometryRecursive();
                pView->ScrollToObject(pEntry);
                break;
            }
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect rect = pEntry->GetAbsRect();
        const float fStartX = (rect.x1 + rect.x2) * 0.5f;
        const float fStartY = (rect.y1 + rect.y2) * 0.5f;
        Mouse(CGUIEvent::MOUSE_MOVE, fStartX, fStartY, false);
        Mouse(CGUIEvent::LBUTTON_DOWN, fStartX, fStartY, true);
        Mouse(CGUIEvent::MOUSE_MOVE, fStartX, fStartY + 5.0f, true);
        const float fDropX = Dialog()->GetAbsXPos() + fX;
        const float fDropY = Dialog()->GetAbsYPos() + fY;
        Mouse(CGUIEvent::MOUSE_MOVE, fDropX, fDropY, true);
        Mouse(CGUIEvent::LBUTTON_UP, fDropX, fDropY, false);
        RunQueued();
        return Dialog()->GetChildCount() == uiBefore + 1 ? Dialog()->GetChild(Dialog()->GetChildCount() - 1)
                                                         : nullptr;
    }
    std::string Selected()
    {
        const auto& selection = Pane().GetSelection();
        if (selection.GetCount() != 1)
            return std::to_string(selection.GetCount()) + " objects";
        return Described(selection.GetFirst());
    }
    static std::string Described(const CGUIObject* pObject)
    {
        return pObject == nullptr ? "-" : ToUtf8(Qo_GetClassName(typeid(*pObject)));
    }
    // The control's objects, depth first, as class names.
    static void Shape(const CGUIObject* pObject, std::string& shape)
    {
        shape += Described(pObject) + "(";
        if (const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pObject))
            for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
                Shape(pComposite->GetChild(i), shape);
        shape += ")";
    }
    static std::string ShapeOf(const CGUIObject* pObject)
    {
        std::string shape;
        Shape(pObject, shape);
        return shape;
    }

};

// Every composite control of the controls window, and where on it a
// designer clicks: on one of its parts (the edit of a combo box, a scroll
// bar's slider, the empty area a scroll view shows), away from the handles
// of its selection frame, which resize it.
struct Case
{
    const char* entry;
    // The point, as parts of the control's width and height.
    float fAcross;
    float fDown;
};
const Case COMPOSITE_CONTROLS[] = {
    {"BaseInputField", 0.5f, 0.5f},     {"Inputfield", 0.5f, 0.5f},
    {"Combobox", 0.3f, 0.5f},           {"Combobox", 0.9f, 0.2f},
    {"ListBox", 0.5f, 0.8f},            {"ListBox", 0.97f, 0.3f},
    {"HorizontalScrollbar", 0.5f, 0.5f}, {"HorizontalScrollbar", 0.08f, 0.5f},
    {"VerticalScrollbar", 0.5f, 0.5f},  {"Scrollview", 0.5f, 0.5f},
    {"Scrollview", 0.98f, 0.3f},        {"Touch-Scrollview", 0.5f, 0.5f},
    {"TabContainer", 0.1f, 0.05f},      {"ExpandingComposite", 0.05f, 0.05f},
    {"ExpandingComposite", 0.5f, 0.9f},
};

TEST_F(SelectionPaneControlPartsTest, EveryCompositeControlIsSelectedAndMovedWholeWhateverWasSelectedBefore)
{
    // What is selected when the designer clicks the control.
    struct Before
    {
        const char* name;
        std::function<void(CGUIObject* pControl, CGUIObject* pOther)> select;
    };
    const Before BEFORE[] = {
        {"nothing", [this](CGUIObject*, CGUIObject*) { Pane().SelectSingle(nullptr); }},
        {"the dialog",
         [this](CGUIObject*, CGUIObject*) {
             ClickAt(Dialog()->GetAbsXPos() + 470.0f, Dialog()->GetAbsYPos() + 310.0f);
         }},
        {"the control", [this](CGUIObject* pControl, CGUIObject*) { Hierarchy().SelectObject(pControl); }},
        {"another control", [this](CGUIObject*, CGUIObject* pOther) { Hierarchy().SelectObject(pOther); }},
    };
    for (const Case& c : COMPOSITE_CONTROLS)
        for (const Before& before : BEFORE)
        {
            const std::string name = std::string(c.entry) + " at " + std::to_string(c.fAcross) + "," +
                                     std::to_string(c.fDown) + " with " + before.name + " selected";
            Pane().SelectSingle(nullptr);
            CGUIObject* pOther = Drop("Button", 20.0f, 260.0f);
            CGUIObject* pControl = Place(c.entry, DROP_X, DROP_Y);
            ASSERT_NE(pControl, nullptr) << name;
            ASSERT_NE(pOther, nullptr) << name;
            ASSERT_TRUE(pControl->IsComposite()) << name;
            const std::string shape = ShapeOf(pControl);
            const Qo_UInt32 uiChildren = Dialog()->GetChildCount();
            const float fX = pControl->GetXPos();
            const float fY = pControl->GetYPos();
            m_pGui->UpdateGeometryRecursive();
            const float fAtX = pControl->GetAbsXPos() + pControl->GetWidth() * c.fAcross;
            const float fAtY = pControl->GetAbsYPos() + pControl->GetHeight() * c.fDown;
            // The point lies on one of the control's own objects.
            qev::SelectionPane& pane = Pane();
            CGUIObject* pHit = pane.FindObjectAt(pane.GetDialogParent(), fAtX, fAtY, 3);
            EXPECT_NE(pHit, pControl) << name;
            EXPECT_TRUE(CGUIObject::IsDescendantOf(pHit, pControl)) << name << ": " << Described(pHit);

            before.select(pControl, pOther);
            ClickAt(fAtX, fAtY);
            EXPECT_EQ(Selected(), Described(pControl)) << name;
            EXPECT_EQ(Hierarchy().GetSelection().GetCount(), 1u) << name;
            EXPECT_EQ(Hierarchy().GetSelection().GetFirst(), pControl) << name;

            // However long after, again and again.
            m_pEditor->Clock().Advance(60000);
            ClickAt(fAtX, fAtY);
            EXPECT_EQ(Pane().GetSelection().GetFirst(), pControl) << name;

            before.select(pControl, pOther);
            Drag(fAtX, fAtY, DRAG_X, DRAG_Y);
            EXPECT_EQ(pControl->GetParent(), Dialog()) << name;
            EXPECT_EQ(Dialog()->GetChildCount(), uiChildren) << name;
            EXPECT_EQ(pControl->GetXPos(), fX + DRAG_X) << name;
            EXPECT_EQ(pControl->GetYPos(), fY + DRAG_Y) << name;
            EXPECT_EQ(ShapeOf(pControl), shape) << name;
            EXPECT_EQ(Pane().GetSelection().GetFirst(), pControl) << name;

            Hierarchy().SelectObject(nullptr);
            Dialog()->RemoveObject(pControl);
            Dialog()->RemoveObject(pOther);
            delete pControl;
            delete pOther;
            Hierarchy().SetDialog(Dialog());
            Undo().ClearUndoList(true);
            Undo().StoreDialogState();
        }
}

// Every other way onto the canvas treats a control's parts alike: the
// hover frame shows the control, a drop (of an entry of the controls window
// or of a moved object) never goes into its parts, a rubber band selects
// the control and what it shows, never its parts.
TEST_F(SelectionPaneControlPartsTest, HoverDropsAndTheRubberBandNeverReachAControlsParts)
{
    CGUIObject* pCombo = Drop("Combobox", 40.0f, 40.0f);
    CGUIObject* pList = Drop("ListBox", 250.0f, 40.0f);
    ASSERT_NE(pCombo, nullptr);
    ASSERT_NE(pList, nullptr);
    auto* pListBox = dynamic_cast<CGUIScrollView*>(pList);
    ASSERT_NE(pListBox, nullptr);
    const std::string comboShape = ShapeOf(pCombo);
    const Qo_UInt32 uiListItems = pListBox->GetScrolledContainer()->GetChildCount();
    m_pGui->UpdateGeometryRecursive();
    const float fComboX = pCombo->GetAbsXPos() + 30.0f;
    const float fComboY = pCombo->GetAbsYPos() + 10.0f;
    const float fListX = pList->GetAbsXPos() + 50.0f;
    const float fListY = pList->GetAbsYPos() + 80.0f;

    Pane().SelectSingle(nullptr);
    Mouse(CGUIEvent::MOUSE_MOVE, fComboX, fComboY, false);
    EXPECT_EQ(Pane().GetHoverFrame()->GetObject(), pCombo);
    Mouse(CGUIEvent::MOUSE_MOVE, fListX, fListY, false);
    EXPECT_EQ(Pane().GetHoverFrame()->GetObject(), pList);

    // An entry of the controls window dropped onto the combo box lands in
    // the dialog; onto the list box, in what the list box shows.
    CGUIObject* pOnCombo = Drop("Button", 70.0f, 50.0f);
    EXPECT_NE(pOnCombo, nullptr);
    EXPECT_EQ(ShapeOf(pCombo), comboShape);
    const Qo_UInt32 uiChildren = Dialog()->GetChildCount();
    Drop("Textfield", 300.0f, 120.0f);
    EXPECT_EQ(Dialog()->GetChildCount(), uiChildren);
    EXPECT_EQ(pListBox->GetScrolledContainer()->GetChildCount(), uiListItems + 1);

    // A button moved onto the combo box shows the dialog as its drop target
    // and stays in the dialog.
    CGUIObject* pButton = Drop("Button", 40.0f, 200.0f);
    ASSERT_NE(pButton, nullptr);
    m_pGui->UpdateGeometryRecursive();
    const float fButtonX = pButton->GetAbsXPos() + 10.0f;
    const float fButtonY = pButton->GetAbsYPos() + 10.0f;
    ClickAt(fButtonX, fButtonY);
    ASSERT_EQ(Pane().GetSelection().GetFirst(), pButton);
    m_pEditor->Clock().Advance(1000);
    Mouse(CGUIEvent::LBUTTON_DOWN, fButtonX, fButtonY, true);
    Mouse(CGUIEvent::MOUSE_MOVE, fButtonX + 1.0f, fButtonY, true);
    Mouse(CGUIEvent::MOUSE_MOVE, fComboX, fComboY, true);
    EXPECT_EQ(Pane().GetDropFrame()->GetObject(), Dialog());
    Mouse(CGUIEvent::LBUTTON_UP, fComboX, fComboY, false);
    RunQueued();
    EXPECT_EQ(pButton->GetParent(), Dialog());
    EXPECT_EQ(ShapeOf(pCombo), comboShape);

    // A rubber band around both controls and what lies on them (Shift held
    // from the press on); the list box's items are wider than the list.
    const CGUIRect combo = pCombo->GetAbsRect();
    const CGUIRect list = pList->GetAbsRect();
    m_pEditor->Clock().Advance(1000);
    auto shifted = [this](int iType, float fX, float fY, bool bHeld) {
        m_pGui->UpdateGeometryRecursive();
        CGUIMouseEvent event(iType, CGUIEvent::MOD_SHIFT, static_cast<int>(fX), static_cast<int>(fY), bHeld, false);
        Events().HandleEvent(&event);
    };
    shifted(CGUIEvent::LBUTTON_DOWN, combo.x1 - 5.0f, combo.y1 - 5.0f, true);
    shifted(CGUIEvent::MOUSE_MOVE, combo.x1 - 4.0f, combo.y1 - 5.0f, true);
    shifted(CGUIEvent::MOUSE_MOVE, list.x2 + 80.0f, list.y2 + 5.0f, true);
    shifted(CGUIEvent::LBUTTON_UP, list.x2 + 80.0f, list.y2 + 5.0f, false);
    RunQueued();
    std::vector<std::string> selected;
    for (auto* pNode = Pane().GetSelection().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        selected.push_back(Described(pNode->m_Element) +
                           (CGUIObject::IsDescendantOf(pNode->m_Element, pList) ? " in the list box" : ""));
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<std::string>{"CGUIButton", "CGUIButton", "CGUIComboBox", "CGUIListBox",
                                                  "CGUIListItem in the list box", "CGUITextField in the list box"}));
}

// The table holds every control of the controls window that is made of
// objects of its own.
TEST_F(SelectionPaneControlPartsTest, TheTableHoldsEveryControlOfTheCatalogueWithPartsOfItsOwn)
{
    std::vector<std::string> withParts;
    for (const auto& group : Catalogue(*m_pGui).GetTemplateGroups())
        for (const auto& entry : group.entries)
        {
            Pane().SelectSingle(nullptr);
            CGUIObject* pControl = Drop(ToUtf8(entry.name), DROP_X, DROP_Y);
            if (pControl == nullptr)
                continue;
            bool bParts = false;
            if (const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pControl))
                for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
                    bParts = bParts || qev::ControlParts::RoleOf(pComposite, pComposite->GetChild(i)) !=
                                           qev::ControlParts::CONTENT;
            if (bParts)
                withParts.push_back(ToUtf8(entry.name));
            Hierarchy().SelectObject(nullptr);
            Dialog()->RemoveObject(pControl);
            delete pControl;
            Hierarchy().SetDialog(Dialog());
        }
    std::vector<std::string> tabled;
    for (const Case& c : COMPOSITE_CONTROLS)
        if (tabled.empty() || tabled.back() != c.entry)
            tabled.push_back(c.entry);
    EXPECT_EQ(withParts, tabled);
}

} // namespace selection_pane_control_parts_test
