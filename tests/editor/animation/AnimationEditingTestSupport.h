#ifndef ANIMATIONEDITINGTESTSUPPORT_H
#define ANIMATIONEDITINGTESTSUPPORT_H

// The animation editor among the editor's windows, as a user reaches it:
// the attribute window that edits the selected object or animation, the
// canvas, the Edit menu's undo and redo, the history's rows, the chains as
// the project holds them and the bars of the timeline dragged by the
// pointer.

#include "AnimationChainControl.h"
#include "AnimationControl.h"
#include "AnimationTimelineRow.h"
#include "AnimationViewTestSupport.h"
#include "AttributeManager.h"
#include "AttributeView.h"
#include "CGUIAnimation.h"
#include "CGUIBaseTextField.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComboBox.h"
#include "CGUIGeometryObject.h"
#include "CGUIInputField.h"
#include "CGUIModelItem.h"
#include "CGUITreeModel.h"
#include "CGUIText.h"
#include "CGUIViewIndex.h"
#include "ObjectIDManager.h"
#include "QEVMenuItem.h"
#include "TimelineBar.h"
#include "TimelineBarAttributeOverlay.h"
#include "UndoAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace animation_editing_test
{

constexpr ObjectHandle_t ATTRIBUTE_VIEW_ID = 60;
constexpr ObjectHandle_t UNDO_ENTRY_ID = 154;
constexpr ObjectHandle_t REDO_ENTRY_ID = 155;
constexpr ObjectHandle_t IMAGE_ID = 42;
constexpr const char* IMAGE_NAME = "IMAGE_LOGO";

class AnimationEditingTest : public AnimationViewEditorTest
{
protected:
    void TearDown() override
    {
        if (m_pGui != nullptr)
            Attributes().SelectObject(nullptr);
        AnimationViewEditorTest::TearDown();
    }

    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    qev::AttributeView& AttributeWindow() { return *dynamic_cast<qev::AttributeView*>(Find(ATTRIBUTE_VIEW_ID)); }
    qev::AnimationChainModifier* Chain(unsigned uiIndex) { return Animations().GetSortedChains().at(uiIndex); }
    qev::AnimationModifier* Selected()
    {
        const auto& selected = View().GetAnimationSelection().GetSelectedModifiers();
        return selected.size() == 1 ? selected.front() : nullptr;
    }

    // The object the animations move, alone on the canvas of a new dialog.
    CGUIObject* PlaceImage()
    {
        Workspace().GetObjectIDM()->AddID(IMAGE_ID, Qo_String(IMAGE_NAME), true);
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Qo_String("Main"));
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        EXPECT_NE(pDialog, nullptr);
        auto* pImage = new CGUIObject(pDialog, 10.0f, 20.0f, 30.0f, 40.0f, IMAGE_ID);
        Undo().StoreDialogState();
        return pImage;
    }
    // The image as the dialog holds it now: a dialog's edit taken back
    // makes its objects anew.
    CGUIObject* Image()
    {
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        return pDialog != nullptr ? pDialog->GetObjectByID(IMAGE_ID, true) : nullptr;
    }
    // The image on the canvas of a new dialog, and a new chain with one
    // animation, made in the attribute window, that moves it linearly from
    // x 100 to 300 in a second.
    void MoveImageInANewChain()
    {
        PlaceImage();
        Press(qev::AnimationView::NEW_CHAIN_ID);
        Press(qev::AnimationView::APPEND_ANIMATION_ID);
        ClickControlRow(0);
        for (const auto& [tag, typed] :
             {std::pair{"AnimatedObject", IMAGE_NAME}, std::pair{"Duration", "1000"},
              std::pair{"TargetAttribute", "X-Position"}, std::pair{"EasingType", "EASE_LINEAR"},
              std::pair{"StartValue", "100"}, std::pair{"TargetValue", "300"}})
            Type(tag, typed);
    }
    // A click on the object on the canvas.
    void SelectOnCanvas(CGUIObject* pObject)
    {
        // Nothing selected first: the selection of objects that an undone
        // edit made anew is not this test's concern.
        Pane()->ClearSelection(true);
        Pane()->Reset();
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect rect = pObject->GetAbsRect();
        ClickAt(static_cast<int>((rect.x1 + rect.x2) / 2.0f), static_cast<int>((rect.y1 + rect.y2) / 2.0f));
    }
    // A press and release at the point, long after the last click, and the
    // queued commands run.
    void ClickAt(int iX, int iY)
    {
        m_pEditor->Clock().Advance(2000);
        for (CGUIEvent::EventType_t type : {CGUIEvent::LBUTTON_DOWN, CGUIEvent::LBUTTON_UP})
        {
            CGUIMouseEvent event(type, 0, iX, iY, type == CGUIEvent::LBUTTON_DOWN, false);
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
        }
        RunCommands();
    }
    // The user moves the selected object on the canvas by its arrow keys
    // while the time runs.
    void MoveByKeysWhileTimeRuns(int iSteps)
    {
        Pane()->SetFocussable(true);
        Pane()->RequestFocus();
        for (int i = 0; i < iSteps; ++i)
        {
            for (CGUIEvent::EventType_t type : {CGUIEvent::KEY_DOWN, CGUIEvent::KEY_UP})
            {
                CGUIKeyboardEvent event(type, 0, 0, GK_RIGHT);
                CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
            }
            View().DoAnimate(1.0f);
        }
    }

    // The attribute window's row of the tag; -1 without one.
    int RowOf(const char* pcTag)
    {
        for (const qev::AttributeRecord& record : Attributes().GetAttributes())
        {
            if (record.tag == Qo_String(pcTag) && record.index >= 0)
                return record.index;
        }
        return -1;
    }
    // What the attribute window shows as the value of the tag.
    std::string Value(const char* pcTag)
    {
        const int iRow = RowOf(pcTag);
        if (iRow < 0)
            return "<no row>";
        const CGUITreeModel* pModel = Attributes().GetModel();
        if (static_cast<unsigned>(iRow) >= pModel->GetRowCount() || pModel->GetColumnCount() <= 2)
            return "<none>";
        const CGUIModelItem* pItem = pModel->GetRow(static_cast<unsigned>(iRow))->GetItem(2);
        return pItem != nullptr ? ToUtf8(pItem->GetValue().ToString()) : "<none>";
    }
    // The text typed into the value cell of the tag, as the cell hands it
    // over when the user ends the edit; then the click that follows.
    void Type(const char* pcTag, const std::string& text)
    {
        const int iRow = RowOf(pcTag);
        ASSERT_GE(iRow, 0) << pcTag;
        AttributeWindow().ItemEdited(CGUIViewIndex(2, static_cast<Qo_UInt32>(iRow)),
                                     CGUIValue(Utf8Text(text), CGUIValue::STRING));
        RunCommands();
        if (Attributes().IsRefreshNeeded())
            Attributes().RefreshAttributes();
    }

    // An entry of the Edit menu chosen: its command runs when it is enabled.
    bool ChooseEditEntry(ObjectHandle_t entry)
    {
        auto* pItem = dynamic_cast<qev::QEVMenuItem*>(Find(entry));
        if (pItem == nullptr || pItem->IsGrayedOut() || pItem->GetCommand() == nullptr)
            return false;
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
            NSmartPtr::SharedPtr<CGUICommand>(pItem->GetCommand()));
        RunCommands();
        return true;
    }
    // Control and the key pressed and let go while the animation view has
    // the focus.
    void ControlKey(int iKey)
    {
        View().SetFocussable(true);
        View().RequestFocus();
        for (CGUIEvent::EventType_t type : {CGUIEvent::KEY_DOWN, CGUIEvent::KEY_UP})
        {
            CGUIKeyboardEvent event(type, CGUIEvent::MOD_CONTROL, 0, iKey);
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
        }
        RunCommands();
    }
    std::string UndoRow(Qo_UInt32 uiPosition)
    {
        const qev::UndoAction* pAction = Undo().GetAction(uiPosition);
        return pAction != nullptr ? ToUtf8(pAction->GetDescription()) : "<none>";
    }

    // The texts of the overlay lines of the unfolded bar of the row.
    std::vector<std::string> Overlays(unsigned uiRow)
    {
        auto* pRow = dynamic_cast<qev::AnimationTimelineRow*>(View().GetTimelineList()->GetRows().at(uiRow));
        qev::TimelineBar* pBar = pRow != nullptr ? pRow->GetBar() : nullptr;
        std::vector<std::string> texts;
        if (pBar == nullptr)
            return texts;
        if (!pBar->IsUnfolded())
        {
            ClickCentreOf(pBar->GetAttributeToggle());
            pBar = pRow->GetBar();
        }
        for (const CGUICompositeObject* pLine : pBar->GetAttributeLines())
        {
            const auto* pOverlay = dynamic_cast<qev::TimelineBarAttributeOverlay*>(pLine->GetChildrenInOrder().back());
            if (pOverlay == nullptr)
                continue;
            const auto text = [](const CGUIBaseTextField* pField) { return ToUtf8(pField->GetLabel()->GetText()); };
            texts.push_back(text(pOverlay->GetStartValueText()) + " " + text(pOverlay->GetAttributeText()) + " " +
                            text(pOverlay->GetEasingText()) + " " + text(pOverlay->GetTargetValueText()));
        }
        return texts;
    }
    static std::string Span(const qev::AnimationModifier* pAnimation)
    {
        return std::to_string(pAnimation->GetStartTime()) + "-" + std::to_string(pAnimation->GetFinishTime());
    }
    unsigned Time() { return View().GetNavigation()->GetTime(); }

    // The chains as the project holds them and the rows the window shows:
    // each chain's name (with "*" while it repeats) and its animations'
    // names, spans, objects and first entries.
    std::string State()
    {
        std::string text;
        for (const qev::AnimationChainModifier* pChain : Animations().GetSortedChains())
        {
            const CGUIAnimationChain* pFramework = pChain->GetAnimationChain();
            text += Animations().GetIDName(pFramework != nullptr ? pFramework->GetChainID() : 0).IsEmpty()
                        ? std::string("?")
                        : ToUtf8(Animations().GetIDName(pFramework->GetChainID()));
            text += pFramework != nullptr && pFramework->IsCyclic() ? "*[" : "[";
            for (const qev::AnimationModifier* pAnimation : pChain->GetModifiers())
            {
                text += ToUtf8(pAnimation->GetName()) + " " + Span(pAnimation);
                if (const CGUIAnimation* pFrameworkAnimation = pAnimation->GetAnimation())
                {
                    text += " #" + std::to_string(pFrameworkAnimation->GetAnimatedObjectID()) + " d" +
                            std::to_string(pFrameworkAnimation->GetDuration());
                    if (pFrameworkAnimation->GetNofAnimatedAttributes() != 0)
                    {
                        const CGUIAnimatedAttribute& entry =
                            const_cast<CGUIAnimation*>(pFrameworkAnimation)->GetAnimatedAttribute(0);
                        text += " " + std::to_string(entry.GetTargetAttribute()) + ":" +
                                std::to_string(static_cast<int>(entry.GetStartValue())) + ">" +
                                std::to_string(static_cast<int>(entry.GetTargetValue()));
                    }
                }
                text += "; ";
            }
            text += "] ";
        }
        const qev::AnimationChainModifier* pCurrent = View().GetCurrentChain();
        text += "shown " + std::to_string(View().GetChainControlPane()->GetRows().size()) + " chains, " +
                std::to_string(View().GetAnimationControlPane()->GetRows().size()) + "/" +
                std::to_string(View().GetTimelineList()->GetRows().size()) + " animations of " +
                (pCurrent != nullptr && pCurrent->GetAnimationChain() != nullptr
                     ? ToUtf8(Animations().GetIDName(pCurrent->GetAnimationChain()->GetChainID()))
                     : std::string("none"));
        return text;
    }

    // The bar of the row's animation dragged by the pointer, a pixel at a
    // time, until the animation's start (or, by its finish handle, its
    // finish) is the time.
    void DragBar(unsigned uiRow, unsigned uiTime, bool bFinishHandle = false, unsigned* puiLowestStart = nullptr)
    {
        auto* pRow = dynamic_cast<qev::AnimationTimelineRow*>(View().GetTimelineList()->GetRows().at(uiRow));
        ASSERT_NE(pRow, nullptr);
        ASSERT_NE(pRow->GetBar(), nullptr);
        m_pGui->UpdateGeometryRecursive();
        const CGUIObject* pGrip = bFinishHandle ? static_cast<const CGUIObject*>(pRow->GetBar()->GetFinishHandle())
                                                : static_cast<const CGUIObject*>(pRow->GetBar()->GetBody());
        const CGUIRect rect = pGrip->GetAbsRect();
        int iX = static_cast<int>((rect.x1 + rect.x2) / 2.0f);
        const int iY = static_cast<int>((rect.y1 + rect.y2) / 2.0f);
        const auto send = [](CGUIEvent::EventType_t type, int x, int y, bool bHeld) {
            CGUIMouseEvent event(type, 0, x, y, bHeld, false);
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
        };
        m_pEditor->Clock().Advance(2000);
        send(CGUIEvent::LBUTTON_DOWN, iX, iY, true);
        qev::AnimationModifier* pAnimation = pRow->GetModifier();
        const auto reached = [&] {
            return (bFinishHandle ? pAnimation->GetFinishTime() : pAnimation->GetStartTime()) >= uiTime;
        };
        for (int i = 0; i < 2000 && !reached(); ++i)
        {
            send(CGUIEvent::MOUSE_MOVE, ++iX, iY, true);
            if (puiLowestStart != nullptr)
                *puiLowestStart = std::min(*puiLowestStart, pAnimation->GetStartTime());
        }
        send(CGUIEvent::LBUTTON_UP, iX, iY, false);
        RunCommands();
        ASSERT_EQ(bFinishHandle ? pAnimation->GetFinishTime() : pAnimation->GetStartTime(), uiTime);
    }
    void PlayFor(unsigned uiMilliseconds)
    {
        Press(qev::AnimationView::PLAY_ID);
        for (unsigned i = 0; i < uiMilliseconds / qev::AnimationView::TIMER_INTERVAL; ++i)
            View().DoAnimate(1.0f);
    }
};

} // namespace animation_editing_test

#endif
