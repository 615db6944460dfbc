/*
 * Shows a small box beside the pointer once it has rested on an object for a set time.
 * SetHoveredObject restarts the timer, DoAnimate leads to ShowToolTip, and that builds the text,
 * sizes and places the box and starts the pointer watch, whose FollowPointer calls hide it again.
 * The text comes from a process-wide registry, the control under the pointer or a canvas
 * description, and is then looked up as a resource name. The resource IDs found are members that
 * ArrangeContent reads, so text and previews must be set before it runs, and the size before
 * PlaceNearPointer.
 */
#include "ToolTip.h"

#include "AnimationChainControl.h"
#include "AnimationTimelineRow.h"
#include "CGfxWrap.h"
#include "CGUI.h"
#include "AttributeManager.h"
#include "AttributeValueManager.h"
#include "AttributeView.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIBitmapPlane.h"
#include "CGUIEventHandler.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIProperties.h"
#include "CGUILocalisationHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "DataPoolIDManager.h"
#include "EditorPaths.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "FontResourceProperties.h"
#include "GeneralResourceIDManager.h"
#include "IDManager.h"
#include "ImageIDManager.h"
#include "ImageResourceProperties.h"
#include "MyGUI.h"
#include "MyGUIResources.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "SelectionPane.h"
#include "TextIDManager.h"
#include "UserSettings.h"
#include "Workspace.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace
{

// Lives as long as the program: windows register their texts once while
// they are built, and every later tool tip reads them.
// A text ID of the language file, or else one of the editor's own texts.
struct RegisteredTip_t
{
    // Used for display while editorText is END, the marker for "no editor text"; it is 0 when an
    // editor text was registered.
    Qo_Int32 iTextID = 0;
    qev::EditorTextID editorText = qev::EditorTextID::END;
};

// A function-local static is built on the first call, so a registration works whatever the order
// in which other static objects are initialised.
std::map<Qo_Int32, RegisteredTip_t>& ToolTipRegistry()
{
    static std::map<Qo_Int32, RegisteredTip_t> registry;
    return registry;
}

// The font the preview field returns to when the text names no font, so that it does not hold on
// to the font of an earlier tip.
const FontResource_t TOOL_TIP_TEXT_FONT = 4;

// The export format and use flags of a resource; a built-in resource has no
// record and reads as exported in the default format.
Qo_String ToolTipRecordText(const Qo_String& format, const qev::FileResourceProperties* pRecord)
{
    // Without a record both flags read false and the format argument is ignored, which gives "
    // Export-Format: default", then "Permanent: false Marked As Used: false" on the next line. The
    // leading space matters, as callers append this straight after the size.
    const bool bPermanent = pRecord != nullptr && pRecord->IsPermanent();
    const bool bMarkedAsUsed = pRecord != nullptr && pRecord->IsMarkedAsUsed();
    return Qo_String(" Export-Format: ") + (pRecord != nullptr ? format : Qo_String("default")) +
           "\nPermanent: " + (bPermanent ? "true" : "false") + " Marked As Used: " +
           (bMarkedAsUsed ? "true" : "false");
}

// A single-line label in the editor's text-field style, coloured in every
// state in the tool tip's text colour.
CGUIBaseTextField* CreateToolTipTextField(CGUICompositeObject* pParent, float fWidth, float fHeight,
                                          const Qo_String& text, Qo_UInt32 uiColor)
{
    // Position and size are provisional: ArrangeContent sets them anew for each text.
    CGUIBaseTextField* pField = ControlHelpers::CreateTextField(pParent, 0.0f, 0.0f, fWidth, fHeight, text, false);
    if (CGUIText* pLabel = pField->GetLabel())
        pLabel->SetTextColors(uiColor, uiColor, uiColor, uiColor);
    return pField;
}

} // namespace

