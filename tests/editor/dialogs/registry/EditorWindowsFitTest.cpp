// Every window of the editor as the user meets it on a common laptop's
// screen and on a larger one: the real program's start-up (the window over
// SDL, OpenGL, FreeType with its glyph atlas), a new project, then each
// registered window shown in turn and measured. Each failure names the
// window and the control.
#include "CFntWrap.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUICommandHandler.h"
#include "CGUIEdit.h"
#include "CGUIListBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIHeaderItem.h"
#include "CGUIImage.h"
#include "CGUIImageLoader.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGfxEnv.h"
#include "CGfxEnvWin.h"
#include "ArrangeWindowsCmd.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "ChangeStateManager.h"
#include "Dialog.h"
#include "FileDialogActionCmd.h"
#include "MessageBoxCmd.h"
#include "QEVFileDialog.h"
#include "QEVFileDialogLayout.h"
#include "QEVNewFolderDialog.h"
#include "LoadProjectCmd.h"
#include "QEVQuitCmd.h"
#include "SaveProjectCmd.h"
#include "SelectionPane.h"
#include "TimelineCursor.h"
#include "TimelineNavigation.h"
#include "TimelineRangeCursor.h"
#include "ShowChooseDirDlgCmd.h"
#include "ShowExportDialogCmd.h"
#include "ShowRunSimulationDialogCmd.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowSaveFileDlgCmd.h"
#include "ShowWindowCmd.h"
#include "ShownFileDialog.h"
#include "ToolTip.h"
#include "DialogManager.h"
#include "DockableWindow.h"
#include "EditorFolderTest.h"
#include "MyGUI.h"
#include "NStartup.h"
#include "Qo_Window.h"
#include "Qo_TestClock.h"
#include "ScopedEnvironmentVariable.h"
#include "ScopedRightToLeftMode.h"
#include "ShowModalDialogCmd.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"
#include "Window.h"
#include "WindowBar.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

// Half a pixel: places and sizes are whole pixels, sums of halves at most.
constexpr float TOLERANCE = 0.5f;
// More room than this across a window with nothing in it is empty space.
constexpr float EMPTY_BAND = 120.0f;

std::string ClassName(const CGUIObject& object)
{
    int iStatus = 0;
    char* pName = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &iStatus);
    std::string name = iStatus == 0 && pName != nullptr ? pName : typeid(object).name();
    std::free(pName);
    return name;
}

std::string Utf8(const Qo_String& text)
{
    return ToUtf8(text);
}

std::string RectText(const CGUIRect& rect)
{
    std::ostringstream out;
    out << "(" << rect.x1 << ", " << rect.y1 << ") - (" << rect.x2 << ", " << rect.y2 << ")";
    return out.str();
}

bool Inside(const CGUIRect& inner, const CGUIRect& outer)
{
    return inner.x1 >= outer.x1 - TOLERANCE && inner.y1 >= outer.y1 - TOLERANCE && inner.x2 <= outer.x2 + TOLERANCE &&
           inner.y2 <= outer.y2 + TOLERANCE;
}

bool Overlap(const CGUIRect& a, const CGUIRect& b)
{
    return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > TOLERANCE &&
           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > TOLERANCE;
}

CGUIRect OwnRect(const CGUIObject& object)
{
    return CGUIRect(object.GetXPos(), object.GetYPos(), object.GetXPos() + object.GetWidth(),
                    object.GetYPos() + object.GetHeight());
}

// The texts an object paints itself, each with what it is.
struct OwnedText_t
{
    CGUIText* pText;
    const char* pWhat;
};

std::vector<OwnedText_t> TextsOf(CGUIObject& object)
{
    std::vector<OwnedText_t> texts;
    if (auto* pButton = dynamic_cast<CGUIBaseButton*>(&object); pButton != nullptr && pButton->GetLabel())
        texts.push_back({pButton->GetLabel(), "label"});
    if (auto* pField = dynamic_cast<CGUIBaseTextField*>(&object); pField != nullptr && pField->GetLabel())
        texts.push_back({pField->GetLabel(), "text"});
    if (auto* pGroup = dynamic_cast<CGUIGroupContainer*>(&object); pGroup != nullptr && pGroup->GetLabel())
        texts.push_back({pGroup->GetLabel(), "title"});
    // A panel that draws its own texts around its controls.
    if (auto* pPanel = dynamic_cast<qev::QEVNewFolderDialog*>(&object))
    {
        if (pPanel->GetTitle() != nullptr)
            texts.push_back({pPanel->GetTitle(), "title"});
        if (pPanel->GetCaption() != nullptr)
            texts.push_back({pPanel->GetCaption(), "caption"});
    }
    // The line of an input field (and of a combo box's header) scrolls
    // what it holds.
    if (auto* pEdit = dynamic_cast<CGUIEdit*>(&object); pEdit != nullptr && pEdit->GetEditableText())
        texts.push_back({pEdit->GetEditableText(), "input"});
    return texts;
}

// The contrast of two colours (ARGB, the alpha left out) as the web's
// accessibility guidelines measure it: 4.5 and more reads as body text.
double Luminance(Qo_UInt32 uiColor)
{
    const auto channel = [](Qo_UInt32 uiValue) {
        const double f = static_cast<double>(uiValue & 0xFFu) / 255.0;
        return f <= 0.03928 ? f / 12.92 : std::pow((f + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(uiColor >> 16) + 0.7152 * channel(uiColor >> 8) + 0.0722 * channel(uiColor);
}

double Contrast(Qo_UInt32 uiA, Qo_UInt32 uiB)
{
    const double fA = Luminance(uiA);
    const double fB = Luminance(uiB);
    return (std::max(fA, fB) + 0.05) / (std::min(fA, fB) + 0.05);
}

constexpr double LEAST_CONTRAST = 4.5;
// The face of the editor's windows, under the labels of their dialogs.
constexpr Qo_UInt32 WINDOW_FACE = 0xFF3C3C3Cu;

// Walks one window and notes what does not fit.
class WindowInspector
{
public:
    WindowInspector(const std::string& window, std::vector<std::string>& failures)
        : m_Window(window), m_Failures(failures)
    {
    }

    void Inspect(CGUIObject& object, const std::string& path, bool bInTable, bool bScrolled)
    {
        if (object.IsInvisible() || object.GetAlpha() == 0)
            return;
        const std::string name = IsFrameLayer(object) ? path : path + "/" + Describe(object);
        // The cells of tables and lists cut what is longer than their
        // column.
        const bool bTable = bInTable || dynamic_cast<CGUITableView*>(&object) != nullptr ||
                            dynamic_cast<CGUIListBox*>(&object) != nullptr;
        CheckTexts(object, name, bTable);
        auto* pComposite = dynamic_cast<CGUICompositeObject*>(&object);
        if (pComposite == nullptr)
            return;
        auto* pScroll = dynamic_cast<CGUIScrollView*>(&object);
        std::vector<CGUIObject*> children = pComposite->GetChildrenInOrder();
        const CGUIRect area(0.0f, 0.0f, object.GetWidth(), object.GetHeight());
        const bool bScrolledContent = IsScrolledContainer(object);
        for (CGUIObject* pChild : children)
        {
            if (!IsShown(*pChild) || IsTimeMarker(object))
                continue;
            // The scrolled container may be larger than its clip: the bars
            // reach it.
            if (pScroll == nullptr && !IsScrolledContainer(*pChild) && !Inside(OwnRect(*pChild), area))
                Fail(name + "/" + Describe(*pChild) + " at " + RectText(OwnRect(*pChild)) +
                     " reaches out of its parent of " + RectText(area));
            (void)bScrolledContent;
        }
        // A scroll view's own children are its clipping container and the
        // bars over its edges.
        if (!bTable && pScroll == nullptr)
            CheckOverlaps(children, name);
        for (CGUIObject* pChild : children)
            Inspect(*pChild, name, bTable, bScrolled || pScroll != nullptr);
    }

    // The layers of the editor's window frame, which the names leave out.
    static bool IsFrameLayer(const CGUIObject& object)
    {
        const std::string name = ClassName(object);
        return name == "qev::NestedCompositeObject" || name == "qev::ContentCompositeObject";
    }

    static void Dump(CGUIObject& object, int iDepth)
    {
        std::string line(static_cast<size_t>(iDepth) * 2, ' ');
        line += Describe(object) + " " + RectText(OwnRect(object)) + (object.IsInvisible() ? " invisible" : "");
        for (const OwnedText_t& text : TextsOf(object))
        {
            float fW = 0.0f, fH = 0.0f;
            text.pText->GetTextSize(fW, fH);
            std::ostringstream out;
            out << " [" << text.pWhat << " '" << Utf8(text.pText->GetText()) << "' at " << text.pText->GetTextXPos()
                << "," << text.pText->GetTextYPos() << " room " << text.pText->GetTextWidth() << "x"
                << text.pText->GetTextHeight() << " needs " << fW << "x" << fH << (text.pText->IsCut() ? " cut" : "")
                << "]";
            line += out.str();
        }
        std::printf("%s\n", line.c_str());
        if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(&object))
            for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
                Dump(*pChild, iDepth + 1);
    }

    static bool IsScrolledContainer(const CGUIObject& object)
    {
        const CGUIObject* pParent = object.GetParent();
        const CGUIObject* pView = pParent != nullptr ? pParent->GetParent() : nullptr;
        const auto* pScroll = dynamic_cast<const CGUIScrollView*>(pView);
        return pScroll != nullptr && pScroll->GetScrolledContainer() == &object;
    }

    static std::string Describe(CGUIObject& object)
    {
        std::string name = ClassName(object);
        if (object.GetObjectID() != 0)
            name += "#" + std::to_string(object.GetObjectID());
        for (const OwnedText_t& text : TextsOf(object))
        {
            const std::string shown = Utf8(text.pText->GetText());
            if (!shown.empty())
            {
                name += " \"" + shown.substr(0, 40) + "\"";
                break;
            }
        }
        return name;
    }

private:
    void Fail(const std::string& what) { m_Failures.push_back(m_Window + ": " + what); }

    // A text fits when its laid-out block, measured with its font, lies
    // whole inside its room and its control. An input line holds more than
    // it shows and scrolls: only its height counts, measured on a sample
    // while it is empty.
    void CheckTexts(CGUIObject& object, const std::string& name, bool bInCells)
    {
        // A table's column headers are no cells: they show whole. A control
        // of no size (a hidden column's header) shows nothing.
        if ((bInCells && dynamic_cast<CGUIHeaderItem*>(&object) == nullptr) || object.GetWidth() <= 0.0f ||
            object.GetHeight() <= 0.0f)
            return;
        for (const OwnedText_t& owned : TextsOf(object))
        {
            const bool bInput = std::string(owned.pWhat) == "input";
            std::unique_ptr<CGUIText> pSample;
            CGUIText* pText = owned.pText;
            if (pText->GetText().IsEmpty())
            {
                if (!bInput)
                    continue;
                pSample.reset(pText->Clone());
                pSample->SetOwner(&object);
                pSample->SetText(Qo_String("Ag_"));
                pText = pSample.get();
            }
            CGUIText& text = *pText;
            float fWidth = 0.0f;
            float fHeight = 0.0f;
            text.GetTextSize(fWidth, fHeight);
            const float fRoomWidth = text.GetTextWidth();
            const float fRoomHeight = text.GetTextHeight();
            const float fLeft = text.GetBlockAbsXPos() - object.GetCurrentAbsXPos();
            const float fTop = text.GetBlockAbsYPos() - object.GetCurrentAbsYPos();
            // A window's title ends in "..." where its bar is too narrow.
            const bool bTitle = dynamic_cast<const qev::WindowBar*>(object.GetParent()) != nullptr;
            std::ostringstream out;
            if (!bInput && !bTitle && (text.IsCut() || fWidth > fRoomWidth + TOLERANCE))
                out << " is cut: " << fWidth << " wide in " << fRoomWidth;
            if (fHeight > fRoomHeight + TOLERANCE)
                out << " is cut: " << fHeight << " high in " << fRoomHeight;
            const bool bOutside =
                fTop < -TOLERANCE || fTop + fHeight > object.GetHeight() + TOLERANCE ||
                (!bInput && !bTitle && (fLeft < -TOLERANCE || fLeft + fWidth > object.GetWidth() + TOLERANCE));
            if (bOutside)
                out << " is drawn at (" << fLeft << ", " << fTop << "), " << fWidth << " x " << fHeight
                    << ", outside its control of " << object.GetWidth() << " x " << object.GetHeight();
            // A composite draws its own texts below its children: none may
            // cover them.
            if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(&object); pComposite != nullptr && !bInput)
            {
                const CGUIRect block(fLeft, fTop, fLeft + fWidth, fTop + fHeight);
                for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
                    if (IsShown(*pChild) && !IsFrameLayer(*pChild) && Overlap(block, OwnRect(*pChild)))
                        out << " lies under " << Describe(*pChild) << " at " << RectText(OwnRect(*pChild));
            }
            if (!out.str().empty())
                Fail(name + " " + owned.pWhat + " \"" + Utf8(text.GetText()) + "\"" + out.str());
            CheckContrast(object, owned, name);
        }
    }

    // A label reads against what lies under it: its own background, the
    // panel it is drawn on, else the window's face. A grayed-out label may
    // read less.
    void CheckContrast(CGUIObject& object, const OwnedText_t& owned, const std::string& name)
    {
        if (owned.pText->GetText().IsEmpty() || object.IsGrayedOut() || std::string(owned.pWhat) == "input" ||
            dynamic_cast<CGUIBaseButton*>(&object) != nullptr)
            return;
        Qo_UInt32 uiBackground = WINDOW_FACE;
        if (auto* pPanel = dynamic_cast<qev::QEVNewFolderDialog*>(&object))
            uiBackground = owned.pText == pPanel->GetTitle() ? qev::QEVNewFolderDialog::FRAME_COLOR
                                                             : qev::QEVNewFolderDialog::BODY_COLOR;
        else if (auto* pField = dynamic_cast<CGUIBaseTextField*>(&object);
                 pField != nullptr && (pField->GetBackgroundColor() >> 24) == 0xFFu)
            uiBackground = pField->GetBackgroundColor();
        else if (dynamic_cast<CGUIBaseTextField*>(&object) == nullptr)
            return;
        Qo_UInt32 uiStandard = 0;
        Qo_UInt32 uiHighlighted = 0;
        Qo_UInt32 uiGrayedOut = 0;
        Qo_UInt32 uiPressed = 0;
        owned.pText->GetTextColors(uiStandard, uiHighlighted, uiGrayedOut, uiPressed);
        const double fContrast = Contrast(uiStandard, uiBackground);
        if (fContrast < LEAST_CONTRAST)
        {
            char colours[64];
            std::snprintf(colours, sizeof(colours), "%08x on %08x", static_cast<unsigned>(uiStandard),
                          static_cast<unsigned>(uiBackground));
            Fail(name + " " + owned.pWhat + " \"" + Utf8(owned.pText->GetText()) + "\" reads " +
                 std::to_string(fContrast) + ":1, " + colours);
        }
    }

public:
    // The tallest band across the client area that nothing shown in it
    // touches: space the window holds without content.
    static float TallestEmptyBand(qev::Window& window)
    {
        CGUICompositeObject* pClient = window.GetClientArea();
        if (pClient == nullptr)
            return 0.0f;
        std::vector<Placed_t> placed;
        for (CGUIObject* pChild : pClient->GetChildrenInOrder())
            Flatten(*pChild, 0.0f, 0.0f, placed);
        std::vector<std::pair<float, float>> spans;
        for (const Placed_t& p : placed)
            spans.emplace_back(p.rect.y1, p.rect.y2);
        std::sort(spans.begin(), spans.end());
        float fCovered = 0.0f;
        float fTallest = 0.0f;
        for (const auto& span : spans)
        {
            fTallest = std::max(fTallest, span.first - fCovered);
            fCovered = std::max(fCovered, span.second);
        }
        return std::max(fTallest, pClient->GetHeight() - fCovered);
    }

private:
    // A plain composite only groups: what it holds stands beside its
    // siblings, each at its place in the composite's parent.
    static bool IsGrouping(const CGUIObject& object)
    {
        return typeid(object) == typeid(CGUICompositeObject) && !IsScrolledContainer(object);
    }

    // Layers that draw over what lies below them and pass the pointer on:
    // the canvas's selection pane, the animation window's timeline strip
    // with its cursors.
    static bool IsOverlay(const CGUIObject& object)
    {
        return dynamic_cast<const qev::SelectionPane*>(&object) != nullptr ||
               dynamic_cast<const qev::TimelineNavigation*>(&object) != nullptr ||
               dynamic_cast<const qev::TimelineCursor*>(&object) != nullptr ||
               dynamic_cast<const qev::TimelineRangeCursor*>(&object) != nullptr;
    }

    // A marker stands centred on its time: at the visible start half of it
    // lies before the ruler's edge.
    static bool IsTimeMarker(const CGUIObject& object)
    {
        return dynamic_cast<const qev::TimelineCursor*>(&object) != nullptr ||
               dynamic_cast<const qev::TimelineRangeCursor*>(&object) != nullptr;
    }

    // An object of alpha 0 draws nothing.
    static bool IsShown(const CGUIObject& object)
    {
        return !object.IsInvisible() && object.GetAlpha() != 0 && object.GetWidth() > 0.0f &&
               object.GetHeight() > 0.0f;
    }

    // A modal panel lies over the window it belongs to, an overlay over
    // what it draws on.
    static bool MayOverlap(const CGUIObject& a, const CGUIObject& b)
    {
        if (IsOverlay(a) || IsOverlay(b))
            return true;
        const CGUIObject* pModal = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetTopModalDialog();
        return pModal != nullptr && (&a == pModal || &b == pModal);
    }

    struct Placed_t
    {
        CGUIObject* pObject;
        CGUIRect rect;
    };

    static void Flatten(CGUIObject& object, float fX, float fY, std::vector<Placed_t>& placed)
    {
        if (!IsShown(object))
            return;
        const CGUIRect rect(fX + object.GetXPos(), fY + object.GetYPos(), fX + object.GetXPos() + object.GetWidth(),
                            fY + object.GetYPos() + object.GetHeight());
        // A scroll view takes the room of its clipping container and of the
        // bars it shows, not the corner between them.
        if (auto* pView = dynamic_cast<CGUIScrollView*>(&object))
        {
            for (CGUIObject* pPart : {static_cast<CGUIObject*>(pView->GetClippingContainer()),
                                      static_cast<CGUIObject*>(pView->GetHorizontalScrollBar()),
                                      static_cast<CGUIObject*>(pView->GetVerticalScrollBar())})
                if (pPart != nullptr && !pPart->IsInvisible() && pPart->GetWidth() > 0.0f && pPart->GetHeight() > 0.0f)
                    placed.push_back({&object, CGUIRect(rect.x1 + pPart->GetXPos(), rect.y1 + pPart->GetYPos(),
                                                        rect.x1 + pPart->GetXPos() + pPart->GetWidth(),
                                                        rect.y1 + pPart->GetYPos() + pPart->GetHeight())});
            return;
        }
        if (!IsGrouping(object))
        {
            placed.push_back({&object, rect});
            return;
        }
        for (CGUIObject* pChild : static_cast<CGUICompositeObject&>(object).GetChildrenInOrder())
            Flatten(*pChild, rect.x1, rect.y1, placed);
    }

    // Siblings overlap only where one is the other's frame: a drawing
    // (a geometry object or an image) or a group that holds the other.
    void CheckOverlaps(const std::vector<CGUIObject*>& children, const std::string& name)
    {
        std::vector<std::vector<Placed_t>> groups;
        for (CGUIObject* pChild : children)
        {
            groups.emplace_back();
            Flatten(*pChild, 0.0f, 0.0f, groups.back());
        }
        for (size_t i = 0; i < groups.size(); ++i)
            for (size_t j = i + 1; j < groups.size(); ++j)
                for (const Placed_t& a : groups[i])
                    for (const Placed_t& b : groups[j])
                    {
                        if (!Overlap(a.rect, b.rect) || MayOverlap(*a.pObject, *b.pObject) ||
                            IsFrameOf(*a.pObject, a.rect, b.rect) ||
                            IsFrameOf(*b.pObject, b.rect, a.rect))
                            continue;
                        Fail(name + ": " + Describe(*a.pObject) + " at " + RectText(a.rect) + " overlaps " +
                             Describe(*b.pObject) + " at " + RectText(b.rect));
                    }
    }

    static bool IsFrameOf(CGUIObject& frame, const CGUIRect& outer, const CGUIRect& inner)
    {
        if (!Inside(inner, outer))
            return false;
        // The canvas's selection pane draws the selection over the dialog.
        return dynamic_cast<CGUIGeometryObject*>(&frame) != nullptr || dynamic_cast<CGUIImage*>(&frame) != nullptr ||
               dynamic_cast<CGUIGroupContainer*>(&frame) != nullptr ||
               dynamic_cast<qev::SelectionPane*>(&frame) != nullptr;
    }

    std::string m_Window;
    std::vector<std::string>& m_Failures;
};

constexpr Qo_Int32 ANIMATION_WINDOW_ID = 764;
constexpr Qo_Int32 PROGRESS_DIALOG_ID = 871;
constexpr Qo_Int32 EXPORT_DIALOG_ID = 502;
constexpr Qo_Int32 SETTINGS_DIALOG_ID = 379;
constexpr ObjectHandle_t SETTINGS_TOOL_BUTTON_ID = 129;
// The new-project dialog's folder field, which its folder button fills.
constexpr ObjectHandle_t NEW_PROJECT_FOLDER_FIELD_ID = 681;

// One way the user meets windows: it shows them, gives them to be measured
// and ends them again.
struct Scene_t
{
    std::string name;
    std::function<std::vector<qev::Window*>()> show;
    std::function<void()> end;
    // The tool windows as an arrangement of the window menu (or the first
    // start) places them: each at least its minimum size with every column
    // of its tables in view.
    bool bArrangement = false;
};

constexpr ObjectHandle_t ATTRIBUTE_VIEW_ID = 60;
// An animation has twelve attributes: the animation arrangement shows them
// all on a screen of this width.
constexpr int ANIMATION_ROWS = 12;
constexpr float ANIMATION_ROWS_SCREEN_WIDTH = 1400.0f;

// The tables of a window whose shown columns reach past the table's view.
void CheckColumnsInView(CGUIObject& object, const std::string& name, std::vector<std::string>& failures)
{
    if (object.IsInvisible())
        return;
    if (auto* pTable = dynamic_cast<CGUITableView*>(&object))
    {
        const CGUIRect view = pTable->GetClippingContainer()->GetAbsRect();
        for (Qo_UInt32 column = 0; column < pTable->GetColumnCount(); ++column)
        {
            const CGUIHeaderItem* pHeader = pTable->GetHeaderItem(column);
            if (pHeader == nullptr || pTable->GetColumnWidth(column) <= 0.0f)
                continue;
            if (pHeader->GetAbsRect().x2 > view.x2 + TOLERANCE)
                failures.push_back(name + ": column " + std::to_string(column) + " of " + ClassName(object) +
                                   " ends at " + std::to_string(pHeader->GetAbsRect().x2) + ", past its view's " +
                                   std::to_string(view.x2));
        }
    }
    if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(&object))
        for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
            CheckColumnsInView(*pChild, name, failures);
}

class EditorWindowsFitTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pHome = std::make_unique<ScopedEnvironmentVariable>("HOME", m_Dir.string().c_str());
        m_pConfig = std::make_unique<ScopedEnvironmentVariable>("XDG_CONFIG_HOME", (m_Dir / "config").string().c_str());
    }
    void TearDown() override
    {
        Stop();
        m_pConfig.reset();
        m_pHome.reset();
        EditorFolderTest::TearDown();
    }

    // The program's own start-up on a screen of the size, a first start
    // without settings, with a new project.
    void Start(int iWidth, int iHeight)
    {
        NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
        services.uiMainWindowWidth = static_cast<Qo_UInt32>(iWidth);
        services.uiMainWindowHeight = static_cast<Qo_UInt32>(iHeight);
        services.pCreateUserSettings = &qev::UserSettingsWin::CreateInstance;
        NStartup::ConstructWrapperClasses();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, static_cast<float>(iWidth), static_cast<float>(iHeight), 1,
                                              nullptr);
        Resize(iWidth, iHeight);
        ++m_iStarts;
        const std::string folder = "project_" + std::to_string(m_iStarts);
        MakeFolder(folder);
        m_pGui->GetWorkspace()->Create(TextOf(folder), Utf8Text("Fit"));
        Settle();
    }

    void Stop()
    {
        if (m_pGui != nullptr)
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        m_pGui.reset();
        qev::UserSettings::DeleteInstance();
        NStartup::DeleteWrapperClasses();
        CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
        NStartup::GetProgramServices() = NStartup::ProgramServices_t();
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir / "config", ignored);
    }

    // The program's window takes the size, as a window manager gives it to
    // a maximised window on a screen of that size.
    void Resize(int iWidth, int iHeight)
    {
        Settle();
        CGUIComponentRegistry::GetInstance()->GetGfxEnv()->GetWindowHandle()->MoveAndSize(0, 0, iWidth, iHeight);
        Settle();
        ASSERT_EQ(m_pGui->GetWidth(), static_cast<float>(iWidth));
        ASSERT_EQ(m_pGui->GetHeight(), static_cast<float>(iHeight));
    }

    // The queued commands run and the tree is laid out and drawn.
    void Settle(int iTurns = 4)
    {
        for (int i = 0; i < iTurns; ++i)
        {
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
            m_Clock.Advance(20);
            m_pGui->RunOnce();
        }
    }

    qev::DialogManager& Dialogs() const { return *m_pGui->GetDialogManager(); }

    // The visible part of the work area, on the screen.
    CGUIRect WorkArea() const { return m_pGui->GetMainScrollView()->GetClippingContainer()->GetAbsRect(); }

    // The shown tool windows, docked or floating.
    std::vector<qev::Window*> ToolWindows() const
    {
        std::vector<qev::Window*> windows;
        for (Qo_Int32 id : Dialogs().GetDialogIDs())
            if (auto* pWindow = dynamic_cast<qev::DockableWindow*>(Dialogs().GetDialogWindow(id));
                pWindow != nullptr && !pWindow->IsInvisible() && IsShownInTree(*pWindow))
                windows.push_back(pWindow);
        return windows;
    }

    static bool IsShownInTree(const CGUIObject& object)
    {
        for (const CGUIObject* pObject = &object; pObject != nullptr; pObject = pObject->GetParent())
            if (pObject->IsInvisible())
                return false;
        return true;
    }

    // The scenes of one screen, in the order they run: the tool windows as a
    // first start arranges them, every modal dialog of the registry, the
    // message boxes, the file dialog, then the window menu's arrangements.
    std::vector<Scene_t> Scenes()
    {
        std::vector<Scene_t> scenes;
        scenes.push_back({"the first arrangement", [this] { return ToolWindows(); }, [] {}, true});
        for (Qo_Int32 id : Dialogs().GetDialogIDs())
        {
            if (dynamic_cast<qev::DockableWindow*>(Dialogs().GetDialogWindow(id)) != nullptr)
                continue;
            scenes.push_back({"dialog " + std::to_string(id),
                              [this, id] {
                                  qev::ShowModalDialogCmd(id, 0, qev::DialogManager::POSITION_CENTRE).Do();
                                  Settle();
                                  return std::vector<qev::Window*>{
                                      dynamic_cast<qev::Window*>(Dialogs().GetDialogWindow(id))};
                              },
                              [this, id] { Dialogs().CancelDialog(id); }});
        }
        // The settings shown again after their content was scrolled to its
        // far corner.
        scenes.push_back({"the settings reopened after scrolling",
                          [this] {
                              qev::ShowModalDialogCmd(SETTINGS_DIALOG_ID, 0, qev::DialogManager::POSITION_CENTRE).Do();
                              Settle();
                              auto* pWindow = dynamic_cast<qev::Window*>(Dialogs().GetDialogWindow(SETTINGS_DIALOG_ID));
                              if (pWindow != nullptr && pWindow->GetContentView() != nullptr)
                                  for (CGUIScrollBar* pBar : {pWindow->GetContentView()->GetHorizontalScrollBar(),
                                                              pWindow->GetContentView()->GetVerticalScrollBar()})
                                      if (pBar != nullptr)
                                          pBar->SetValue(CGUIValue(pBar->GetRange().GetMaxValue()));
                              Settle();
                              Dialogs().CancelDialog(SETTINGS_DIALOG_ID);
                              Settle();
                              qev::ShowModalDialogCmd(SETTINGS_DIALOG_ID, 0, qev::DialogManager::POSITION_CENTRE).Do();
                              Settle();
                              return std::vector<qev::Window*>{pWindow};
                          },
                          [this] { Dialogs().CancelDialog(SETTINGS_DIALOG_ID); }});
        // The export dialog as its two commands show it: to export, and to
        // export and start the player.
        const auto export_ = [this](const std::string& name, std::function<void()> show) {
            return Scene_t{name,
                           [this, show] {
                               show();
                               Settle();
                               return std::vector<qev::Window*>{
                                   dynamic_cast<qev::Window*>(Dialogs().GetDialogWindow(EXPORT_DIALOG_ID))};
                           },
                           [this] { Dialogs().CancelDialog(EXPORT_DIALOG_ID); }};
        };
        scenes.push_back(export_("the export dialog", [] { qev::ShowExportDialogCmd(EXPORT_DIALOG_ID).Do(); }));
        scenes.push_back(export_("the run-simulation dialog",
                                 [] { qev::ShowRunSimulationDialogCmd(EXPORT_DIALOG_ID).Do(); }));
        scenes.push_back({"the animation window from the window menu",
                          [this] {
                              qev::ShowWindowCmd(ANIMATION_WINDOW_ID).Do();
                              Settle();
                              return std::vector<qev::Window*>{
                                  dynamic_cast<qev::Window*>(Dialogs().GetDialogWindow(ANIMATION_WINDOW_ID))};
                          },
                          [this] { Dialogs().HideDialog(ANIMATION_WINDOW_ID); }});
        const auto box = [this](const std::string& name, std::function<void()> ask) {
            return Scene_t{name,
                           [this, ask] {
                               ask();
                               Settle();
                               return std::vector<qev::Window*>{MessageBox()};
                           },
                           [this] { PressEscape(); }};
        };
        scenes.push_back(box("the quit question", [] { qev::QEVQuitCmd().Do(); }));
        scenes.push_back(box("the quit question with unsaved changes", [this] {
            m_pGui->GetWorkspace()->GetStateManager()->MarkModified();
            qev::QEVQuitCmd().Do();
        }));
        scenes.push_back(box("an error of several lines", [] {
            qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::ERROR_ICON, Qo_String("Export"),
                                      Qo_String("The file could not be written:\n/home/user/projects/a folder with a "
                                                "long name/Export/Resources/Images/IMG_BACKGROUND_LARGE.png\nThe "
                                                "disk is full or the folder is read-only. Free some room or choose "
                                                "another export folder, then export again."));
        }));
        // The progress of an opening with the question it asks about a
        // folder the user has not answered for.
        scenes.push_back({"the trust question at a project's opening",
                          [this] {
                              // A copy of the project in a folder the user has not
                              // answered for, as one that came from elsewhere.
                              qev::SaveProjectCmd().Do();
                              const std::filesystem::path made(ToUtf8(m_pGui->GetWorkspace()->GetWorkspaceDirectory()));
                              const std::filesystem::path copy = m_Dir / ("received_" + std::to_string(m_iStarts));
                              std::filesystem::copy(made, copy, std::filesystem::copy_options::recursive);
                              CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
                                  NSmartPtr::SharedPtr<CGUICommand>(
                                      new qev::LoadProjectCmd(Utf8Text(copy.string() + "/"), Utf8Text("Fit"))));
                              for (int i = 0; i < 50 && MessageBox() == nullptr; ++i)
                                  Settle(1);
                              Settle();
                              std::vector<qev::Window*> windows;
                              auto* pProgress =
                                  dynamic_cast<qev::Window*>(Dialogs().GetDialogWindow(PROGRESS_DIALOG_ID));
                              if (pProgress != nullptr && !pProgress->IsInvisible())
                                  windows.push_back(pProgress);
                              windows.push_back(MessageBox());
                              return windows;
                          },
                          [this] {
                              PressEscape();
                              for (int i = 0; i < 50 && !Dialogs().GetDialogWindow(PROGRESS_DIALOG_ID)->IsInvisible(); ++i)
                                  Settle(1);
                          }});
        const auto fileDialog = [this](const std::string& name, std::function<void()> open) {
            return Scene_t{name,
                           [this, open] {
                               open();
                               Settle();
                               return std::vector<qev::Window*>{LastShownFileDialog(m_pGui.get())};
                           },
                           [this] { PressEscape(); }};
        };
        const std::vector<qev::QEVFileDialog::FileType_t> types = {
            {Utf8Text("Images (*.png, *.jpg, *.bmp)"), {Utf8Text("*.png"), Utf8Text("*.jpg"), Utf8Text("*.bmp")}},
            {Utf8Text("All files (*.*)"), {Utf8Text("*.*")}}};
        const auto action = [] {
            return NSmartPtr::SharedPtr<qev::FileDialogActionCmd>(
                new qev::FileDialogActionCmd(0, NSmartPtr::SharedPtr<CGUICommand>()));
        };
        scenes.push_back(fileDialog("the file dialog choosing files", [this, types, action] {
            qev::ShowChooseFileDlgCmd(action(), types, FolderText(), 1, 1).Do();
        }));
        scenes.push_back(fileDialog("the file dialog saving a file", [types, action] {
            qev::ShowSaveFileDlgCmd(action(), types, Utf8Text("Export.png")).Do();
        }));
        scenes.push_back(fileDialog("the file dialog choosing a folder", [this] {
            qev::ShowChooseDirDlgCmd(NEW_PROJECT_FOLDER_FIELD_ID, FolderText()).Do();
        }));
        scenes.push_back(fileDialog("the file dialog's new-folder panel", [this] {
            qev::ShowChooseDirDlgCmd(NEW_PROJECT_FOLDER_FIELD_ID, FolderText()).Do();
            Settle();
            if (qev::QEVFileDialog* pDialog = LastShownFileDialog(m_pGui.get()))
                pDialog->GetLayout()->ShowNewFolderDialog();
        }));
        // Each after the one before, the standard one again after the
        // animation one.
        for (const Qo_Int32 mode : {qev::ArrangeWindowsCmd::MODE_STANDARD, qev::ArrangeWindowsCmd::MODE_ANIMATION,
                                    qev::ArrangeWindowsCmd::MODE_STANDARD,
                                    qev::ArrangeWindowsCmd::MODE_WORKSPACE_AND_ATTRIBUTES})
            scenes.push_back({"arrangement " + std::to_string(mode),
                              [this, mode] {
                                  qev::ArrangeWindowsCmd(mode).Do();
                                  Settle();
                                  return ToolWindows();
                              },
                              [] {}, true});
        return scenes;
    }

    // The editor's message box in front, or null.
    qev::Window* MessageBox() const
    {
        return dynamic_cast<qev::Window*>(m_pGui->GetObjectByID(qev::MessageBoxCmd::BOX_WINDOW_ID, false));
    }

    void PressEscape()
    {
        CGUIKeyboardEvent down(CGUIEvent::KEY_DOWN, 0, 0, GK_ESCAPE);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&down);
        CGUIKeyboardEvent up(CGUIEvent::KEY_UP, 0, 0, GK_ESCAPE);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&up);
        Settle();
    }

    std::vector<std::string> Inspect(const std::string& screen, const Scene_t& scene)
    {
        std::vector<std::string> failures;
        const std::vector<qev::Window*> windows = scene.show();
        for (qev::Window* pWindow : windows)
        {
            if (pWindow == nullptr || pWindow->IsInvisible())
            {
                failures.push_back(screen + " " + scene.name + ": a window does not show");
                continue;
            }
            const auto* pDockable = dynamic_cast<const qev::DockableWindow*>(pWindow);
            const bool bDocked = pDockable != nullptr && pDockable->IsDocked();
            const std::string name = screen + " " + Utf8(pWindow->GetTitle()) + " (" +
                                     std::to_string(pWindow->GetObjectID()) + ", " + scene.name + ")";
            if (bDocked && (pWindow->GetWidth() + TOLERANCE < pWindow->GetMinWidth() ||
                            pWindow->GetHeight() + TOLERANCE < pWindow->GetMinHeight()))
                failures.push_back(name + ": docked at " + std::to_string(pWindow->GetWidth()) + " x " +
                                   std::to_string(pWindow->GetHeight()) + ", below its minimum of " +
                                   std::to_string(pWindow->GetMinWidth()) + " x " +
                                   std::to_string(pWindow->GetMinHeight()));
            if (scene.bArrangement)
            {
                if (pWindow->GetWidth() + TOLERANCE < pWindow->GetMinWidth() ||
                    pWindow->GetHeight() + TOLERANCE < pWindow->GetMinHeight())
                    failures.push_back(name + ": arranged at " + std::to_string(pWindow->GetWidth()) + " x " +
                                       std::to_string(pWindow->GetHeight()) + ", below its minimum of " +
                                       std::to_string(pWindow->GetMinWidth()) + " x " +
                                       std::to_string(pWindow->GetMinHeight()));
                CheckColumnsInView(*pWindow, name, failures);
            }
            // A window whose content scrolls shows it from its start, and
            // needs no bar across where the work area has the room for its
            // content beside the bar down.
            if (CGUIScrollView* pContent = pWindow->GetContentView(); pContent != nullptr && !pContent->IsInvisible())
            {
                for (CGUIScrollBar* pBar : {pContent->GetHorizontalScrollBar(), pContent->GetVerticalScrollBar()})
                    if (pBar != nullptr && !pBar->IsInvisible() &&
                        pBar->GetRange().GetValue() != pBar->GetRange().GetMinValue())
                        failures.push_back(name + ": its content opens scrolled by " +
                                           std::to_string(pBar->GetRange().GetValue() - pBar->GetRange().GetMinValue()));
                const CGUIScrollBar* pAcross = pContent->GetHorizontalScrollBar();
                const CGUIScrollBar* pDown = pContent->GetVerticalScrollBar();
                const float fBarRoom = pDown != nullptr && !pDown->IsInvisible() ? pDown->GetWidth() : 0.0f;
                if (pAcross != nullptr && !pAcross->IsInvisible() &&
                    pWindow->GetWidth() + fBarRoom + TOLERANCE < WorkArea().x2 - WorkArea().x1)
                    failures.push_back(name + ": its content, " + std::to_string(pWindow->GetContentWidth()) +
                                       " wide, lies partly under the view's edge of " +
                                       std::to_string(pContent->GetClippingContainer()->GetWidth()) +
                                       " while the work area has room");
            }
            if (!bDocked && !Inside(pWindow->GetAbsRect(), WorkArea()))
                failures.push_back(name + ": the window at " + RectText(pWindow->GetAbsRect()) +
                                   " reaches out of the work area " + RectText(WorkArea()));
            if (const char* pDump = std::getenv("QEV_FIT_DUMP");
                pDump != nullptr && std::atoi(pDump) == static_cast<int>(pWindow->GetObjectID()))
                WindowInspector::Dump(*pWindow, 0);
            WindowInspector(name, failures).Inspect(*pWindow, "", false, false);
            const float fEmpty = WindowInspector::TallestEmptyBand(*pWindow);
            if (fEmpty > EMPTY_BAND)
                failures.push_back(name + ": holds an empty band " + std::to_string(fEmpty) + " high");
        }
        // The animation arrangement shows an animation's attributes whole.
        auto* pAttributes = dynamic_cast<CGUITableView*>(m_pGui->GetObjectByID(ATTRIBUTE_VIEW_ID, false));
        if (scene.name == "arrangement " + std::to_string(qev::ArrangeWindowsCmd::MODE_ANIMATION) &&
            m_pGui->GetWidth() >= ANIMATION_ROWS_SCREEN_WIDTH && pAttributes != nullptr)
        {
            const float fRows = pAttributes->GetClippingContainer()->GetHeight() /
                                (pAttributes->GetRowHeight() + pAttributes->GetViewItemsGapVertical());
            if (fRows + TOLERANCE < static_cast<float>(ANIMATION_ROWS))
                failures.push_back(screen + " " + scene.name + ": the attribute window shows " +
                                   std::to_string(fRows) + " rows, fewer than an animation's " +
                                   std::to_string(ANIMATION_ROWS));
        }
        // A window in front covers one behind it whole or leaves it free: a
        // part showing beside it would seem to belong to it.
        for (size_t i = 0; i < windows.size(); ++i)
            for (size_t j = i + 1; j < windows.size(); ++j)
            {
                if (windows[i] == nullptr || windows[j] == nullptr)
                    continue;
                const CGUIRect behind = windows[i]->GetAbsRect();
                const CGUIRect front = windows[j]->GetAbsRect();
                if (Overlap(behind, front) && !Inside(behind, front))
                    failures.push_back(screen + " " + scene.name + ": " + Utf8(windows[j]->GetTitle()) + " at " +
                                       RectText(front) + " covers part of " + Utf8(windows[i]->GetTitle()) +
                                       " at " + RectText(behind));
            }
        scene.end();
        Settle();
        return failures;
    }

    std::unique_ptr<ScopedEnvironmentVariable> m_pHome;
    std::unique_ptr<ScopedEnvironmentVariable> m_pConfig;
    Qo_TestClock m_Clock;
    ScopedRightToLeftMode m_RightToLeft{false};
    std::unique_ptr<qev::MyGUI> m_pGui;
    int m_iStarts = 0;
};