qev::ToolTip::ToolTip(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, OBJECT_ID),
      m_uiDelay(DEFAULT_DELAY),
      m_pHoveredObject(nullptr),
      m_HoveredObjectID(0),
      m_fMaxSingleLineWidth(500.0f),
      m_fTextBoxHeight(200.0f),
      m_fPreviewMinSide(200.0f),
      m_fPreviewMaxSide(400.0f),
      m_fBorder(1.0f),
      m_fMargin(5.0f),
      m_uiBorderColor(0xFF000000),
      m_uiTextColor(0xFFFFFFFF),
      m_uiBackgroundColor(0xFF006699),
      m_ImageID(0),
      m_FontID(0),
      m_iTextID(0),
      m_uiDialogPreviewPlane(0),
      m_pTextField(nullptr),
      m_pFontPreviewField(nullptr),
      m_pAlphaBackground(nullptr),
      m_pPreviewImage(nullptr),
      m_pBackground(nullptr)
{
    // Stays hidden until ShowToolTip has found a text and laid out the children.
    SetInvisible(true);

    m_pBackground = new CGUIGeometryObject(this, 0.0f, 0.0f, fWidth, fHeight, m_uiBackgroundColor,
                                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    m_pBackground->SetBorderColor(m_uiBorderColor);

    // Both fields start with filler sizes. The tip text is replaced on each show, while the sample
    // sentence stays and only its font changes.
    m_pTextField = CreateToolTipTextField(this, fWidth, fHeight, Qo_String("Tooltip Text"), m_uiTextColor);
    m_pFontPreviewField = CreateToolTipTextField(this, fWidth, fHeight,
                                                 Qo_String("Sphinx of black quartz, judge my vow."), m_uiTextColor);
    if (m_pFontPreviewField->GetLabel() != nullptr)
        m_pFontPreviewField->GetLabel()->SetHorizontalAlignment(CGUIText::H_CENTERED);

    // Backs the preview image: the describing methods give the two the same size and
    // ArrangeContent the same position, so change them together.
    m_pAlphaBackground = new CGUIImage(this, 0.0f, 0.0f, MyGUIResources::IMAGE_BACKGROUND_ALPHA, 0);
    m_pAlphaBackground->SetStretchBlit(false);

    m_pPreviewImage = new CGUIImage(this, 0.0f, 0.0f, 0, 0);
    // The tip stands near the pointer over whatever lies there: a press on
    // it is meant for that, and the pointer resting on it rests on that.
    SetClickThrough(true, true);
}

// The children go while the tool tip is still whole: the application object
// hears of each removed object and hands it to the tool tip to forget. The
// animatable base takes the tool tip off the timer.
qev::ToolTip::~ToolTip()
{
    // Cleared before DeleteChildren, so that a call arriving during the removal finds null and not
    // a pointer to a deleted child; Hide, GetShownText and ArrangeContent check for that.
    m_pTextField = nullptr;
    m_pFontPreviewField = nullptr;
    m_pAlphaBackground = nullptr;
    m_pPreviewImage = nullptr;
    m_pBackground = nullptr;
    DeleteChildren();
}

void qev::ToolTip::RegisterToolTip(ObjectHandle_t objectID, Qo_Int32 iTextID)
{
    // The whole entry is replaced, so END also wipes an editor text registered earlier for this
    // object; otherwise that text would go on winning over the ID.
    ToolTipRegistry()[objectID] = RegisteredTip_t{iTextID, EditorTextID::END};
}

void qev::ToolTip::RegisterToolTip(ObjectHandle_t objectID, EditorTextID text)
{
    ToolTipRegistry()[objectID] = RegisteredTip_t{0, text};
}

Qo_Int32 qev::ToolTip::GetRegisteredToolTip(ObjectHandle_t objectID)
{
    const std::map<Qo_Int32, RegisteredTip_t>& registry = ToolTipRegistry();
    // Looked up with find because operator[] would add an empty entry for each object that is
    // merely asked about.
    const auto it = registry.find(objectID);
    return it != registry.end() ? it->second.iTextID : 0;
}

Qo_String qev::ToolTip::GetRegisteredToolTipText(ObjectHandle_t objectID)
{
    const std::map<Qo_Int32, RegisteredTip_t>& registry = ToolTipRegistry();
    const auto it = registry.find(objectID);
    if (it == registry.end())
        return Qo_String();
    // An editor text goes first; the language file is asked only when the entry holds END.
    if (it->second.editorText != EditorTextID::END)
        return EditorText(it->second.editorText);
    return Registry()->GetLocalisationHandler()->GetText(it->second.iTextID);
}

void qev::ToolTip::SetHoveredObject(CGUIObject* pObject)
{
    if (pObject == nullptr)
        pObject = Registry()->GetEventHandler()->GetObjectUnderPointer();
    // The same object must not restart a running delay, and the tip must not become its own
    // hovered object, which would hide it as soon as the pointer touched it.
    if (pObject == m_pHoveredObject || pObject == this)
        return;
    m_pHoveredObject = pObject;
    // A delay begun for the former object must not run out later. With nothing under the pointer
    // no new one starts, so the old callback would otherwise still call ShowToolTip.
    Timer()->RemoveCallback(this);
    if (pObject != nullptr)
    {
        // Copied so that the registered text can be looked up by ID even after ForgetObject has
        // cleared the pointer.
        m_HoveredObjectID = pObject->GetObjectID();
        Timer()->AddCallback(m_uiDelay, this);
    }
    Hide();
}

void qev::ToolTip::SetDelay(Qo_UInt32 uiMilliseconds)
{
    // A delay already running for the same object keeps its former length, because
    // SetHoveredObject returns early for it; the new value counts from the next object on.
    m_uiDelay = uiMilliseconds;
    SetHoveredObject(nullptr);
}

// Only addresses are compared, so an object in the middle of its destruction may be passed. It has
// to be called for objects that go away, since DescribeCanvasObject reads through
// m_pHoveredObject. The copied ID and a running delay are left alone.
void qev::ToolTip::ForgetObject(CGUIObject* pObject)
{
    if (pObject != nullptr && pObject == m_pHoveredObject)
        m_pHoveredObject = nullptr;
    // With this cleared, the next FollowPointer call that finds an object outside the tip sees a
    // difference and hides the tip.
    if (pObject != nullptr && pObject == m_pShownUnder)
        m_pShownUnder = nullptr;
}

// The text and the resource IDs stay as they are, so GetShownText still returns the last text
// after hiding.
void qev::ToolTip::Hide()
{
    // The pointer is null once the destructor has begun to take the children down.
    if (m_pPreviewImage != nullptr)
        m_pPreviewImage->SetImage(0, false);
    SetInvisible(true);
    Timer()->RemoveCallback(&m_PointerWatch);
    m_pShownUnder = nullptr;
}

void qev::ToolTip::FollowPointer()
{
    // Covers a tip made invisible by some way other than Hide, which would have stopped the watch
    // itself.
    if (IsInvisible())
    {
        Timer()->RemoveCallback(&m_PointerWatch);
        return;
    }
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    const CGUIObject* pUnder = pEvents->GetObjectUnderPointer();
    // Resting on the tip or one of its children counts as staying, so the tip does not flicker
    // away under the pointer.
    if (pUnder == this || CGUIObject::IsDescendantOf(pUnder, this))
        return;
    // A modal window that opened after the tip put its object out of reach:
    // the tip does not stay over it.
    if (pUnder == m_pShownUnder && pEvents->IsObjectAccessible(pUnder))
        return;
    // Hidden directly, because SetHoveredObject returns before its own Hide when the object under
    // the pointer is already the hovered one.
    Hide();
    SetHoveredObject(nullptr);
}

void qev::ToolTip::DoAnimate(const float& /*factor*/)
{
    // One call per rest of the pointer.
    Timer()->RemoveCallback(this);
    // If nothing is worth showing there is no second try: the next call needs SetHoveredObject to
    // start a delay for a different object.
    ShowToolTip();
}

Qo_String qev::ToolTip::GetShownText() const
{
    if (m_pTextField == nullptr || m_pTextField->GetLabel() == nullptr)
        return Qo_String();
    return m_pTextField->GetLabel()->GetText();
}

// --- building the text -------------------------------------------------------

Qo_String qev::ToolTip::DescribeCanvasObject(Workspace* pWorkspace) const
{
    // m_pHoveredObject is read without a check, so the caller has to make sure that it is not
    // null, as ShowToolTip does.
    Qo_String text("ID: ");
    // IDs below 1 have no name to look up. With a valid ID but no workspace the name is left
    // blank.
    if (m_pHoveredObject->GetObjectID() < 1)
        text += "NO_HANDLE";
    else if (pWorkspace != nullptr)
        text += pWorkspace->GetObjectIDM()->GetIDName(static_cast<int>(m_pHoveredObject->GetObjectID()));
    text += "\nX: ";
    text += Qo_String(m_pHoveredObject->GetXPos(), 6);
    text += " Y: ";
    text += Qo_String(m_pHoveredObject->GetYPos(), 6);
    text += "\nWidth: ";
    text += Qo_String(m_pHoveredObject->GetWidth(), 6);
    text += " Height: ";
    text += Qo_String(m_pHoveredObject->GetHeight(), 6);
    if (pWorkspace != nullptr)
    {
        // Each data pool entry adds a line of its own. The line breaks make ArrangeContent measure
        // the text as a multi-line box.
        std::vector<Qo_String> dataPools;
        pWorkspace->GetDataPoolIDM()->GetEntriesOfObject(m_pHoveredObject->GetObjectID(), dataPools);
        for (const Qo_String& name : dataPools)
            text += Qo_String("\nConnected to DataPool: ") + name;
    }
    return text;
}

// Takes the first non-empty text of field label, button label and input field. The text is
// returned even when bOutWorthShowing is false, because ShowToolTip may still find that it names a
// resource.
Qo_String qev::ToolTip::OwnTextOf(CGUIObject* pObject, bool bCanvas, bool& bOutWorthShowing)
{
    // A chain row of the animation editor speaks through its name field.
    CGUIBaseTextField* pField = dynamic_cast<CGUIBaseTextField*>(pObject);
    if (const auto* pChainRow = dynamic_cast<const AnimationChainControl*>(pObject))
        pField = pChainRow->GetNameField();
    CGUIBaseButton* pButton = dynamic_cast<CGUIBaseButton*>(pObject);
    CGUIBaseInputField* pInput = dynamic_cast<CGUIBaseInputField*>(pObject);
    CGUIText* pFieldText = pField != nullptr ? pField->GetLabel() : nullptr;
    CGUIText* pButtonText = pButton != nullptr ? pButton->GetLabel() : nullptr;

    Qo_String text;
    if (pFieldText != nullptr && !pFieldText->GetText().IsEmpty())
    {
        // A label that fits would only be repeated by the tip, so being cut is what makes it worth
        // showing. PrepareText runs before IsCut is asked.
        text = pFieldText->GetText();
        pFieldText->PrepareText();
        bOutWorthShowing = pFieldText->IsCut();
    }
    else if (pButtonText != nullptr && !pButtonText->GetText().IsEmpty())
    {
        text = pButtonText->GetText();
        pButtonText->PrepareText();
        bOutWorthShowing = pButtonText->IsCut();
    }
    else
    {
        // On the canvas or a timeline row the caller already holds a description, so the tip is
        // worth showing even if no text is found here.
        bOutWorthShowing = bCanvas;
        if (pInput != nullptr && !pInput->GetText().IsEmpty())
        {
            text = pInput->GetText();
            CGUIText* pInputText = pInput->GetTextObject();
            if (pInputText != nullptr)
            {
                // For an input field the text's one-line width is measured against the field: a
                // 140 wide text in a 100 wide field is worth a tip, one of 100 or less is not by
                // itself.
                float fWidth = 0.0f;
                float fHeight = 0.0f;
                pInputText->GetSingleLineSize(fWidth, fHeight);
                if (pInput->GetWidth() < fWidth)
                    bOutWorthShowing = true;
            }
        }
    }

    // The name of an attribute in the attribute view explains the attribute.
    if (pField != nullptr && !bOutWorthShowing)
        DescribeAttribute(pField, text, bOutWorthShowing);

    // A label of the dialog list names a dialog: its preview is worth a tool
    // tip even when the name fits.
    if (pField != nullptr && !bOutWorthShowing)
    {
        CGUI* pApplication = CGUI::GetInstance();
        CGUIObject* pList =
            pApplication != nullptr ? pApplication->GetObjectByID(DIALOG_LIST_WINDOW_ID, false) : nullptr;
        MyGUI* pEditor = dynamic_cast<MyGUI*>(pApplication);
        if (pList != nullptr && pEditor != nullptr && CGUIObject::IsDescendantOf(pField, pList))
        {
            // This stores into a member, which is why the method is not const. ShowToolTip sets
            // the member to 0 beforehand, so a plane from an earlier tip cannot linger; 0 means
            // that the dialog has no preview.
            m_uiDialogPreviewPlane = pEditor->GetWorkspace()->GetDialogManager()->GetDialogPreview(text);
            if (m_uiDialogPreviewPlane != 0)
                bOutWorthShowing = true;
        }
    }
    return text;
}

// Leaves text and bOutWorthShowing untouched unless a description is found, so the caller can go
// on with the label's own text after any of the early returns.
void qev::ToolTip::DescribeAttribute(const CGUIObject* pField, Qo_String& text, bool& bOutWorthShowing) const
{
    MyGUI* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    QEVController* pController = pEditor != nullptr ? pEditor->GetQEVController() : nullptr;
    AttributeManager* pManager = pController != nullptr ? pController->GetAttributeManager() : nullptr;
    AttributeView* pView = pManager != nullptr ? pManager->GetAttributeView() : nullptr;
    if (pView == nullptr || !CGUIObject::IsDescendantOf(pField, pView))
        return;
    int iX = 0;
    int iY = 0;
    // The cell is found from the pointer's position and not from pField, which only proves that
    // the pointer is inside the attribute view.
    Registry()->GetEventHandler()->GetLastMousePosition(iX, iY);
    const CGUIViewIndex cell = pView->GetViewIndexAtPosition(static_cast<float>(iX), static_cast<float>(iY));
    if (cell.column != ATTRIBUTE_NAME_COLUMN || cell.row == CGUIViewIndex::INVALID)
        return;
    // Matches the view row to the record's index. The loop does not stop at a hit, so the last
    // record with that index is used.
    const AttributeRecord* pRecord = nullptr;
    for (const AttributeRecord& record : pManager->GetAttributes())
        if (record.index == static_cast<Qo_Int32>(cell.row))
            pRecord = &record;
    if (pRecord == nullptr)
        return;
    const AttributeIndex attribute = pManager->GetAttributeIndex(*pRecord);
    Qo_String description;
    if (pManager->GetAttributeValueManager()->GetDescription(pManager->GetEnclosingGroup(attribute.position),
                                                              pRecord->tag, description))
    {
        text = description;
        bOutWorthShowing = true;
    }
}

// Sources in rising priority: the canvas or timeline description, the control's own text, the
// registered text. The result is then tried as a resource name, and a hit can replace the text
// once more. Each early return leaves the tip hidden.
void qev::ToolTip::ShowToolTip()
{
    if (!UserSettings::GetInstance()->GetShowTooltips())
        return;
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    CGUIObject* pUnder = pEvents->GetObjectUnderPointer();
    MyGUI* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->GetWorkspace() : nullptr;

    Qo_String text;
    // Reset before OwnTextOf, the one place that sets it to a plane.
    m_uiDialogPreviewPlane = 0;
    bool bCanvas = false;
    // The pane is what lies under the pointer, while m_pHoveredObject can be the control handed to
    // SetHoveredObject. If both are the pane, there is no control to describe.
    if (dynamic_cast<SelectionPane*>(pUnder) != nullptr)
    {
        bCanvas = true;
        if (m_pHoveredObject != nullptr && m_pHoveredObject != pUnder)
            text = DescribeCanvasObject(pWorkspace);
    }
    // The row's children cover it: the first timeline row at or above the
    // pointed object speaks for it.
    for (const CGUIObject* pObject = pUnder; pObject != nullptr; pObject = pObject->GetParent())
    {
        if (const auto* pRow = dynamic_cast<const AnimationTimelineRow*>(pObject))
        {
            text = pRow->GetToolTipText();
            bCanvas = true;
            break;
        }
    }
    // An object out of reach, for instance behind a modal window, gets no tip even if it was
    // reachable when the delay began.
    if (pUnder == nullptr || !pEvents->IsObjectAccessible(pUnder))
        return;

    bool bWorthShowing = false;
    const Qo_String registered = GetRegisteredToolTipText(m_HoveredObjectID);
    if (!registered.IsEmpty())
    {
        text = registered;
        bWorthShowing = true;
    }
    else
    {
        // An empty own text must not wipe the canvas or timeline description gathered above.
        const Qo_String own = OwnTextOf(pUnder, bCanvas, bWorthShowing);
        if (!own.IsEmpty())
            text = own;
    }

    // Cleared on each show, since ArrangeContent chooses its layout by these IDs and would
    // otherwise leave room for the preview of an earlier tip.
    m_ImageID = 0;
    m_FontID = 0;
    m_iTextID = 0;
    int iPropertyID = 0;
    int iGeneralResourceID = 0;
    if (pWorkspace != nullptr && !text.IsEmpty())
    {
        // One name may match in several managers at once, so all five are asked; 0 means no match.
        // These lookups need a workspace, so any ID that is not 0 further down also proves that
        // pWorkspace is not null.
        m_ImageID = pWorkspace->GetImageIDM()->GetID(text, false);
        m_FontID = pWorkspace->GetFontIDM()->GetID(text, false);
        m_iTextID = pWorkspace->GetTextIDM()->GetID(text, false);
        iPropertyID = pWorkspace->GetPropertyIDM()->GetID(text, false);
        iGeneralResourceID = pWorkspace->GetGenResIDM()->GetID(text, false);
    }
    const bool bNamesResource =
        m_ImageID != 0 || m_FontID != 0 || m_iTextID != 0 || iPropertyID != 0 || iGeneralResourceID != 0;
    // A fully visible label "Logo" gets a tip only if some resource has that name; a cut one gets
    // it in either case.
    if (!(bNamesResource || bWorthShowing) || m_pTextField->GetLabel() == nullptr || text.IsEmpty())
        return;

    // Image 0 empties the preview left by an earlier tip.
    m_pPreviewImage->SetImage(m_ImageID, false);
    if (m_ImageID != 0)
        DescribeImage(pWorkspace, text);
    else
    {
        m_pPreviewImage->SetInvisible(true);
        m_pAlphaBackground->SetInvisible(true);
    }
    if (m_FontID != 0)
    {
        DescribeFont(pWorkspace, text);
        m_pFontPreviewField->GetLabel()->SetFont(m_FontID);
        m_pFontPreviewField->SetInvisible(false);
    }
    else
    {
        // Puts the field back to the default font and hides it, undoing what an earlier font tip
        // set.
        m_pFontPreviewField->GetLabel()->SetFont(TOOL_TIP_TEXT_FONT);
        m_pFontPreviewField->SetInvisible(true);
    }
    m_pFontPreviewField->InvalidateArea();
    // From here on a match replaces the text and does not add to it, so the last one wins. A name
    // that is both an image and a text reads "Text: ..." but still shows the image preview.
    if (m_iTextID != 0)
        text = Qo_String("Text: ") + Registry()->GetLocalisationHandler()->GetText(m_iTextID);
    if (iPropertyID != 0)
    {
        const CGUIValue& value = Properties()->GetGlobalProperty(iPropertyID);
        text = Qo_String("Type: ") + pWorkspace->GetPropertyIDM()->GetTypeName(static_cast<int>(value.GetType())) +
               " Value: " + value.ToString();
    }
    if (iGeneralResourceID != 0)
    {
        const Qo_String path = Registry()->GetResourceManager()->GetGeneralResourcePath(iGeneralResourceID);
        // IDs above the user start tag belong to the project; that tag itself and those below it
        // are treated as the editor's own resources.
        text = Qo_String("Filename: ") + (iGeneralResourceID > pWorkspace->GetGenResIDM()->GetUserStartTagID()
                                              ? ProjectPath(pWorkspace, path)
                                              : EditorResourcePath(path));
    }
    // Has to follow the image branch, which hides both preview images when no image matched: this
    // call makes them visible again at the dialog's size.
    if (m_uiDialogPreviewPlane != 0)
        DescribeDialogPreview(text);

    // The order counts: the layout measures the new text, the placement needs the resulting size,
    // and the box becomes visible only when both are settled.
    m_pTextField->GetLabel()->SetText(text);
    ArrangeContent();
    PlaceNearPointer();
    if (GetParent() != nullptr)
        GetParent()->BringToFront(this);
    SetInvisible(false);
    InvalidateArea();
    // FollowPointer compares against this object. It is set after the tip is complete, and the
    // watch is restarted so that its first check comes a full period later.
    m_pShownUnder = pUnder;
    Timer()->RemoveCallback(&m_PointerWatch);
    Timer()->AddCallback(POINTER_WATCH_PERIOD, &m_PointerWatch);
}

// --- resource descriptions ---------------------------------------------------

Qo_String qev::ToolTip::ProjectPath(Workspace* pWorkspace, const Qo_String& path)
{
    // Only the length of the directory is used, so the path has to begin with it: a directory of
    // 11 characters drops the first 11 of the path. A path no longer than the directory leaves
    // just the marker and a separator.
    const unsigned uiSkip = pWorkspace->GetWorkspaceDirectory().GetLength();
    const Qo_String rest = uiSkip < path.GetLength() ? path.GetSubString(uiSkip, 0) : Qo_String();
    return Qo_String("<PROJECTDIR>") + FileSysWrap()->GetPathSeparator() + rest;
}

Qo_String qev::ToolTip::EditorResourcePath(const Qo_String& path)
{
    // Works like ProjectPath, with the editor's resource directory as the part to drop.
    const unsigned uiSkip = EditorPaths::GetResourcesDirectory().GetLength();
    const Qo_String rest = uiSkip < path.GetLength() ? path.GetSubString(uiSkip, 0) : Qo_String();
    return Qo_String("<QEVDIR>") + FileSysWrap()->GetPathSeparator() + rest;
}

// 50x20 is scaled by 4 to 200x80 and 800x600 by 0.5 to 400x300. 300x100 stays as it is, since one
// side already reaches 200 and none exceeds 400. Rounding down can make a thin side vanish: 1000x2
// becomes 400x0.
void qev::ToolTip::GetImagePreviewSize(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, float& fOutWidth,
                                       float& fOutHeight)
{
    const float fMinSide = 200.0f;
    const float fMaxSide = 400.0f;
    const float fWidth = static_cast<float>(uiWidth);
    const float fHeight = static_cast<float>(uiHeight);
    const float fLarger = std::max(fWidth, fHeight);
    float fScale = 1.0f;
    // The check for a larger side above 0 keeps a 0x0 image from dividing by zero; it stays 0x0.
    if (fLarger > 0.0f && fWidth < fMinSide && fHeight < fMinSide)
        fScale = fMinSide / fLarger;
    else if (fWidth > fMaxSide || fHeight > fMaxSide)
        fScale = fMaxSide / fLarger;
    fOutWidth = std::floor(fWidth * fScale);
    fOutHeight = std::floor(fHeight * fScale);
}

// 800x480 becomes 200x120 and 480x800 becomes 120x200. The longer side has no upper limit, so
// 1200x100 becomes 1440x120. A side of zero or less gives 0x0 and avoids the division.
void qev::ToolTip::GetDialogPreviewSize(float fWidth, float fHeight, float& fOutWidth, float& fOutHeight)
{
    const float fShortSide = 120.0f;
    fOutWidth = 0.0f;
    fOutHeight = 0.0f;
    if (fWidth <= 0.0f || fHeight <= 0.0f)
        return;
    if (fHeight > fWidth)
    {
        fOutWidth = fShortSide;
        fOutHeight = fHeight / fWidth * fShortSide;
    }
    else
    {
        fOutHeight = fShortSide;
        fOutWidth = fWidth / fHeight * fShortSide;
    }
}

// Appends to the text, so the image's name stays as the first line, whereas DescribeFont replaces
// the text. Also sizes and shows the two preview images, which ArrangeContent relies on.
void qev::ToolTip::DescribeImage(Workspace* pWorkspace, Qo_String& text)
{
    const Qo_String imagePath = Registry()->GetResourceManager()->GetImagePath(m_ImageID);
    const Qo_UInt32 uiWidth = Gfx()->GetImgWidth(m_ImageID);
    const Qo_UInt32 uiHeight = Gfx()->GetImgHeight(m_ImageID);
    Qo_String path;
    if (m_ImageID > pWorkspace->GetImageIDM()->GetUserStartTagID())
        path = ProjectPath(pWorkspace, imagePath);
    else
    {
        // Starts as the raw path, so there is something to cut from should NormalizePath leave its
        // output untouched.
        Qo_String normalised = imagePath;
        FileSysWrap()->NormalizePath(FileSysWrap()->MakePlatformPath(imagePath), normalised);
        const unsigned uiSkip = EditorPaths::GetResourcesDirectory().GetLength();
        path = Qo_String("<QEVDIR>") +
               (uiSkip < normalised.GetLength() ? normalised.GetSubString(uiSkip, 0) : Qo_String());
    }

    float fWidth = 0.0f;
    float fHeight = 0.0f;
    GetImagePreviewSize(uiWidth, uiHeight, fWidth, fHeight);
    for (CGUIImage* pImage : {m_pPreviewImage, m_pAlphaBackground})
    {
        pImage->SetWidth(fWidth);
        pImage->SetHeight(fHeight);
        pImage->SetInvisible(false);
    }
    ImageResourceProperties record;
    // The ID test comes first, so properties are asked for only with project images. When bRecord
    // is false, null is passed on and the format taken from the empty record is ignored.
    const bool bRecord = m_ImageID > pWorkspace->GetImageIDM()->GetUserStartTagID() &&
                         pWorkspace->GetImageIDM()->GetImageProperties(static_cast<int>(m_ImageID), record);
    text += "\nFilename: ";
    text += path;
    text += "\nSize: ";
    text += Qo_String(uiWidth);
    text += "x";
    text += Qo_String(uiHeight);
    text += ToolTipRecordText(ExportConfiguration::ImageExportFormatToString(record.GetOwnExportFormat()),
                              bRecord ? &record : nullptr);
}

void qev::ToolTip::DescribeFont(Workspace* pWorkspace, Qo_String& text)
{
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    const Qo_String fontPath = pResources->GetFontPath(m_FontID);
    const int iSize = pResources->GetFontSize(m_FontID);
    const Qo_String path = m_FontID > pWorkspace->GetFontIDM()->GetUserStartTagID() ? ProjectPath(pWorkspace, fontPath)
                                                                                      : EditorResourcePath(fontPath);
    FontResourceProperties record;
    const bool bRecord = m_FontID > pWorkspace->GetFontIDM()->GetUserStartTagID() &&
                         pWorkspace->GetFontIDM()->GetFontProperties(static_cast<int>(m_FontID), record);
    // Assigns where DescribeImage appends: the font's name, and an image description if the name
    // matched both, are dropped.
    text = Qo_String("Filename: ") + path + "\nSize: " + Qo_String(iSize) +
           ToolTipRecordText(ExportConfiguration::FontExportFormatToString(record.GetOwnExportFormat()),
                             bRecord ? &record : nullptr);
}

void qev::ToolTip::DescribeDialogPreview(Qo_String& text)
{
    CGUIBitmapPlane* pPlane = Gfx()->GetBitmapPlane(m_uiDialogPreviewPlane);
    if (pPlane == nullptr)
    {
        // Set to 0 so that ArrangeContent reserves no room and DoPostDraw draws nothing for a
        // plane that is gone.
        m_uiDialogPreviewPlane = 0;
        return;
    }
    // The plane keeps the size it was rendered at: it is drawn scaled only
    // while the tool tip draws it.
    const float fWidth = pPlane->GetWidth();
    const float fHeight = pPlane->GetHeight();
    float fScaledWidth = 0.0f;
    float fScaledHeight = 0.0f;
    GetDialogPreviewSize(fWidth, fHeight, fScaledWidth, fScaledHeight);
    pPlane->SetCornerAlpha(255, 255, 255, 255);
    // The images only mark out the area here: DoPostDraw reads position and size from the preview
    // image and draws the plane there. The text reports the unscaled size, so 800x480 is written
    // although 200x120 is drawn.
    for (CGUIImage* pImage : {m_pPreviewImage, m_pAlphaBackground})
    {
        pImage->SetWidth(fScaledWidth);
        pImage->SetHeight(fScaledHeight);
        pImage->SetInvisible(false);
    }
    text += "\nSize: ";
    text += Qo_String(static_cast<int>(fWidth));
    text += "x";
    text += Qo_String(static_cast<int>(fHeight));
}

// --- layout and placement ----------------------------------------------------

void qev::ToolTip::ArrangeContent()
{
    if (m_pTextField == nullptr || m_pTextField->GetLabel() == nullptr)
        return;
    CGUIText* pText = m_pTextField->GetLabel();
    const float fM = m_fMargin;
    const float fB = m_fBorder;

    // Remembered because measuring a multi-line text needs a temporary box; both values are put
    // back afterwards.
    const float fBoxWidth = pText->GetTextWidth();
    const float fBoxHeight = pText->GetTextHeight();
    float fTextWidth = 0.0f;
    float fTextHeight = 0.0f;
    pText->SetSingleLine(true);
    pText->GetSingleLineSize(fTextWidth, fTextHeight);
    // Find yields 0xFFFFFFFF when there is no line break. One line is used up to a width of 500; a
    // longer text or one with a break is measured again inside a box 500 wide and 200 high.
    const bool bSingleLine =
        fTextWidth <= m_fMaxSingleLineWidth && pText->GetText().Find(Qo_String("\n")) == 0xFFFFFFFFu;
    if (!bSingleLine)
    {
        pText->SetSingleLine(false);
        pText->SetTextWidth(m_fMaxSingleLineWidth);
        pText->SetTextHeight(m_fTextBoxHeight);
        pText->GetTextSize(fTextWidth, fTextHeight);
    }
    pText->SetTextWidth(fBoxWidth);
    pText->SetTextHeight(fBoxHeight);

    m_pTextField->SetYPos(fM);
    float fW = fTextWidth + 20.0f;
    float fH = fTextHeight + 2.0f * fM;
    // An image or dialog preview takes precedence over the font sample in the layout. It goes
    // below the text with one more margin, and widens the box if the text is narrower.
    if (m_ImageID != 0 || m_uiDialogPreviewPlane != 0)
    {
        if (fTextWidth < m_pPreviewImage->GetWidth())
            fW = m_pPreviewImage->GetWidth();
        fH += fM + m_pPreviewImage->GetHeight();
    }
    else if (m_FontID != 0 && m_pFontPreviewField->GetLabel() != nullptr)
    {
        float fFontWidth = 0.0f;
        float fFontHeight = 0.0f;
        m_pFontPreviewField->GetLabel()->GetSingleLineSize(fFontWidth, fFontHeight);
        // fH still ends below the text and its margins here, so it serves as the sample's top
        // edge; the sample's own height is added only afterwards.
        m_pFontPreviewField->SetYPos(fH);
        m_pFontPreviewField->SetXPos(fM);
        m_pFontPreviewField->SetHeight(fFontHeight);
        // A 300 wide sample in a 200 wide box widens it to 310; a 150 wide one gets a field of the
        // full 200, in which it is centred.
        if (fFontWidth > fW)
        {
            fW = fFontWidth + 10.0f;
            m_pFontPreviewField->SetWidth(fFontWidth);
        }
        else
            m_pFontPreviewField->SetWidth(fW);
        fH += fFontHeight + fM;
    }

    // A text of 180x16 gives fW 200 and fH 26, so the tip is 204x30. With a 200x80 preview fH
    // grows to 111 and the tip to 204x115, the preview lying at 2, 26.
    const float fToolTipWidth = 2.0f * fB + fW + 2.0f;
    const float fToolTipHeight = 2.0f * fB + fH + 2.0f;
    SetWidth(fToolTipWidth);
    SetHeight(fToolTipHeight);
    m_pBackground->SetWidth(fToolTipWidth);
    m_pBackground->SetHeight(fToolTipHeight);

    const float fPreviewX = std::floor((fToolTipWidth - m_pPreviewImage->GetWidth()) / 2.0f);
    const float fPreviewY = 2.0f * fM + fTextHeight;
    for (CGUIImage* pImage : {m_pPreviewImage, m_pAlphaBackground})
    {
        pImage->SetXPos(fPreviewX);
        pImage->SetYPos(fPreviewY);
    }

    // The field spans the whole tip so that the centred text is centred on the final width; it
    // therefore has to come after the width is known.
    m_pTextField->SetWidth(fToolTipWidth);
    m_pTextField->SetHeight(fToolTipHeight);
    pText->SetAlignment(CGUIText::V_TOP, CGUIText::H_CENTERED);
}

// Aims 5 right of and 20 below the pointer, then moves back so as not to pass the parent's right
// or bottom edge. With a parent at 0 that is 1000 wide and a 204 wide tip, pointer x 100 gives
// 105, while 900 gives 1000 - 204 = 796. Without a parent the tip stays where it is.
void qev::ToolTip::PlaceNearPointer()
{
    CGUICompositeObject* pApplication = GetParent();
    if (pApplication == nullptr)
        return;
    int iPointerX = 0;
    int iPointerY = 0;
    Registry()->GetEventHandler()->GetLastMousePosition(iPointerX, iPointerY);
    const float fWidth = GetWidth();
    const float fHeight = GetHeight();
    const float fX = std::min(static_cast<float>(iPointerX) + 5.0f - pApplication->GetAbsXPos() + fWidth,
                              pApplication->GetXPos() + pApplication->GetWidth()) -
                     fWidth;
    const float fY = std::min(static_cast<float>(iPointerY) + 20.0f - pApplication->GetAbsYPos() + fHeight,
                              pApplication->GetYPos() + pApplication->GetHeight()) -
                     fHeight;
    SetXPos(fX);
    SetYPos(fY);
}

bool qev::ToolTip::DoPostDraw()
{
    CGUICompositeObject::DoPostDraw();
    if (m_uiDialogPreviewPlane != 0)
    {
        // Looked up by ID for each drawing and not kept as a pointer, so a plane that has gone in
        // the meantime is simply not drawn.
        CGUIBitmapPlane* pPlane = Gfx()->GetBitmapPlane(m_uiDialogPreviewPlane);
        if (pPlane != nullptr)
            CommonHelpers::DrawBitmapPlaneScaled(*pPlane, m_pPreviewImage->GetAbsXPos(), m_pPreviewImage->GetAbsYPos(),
                                                 m_pPreviewImage->GetWidth(), m_pPreviewImage->GetHeight());
    }
    return false;
}