TEST_F(EditorWindowsFitTest, EveryWindowFitsTheScreenAndShowsItsControlsWhole)
{
    struct Case
    {
        int iWidth;
        int iHeight;
    };
    // A common laptop's screen, and a larger one.
    const Case cases[] = {{1024, 768}, {1400, 900}};
    for (const Case& c : cases)
    {
        Start(c.iWidth, c.iHeight);
        const std::string screen = std::to_string(c.iWidth) + " x " + std::to_string(c.iHeight);
        std::vector<std::string> failures;
        for (const Scene_t& scene : Scenes())
        {
            const std::vector<std::string> found = Inspect(screen, scene);
            failures.insert(failures.end(), found.begin(), found.end());
        }
        std::string all;
        for (const std::string& failure : failures)
            all += failure + "\n";
        EXPECT_TRUE(failures.empty()) << failures.size() << " failures on " << screen << ":\n" << all;
        Stop();
    }
}

TEST_F(EditorWindowsFitTest, AToolTipShownBeforeAModalDialogDoesNotStayOverIt)
{
    Start(1024, 768);
    // The pointer rests on the tool bar's settings button until its tip
    // shows, then the settings open.
    CGUIObject* pButton = m_pGui->GetObjectByID(SETTINGS_TOOL_BUTTON_ID, false);
    ASSERT_NE(pButton, nullptr);
    const CGUIRect rect = pButton->GetAbsRect();
    CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>((rect.x1 + rect.x2) / 2),
                        static_cast<int>((rect.y1 + rect.y2) / 2), false, false);
    CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
    for (int i = 0; i < 60 && m_pGui->GetToolTip()->IsInvisible(); ++i)
        Settle(1);
    ASSERT_FALSE(m_pGui->GetToolTip()->IsInvisible()) << "no tip over the settings button";
    qev::ShowModalDialogCmd(SETTINGS_DIALOG_ID, 0, qev::DialogManager::POSITION_INTO_VIEW).Do();
    EXPECT_TRUE(m_pGui->GetToolTip()->IsInvisible()) << "the tip stays over the settings";
    Settle(20);
    EXPECT_TRUE(m_pGui->GetToolTip()->IsInvisible()) << "the tip comes back over the settings";
    Dialogs().CancelDialog(SETTINGS_DIALOG_ID);
}

} // namespace
