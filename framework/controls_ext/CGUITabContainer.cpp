/*
 * Shows one of several pages at a time, with a radio button for each page along one edge. The
 * container's own children are a button box and a client area; pages go into the client area,
 * which reports changes back through UpdateTabs. That call matches the number of buttons to the
 * pages in SynchronizeButtons, then sets up button i from page i in UpdateButtons. LayoutParts
 * places the two parts and has to run before UpdateButtons, which sizes the pages from the client
 * area. While m_bRebuilding is set and no client area is known, added children go directly into
 * the container.
 */
#include "CGUITabContainer.h"

#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRect.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITabClientArea.h"
#include "CGUITabItem.h"
#include "CGUITabItemBehaviour.h"
#include "CGUIText.h"
#include "ControlClassID.h"
#include "StandardImageID.h"

#include <algorithm>

namespace
{
constexpr unsigned TABCONTAINER_CLASS_VERSION = 2;
// From this version the stream has the centring flag and the font.
constexpr unsigned CENTER_AND_FONT_VERSION = 2;
constexpr float DEFAULT_BUTTON_WIDTH = 100.0f;
constexpr float DEFAULT_BUTTON_HEIGHT = 20.0f;
constexpr float DEFAULT_MAX_BUTTON_WIDTH = 200.0f;
constexpr float DEFAULT_MAX_BUTTON_HEIGHT = 50.0f;
constexpr Qo_UInt32 TAB_DEFAULT_BORDER = 5;
constexpr int DEFAULT_FONT = -1;
constexpr Qo_UInt32 TAB_OPAQUE_BLACK = 0xFF000000u;
constexpr ImageResource_t NOT_SELECTED_IMAGE = IMG_STDCTRL_KEYBOARDBTN_STANDARD;
constexpr ImageResource_t SELECTED_IMAGE = IMG_STDCTRL_KEYBOARDBTN_PRESSED;
constexpr int CENTRED = 1;

// Indexed together with m_ButtonImages both when writing and when reading, so the order of the
// tags must stay in step with that array.
const char* const TAB_IMAGE_TAGS[CGUITabContainer::BUTTON_IMAGE_COUNT] = {
    "NotSelectedStandard", "NotSelectedHighlighted", "NotSelectedPressed", "NotSelectedFocussed",
    "NotSelectedGrayedOut", "SelectedStandard",      "SelectedHighlighted", "SelectedPressed",
    "SelectedFocussed",    "SelectedGrayedOut"};
const char* const TAB_COLOR_TAGS[CGUITabContainer::TEXT_COLOR_COUNT] = {"TextColorStandard", "TextColorHighlighted",
                                                                    "TextColorPressed", "TextColorGrayedOut"};

// CreateParts tells the two parts from other children by these names, so whatever takes on a part
// also gives it its name.
const Qo_String BUTTON_BOX_NAME("GUITabButtonBox");
const Qo_String CLIENT_AREA_NAME("GUITabClientArea");

// One text colour of a tab button: a property binding or a fixed colour.
void ApplyTextColor(CGUIText& label, CGUITabContainer::TextColor_t which, const ColorOrProperty_t& color)
{
    // Kind 1 means that the value is a property number; with any other kind it is used as the
    // colour itself.
    const bool bProperty = color.kind == 1;
    const Qo_Int32 iProperty = static_cast<Qo_Int32>(color.value);
    switch (which)
    {
    case CGUITabContainer::TEXT_STANDARD:
        bProperty ? label.SetTextColorStandardProperty(iProperty) : label.SetTextColorStandard(color.value);
        break;
    case CGUITabContainer::TEXT_HIGHLIGHTED:
        bProperty ? label.SetTextColorHighlightedProperty(iProperty) : label.SetTextColorHighlighted(color.value);
        break;
    case CGUITabContainer::TEXT_PRESSED:
        bProperty ? label.SetTextColorPressedProperty(iProperty) : label.SetTextColorPressed(color.value);
        break;
    case CGUITabContainer::TEXT_GRAYED_OUT:
        bProperty ? label.SetTextColorGrayedOutProperty(iProperty) : label.SetTextColorGrayedOut(color.value);
        break;
    default:
        break;
    }
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUITabContainer::CGUITabContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                   const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init();
}

CGUITabContainer::CGUITabContainer() : CGUICompositeObject()
{
    Init();
}

void CGUITabContainer::Init()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUITabContainer");
    SetClassTagName(ClassTagName);
    m_iAlignment = ALIGN_TOP;
    m_iActiveTabIndex = 0;
    m_fButtonWidth = DEFAULT_BUTTON_WIDTH;
    m_fButtonHeight = DEFAULT_BUTTON_HEIGHT;
    m_fMaxButtonWidth = DEFAULT_MAX_BUTTON_WIDTH;
    m_fMaxButtonHeight = DEFAULT_MAX_BUTTON_HEIGHT;
    m_bAutoSizeButtons = false;
    m_bCenterButtons = false;
    // The entries before SELECTED_STANDARD are those of the unselected states; they share one
    // default image, and the selected states share the other.
    for (unsigned i = 0; i < BUTTON_IMAGE_COUNT; ++i)
        m_ButtonImages[i] = i < SELECTED_STANDARD ? NOT_SELECTED_IMAGE : SELECTED_IMAGE;
    m_NinePatch = CGUINinePatch(TAB_DEFAULT_BORDER, TAB_DEFAULT_BORDER, TAB_DEFAULT_BORDER, TAB_DEFAULT_BORDER);
    m_iFontID = DEFAULT_FONT;
    for (ColorOrProperty_t& color : m_TextColors)
        color = ColorOrProperty_t{0, TAB_OPAQUE_BLACK};
    // Both pointers must be null before CreateParts runs, since it takes a non-null pointer for an
    // existing part.
    m_pButtonBox = nullptr;
    m_pClientArea = nullptr;
    m_uiKnownTabCount = 0;
    m_bRebuilding = false;
    // These two calls come last because they use the button height and the alignment set above.
    CreateParts();
    LayoutParts();
}

// --- parts -----------------------------------------------------------------------------

void CGUITabContainer::AdoptClientArea(CGUITabClientArea* pArea)
{
    // The link goes both ways: the area needs the container pointer to report its pages, and the
    // container needs the area to pass pages on.
    m_pClientArea = pArea;
    pArea->SetContainer(this);
    pArea->SetTagName(CLIENT_AREA_NAME);
}

// Supplies whichever part is missing: it looks among the existing children first and creates a
// part only if none fits. With both present it returns at once, so it can be called ahead of any
// use of the parts.
void CGUITabContainer::CreateParts()
{
    if (m_pButtonBox != nullptr && m_pClientArea != nullptr)
        return;
    // Makes AddObject put the new parts into the container itself. Without the flag, a button box
    // arriving there with no client area known would lead back into this method.
    m_bRebuilding = true;
    if (GetChildCount() >= 2)
    {
        for (Qo_UInt32 i = 0; i < GetChildCount(); ++i)
        {
            CGUIObject* pChild = GetChild(i);
            auto* pArea = dynamic_cast<CGUITabClientArea*>(pChild);
            auto* pBox = dynamic_cast<CGUIRadioButtonGroup*>(pChild);
            // Found by name, as the parts are written; the type must fit too.
            if (pChild->GetTagName() == CLIENT_AREA_NAME && pArea != nullptr)
                AdoptClientArea(pArea);
            else if (pChild->GetTagName() == BUTTON_BOX_NAME && pBox != nullptr)
                m_pButtonBox = pBox;
        }
    }
    if (m_pButtonBox == nullptr)
    {
        m_pButtonBox = new CGUIRadioButtonGroup(this, 0.0f, 0.0f, GetWidth(), m_fButtonHeight, 0);
        m_pButtonBox->SetTagName(BUTTON_BOX_NAME);
    }
    // The full size is provisional; LayoutParts later takes the strip for the buttons off it.
    if (m_pClientArea == nullptr)
        AdoptClientArea(new CGUITabClientArea(this, 0.0f, 0.0f, GetWidth(), GetHeight(), 0));
    m_bRebuilding = false;
}

// Matches only the number of buttons to the number of pages. Which button goes does not matter,
// because UpdateButtons sets up the remaining ones again by index.
void CGUITabContainer::SynchronizeButtons()
{
    CreateParts();
    const Qo_UInt32 uiPages = m_pClientArea->GetChildCount();
    m_uiKnownTabCount = uiPages;
    // The loop relies on the deletion taking the button out of the box, as nothing else here
    // lowers the count.
    while (m_pButtonBox->GetChildCount() > uiPages)
        delete m_pButtonBox->GetChild(m_pButtonBox->GetChildCount() - 1);
    // The new buttons have no size, label or behaviour yet, so UpdateButtons has to follow before
    // they are of use.
    while (m_pButtonBox->GetChildCount() < uiPages)
        m_pButtonBox->AddRadioButton(new CGUIRadioButton(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, false, 0));
}

void CGUITabContainer::LayoutParts()
{
    // A part can be missing after RemoveObject has let it go.
    if (m_pButtonBox == nullptr || m_pClientArea == nullptr)
        return;
    const float fW = GetWidth();
    const float fH = GetHeight();
    const float fBW = m_fButtonWidth;
    const float fBH = m_fButtonHeight;
    // Rectangles are left, top, right, bottom. In a container of 300 by 200 with buttons 20 high,
    // ALIGN_BOTTOM gives the box (0, 180, 300, 200) and the area (0, 0, 300, 180). Top and bottom
    // use the button height, left and right the button width; an unknown alignment leaves both
    // parts where they are.
    switch (m_iAlignment)
    {
    case ALIGN_TOP:
        m_pButtonBox->SetRect(CGUIRect(0.0f, 0.0f, fW, fBH));
        m_pClientArea->SetRect(CGUIRect(0.0f, fBH, fW, fH));
        break;
    case ALIGN_BOTTOM:
        m_pButtonBox->SetRect(CGUIRect(0.0f, fH - fBH, fW, fH));
        m_pClientArea->SetRect(CGUIRect(0.0f, 0.0f, fW, fH - fBH));
        break;
    case ALIGN_LEFT:
        m_pButtonBox->SetRect(CGUIRect(0.0f, 0.0f, fBW, fH));
        m_pClientArea->SetRect(CGUIRect(fBW, 0.0f, fW, fH));
        break;
    case ALIGN_RIGHT:
        m_pButtonBox->SetRect(CGUIRect(fW - fBW, 0.0f, fW, fH));
        m_pClientArea->SetRect(CGUIRect(0.0f, 0.0f, fW - fBW, fH));
        break;
    default:
        break;
    }
}

// Applies all settings to the buttons again instead of tracking what changed, so a setter can
// store its value and call this. Button and page belong together by index alone.
void CGUITabContainer::UpdateButtons()
{
    if (m_pButtonBox == nullptr || m_pClientArea == nullptr)
        return;
    const Qo_UInt32 uiPages = m_pClientArea->GetChildCount();
    m_uiKnownTabCount = uiPages;
    // Returning here also keeps the page count from being zero in the divisions below.
    if (uiPages == 0)
        return;
    const float fW = GetWidth();
    const float fH = GetHeight();
    const float fPages = static_cast<float>(uiPages);
    float fBW = m_fButtonWidth;
    float fBH = m_fButtonHeight;
    const bool bRow = m_iAlignment == ALIGN_TOP || m_iAlignment == ALIGN_BOTTOM;
    const bool bColumn = m_iAlignment == ALIGN_LEFT || m_iAlignment == ALIGN_RIGHT;
    // Auto-sizing shares the container's length among the pages, rounds to a whole number and
    // applies the maximum. At a width of 500, three pages give 166.67 + 0.5, cut to 167; two pages
    // give 250, which the default maximum lowers to 200. Only the size along the strip changes.
    if (m_bAutoSizeButtons && bRow)
        fBW = std::min(static_cast<float>(static_cast<int>(fW / fPages + 0.5f)), m_fMaxButtonWidth);
    else if (m_bAutoSizeButtons && bColumn)
        fBH = std::min(static_cast<float>(static_cast<int>(fH / fPages + 0.5f)), m_fMaxButtonHeight);
    // Half of the space left over goes ahead of the first button. At a width of 500, three buttons
    // of 100 leave 200, so the offset is 100 and button 1 spans 200 to 300. If the buttons need
    // more than the container has, the offset is negative and the strip sticks out equally at both
    // ends.
    const float fRowOffset = m_bCenterButtons ? (fW - fPages * fBW) * 0.5f : 0.0f;
    const float fColumnOffset = m_bCenterButtons ? (fH - fPages * fBH) * 0.5f : 0.0f;

    for (Qo_UInt32 i = 0; i < uiPages; ++i)
    {
        const float fI = static_cast<float>(i);
        CGUIRect buttonRect;
        if (bRow)
            buttonRect = CGUIRect(fI * fBW + fRowOffset, 0.0f, (fI + 1.0f) * fBW + fRowOffset, fBH);
        else if (bColumn)
            buttonRect = CGUIRect(0.0f, fI * fBH + fColumnOffset, fBW, (fI + 1.0f) * fBH + fColumnOffset);
        else
            buttonRect = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);

        // AddTab accepts children of other types; such a child gets neither a size nor a button
        // setup here.
        auto* pPage = dynamic_cast<CGUITabItem*>(m_pClientArea->GetChild(i));
        if (pPage == nullptr)
            continue;
        // A page fills the client area and is placed in that area's own coordinates, hence the
        // origin at 0, 0.
        pPage->SetRect(CGUIRect(0.0f, 0.0f, m_pClientArea->GetWidth(), m_pClientArea->GetHeight()));

        auto* pButton = dynamic_cast<CGUIRadioButton*>(m_pButtonBox->GetChild(i));
        // Where the box has no radio button at this index, one is created with the box as its
        // parent.
        if (pButton == nullptr)
            pButton = new CGUIRadioButton(m_pButtonBox, 0.0f, 0.0f, 0.0f, 0.0f, false, 0);
        pButton->SetRect(buttonRect);
        pButton->SetCheckBoxLayout(CGUIBaseCheckBox::ICON_FILL_OBJECT);
        // The selected images go first, and each group runs focussed, highlighted, pressed,
        // standard, grayed out. That differs from the order of the tags in TAB_IMAGE_TAGS, so the
        // arguments cannot simply follow the array.
        pButton->SetImages(m_ButtonImages[SELECTED_FOCUSSED], m_ButtonImages[SELECTED_HIGHLIGHTED],
                           m_ButtonImages[SELECTED_PRESSED], m_ButtonImages[SELECTED_STANDARD],
                           m_ButtonImages[SELECTED_GRAYED_OUT], m_ButtonImages[NOT_SELECTED_FOCUSSED],
                           m_ButtonImages[NOT_SELECTED_HIGHLIGHTED], m_ButtonImages[NOT_SELECTED_PRESSED],
                           m_ButtonImages[NOT_SELECTED_STANDARD], m_ButtonImages[NOT_SELECTED_GRAYED_OUT]);
        pButton->SetNinePatchBorders(m_NinePatch);
        // OWN_CAPTION marks a page that brings its caption as text; any other value is passed on
        // as a text ID.
        if (pPage->GetCaptionTextID() == CGUITabItem::OWN_CAPTION)
            pButton->SetLabel(pPage->GetCaptionText());
        else
            pButton->SetLabel(pPage->GetCaptionTextID());
        CGUIText* pLabel = pButton->GetLabel();
        if (pLabel != nullptr)
        {
            // The text area covers the whole button, so that centring in both directions puts the
            // caption in the middle.
            pLabel->SetTextWidth(fBW);
            pLabel->SetTextHeight(fBH);
            pLabel->SetAlignment(CENTRED, CENTRED);
            pLabel->SetFont(m_iFontID);
            for (unsigned c = 0; c < TEXT_COLOR_COUNT; ++c)
                ApplyTextColor(*pLabel, static_cast<TextColor_t>(c), m_TextColors[c]);
        }
        pButton->SetIconRect(CGUIRect(0.0f, 0.0f, fBW, fBH));
        pButton->SetGrayedOut(pPage->IsGrayedOut());
        pButton->SetSelected(static_cast<int>(i) == m_iActiveTabIndex);
        // The button takes the new behaviour; the one it had is released.
        pButton->SetBehaviour(new CGUITabItemBehaviour(m_pClientArea, i));
    }

    // The sign is tested before the cast, which would turn -1 into a huge unsigned number. With an
    // index outside the pages no button is selected and the pages keep their visibility.
    if (m_iActiveTabIndex >= 0 && static_cast<Qo_UInt32>(m_iActiveTabIndex) < uiPages)
    {
        for (Qo_UInt32 i = 0; i < uiPages; ++i)
            m_pClientArea->GetChild(i)->SetInvisible(static_cast<int>(i) != m_iActiveTabIndex);
        m_pClientArea->InvalidateArea();
    }
    InvalidateArea();
}

void CGUITabContainer::UpdateTabs()
{
    SynchronizeButtons();
    UpdateButtons();
}

// --- children --------------------------------------------------------------------------

bool CGUITabContainer::AddObject(CGUIObject* pObject)
{
    // With no client area there are three cases: during a rebuild the child goes directly into the
    // container, an area coming from outside is adopted, and any other child first has the missing
    // parts made.
    if (m_pClientArea == nullptr)
    {
        if (m_bRebuilding)
            return CGUICompositeObject::AddObject(pObject);
        if (auto* pArea = dynamic_cast<CGUITabClientArea*>(pObject))
            AdoptClientArea(pArea);
        else
            CreateParts();
        if (m_pClientArea == nullptr)
            return CGUICompositeObject::AddObject(pObject);
    }
    // With any count but two, the container's own parts are not complete and the child goes into
    // the container itself. With two it is taken as a page and handed to the client area, which
    // throws for anything but a tab item.
    if (GetChildCount() != 2)
        return CGUICompositeObject::AddObject(pObject);
    bool bAdded = false;
    if (pObject != m_pClientArea)
        bAdded = m_pClientArea->AddObject(pObject);
    UpdateButtons();
    return bAdded;
}

// Reaches the client area without the type check that AddObject leads to. CreateParts goes first
// because the area pointer is null once an area has been removed.
bool CGUITabContainer::AddTab(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return false;
    CreateParts();
    m_pClientArea->AddTab(pObject);
    return true;
}

// A part that leaves is forgotten before the base class takes it out, so the pointers do not
// outlive it; CreateParts makes a new one when it is next needed.
bool CGUITabContainer::RemoveObject(CGUIObject* pObject)
{
    if (pObject != nullptr && pObject == m_pButtonBox)
    {
        m_pButtonBox = nullptr;
    }
    else if (pObject != nullptr && pObject == m_pClientArea)
    {
        // The tab behaviours point at the area that leaves.
        if (m_pButtonBox != nullptr)
            for (Qo_UInt32 i = 0; i < m_pButtonBox->GetChildCount(); ++i)
                m_pButtonBox->GetChild(i)->SetBehaviour(nullptr);
        // The area may live on elsewhere, and without this it would go on reporting its pages to
        // this container.
        m_pClientArea->SetContainer(nullptr);
        m_pClientArea = nullptr;
    }
    else if (m_pClientArea != nullptr && pObject != nullptr && pObject->GetParent() == m_pClientArea &&
             m_pButtonBox != nullptr)
    {
        CGUIObject* pButton = m_pButtonBox->GetChild(m_pClientArea->GetChildIndex(pObject));
        delete pButton;
    }
    return CGUICompositeObject::RemoveObject(pObject);
}

// --- settings --------------------------------------------------------------------------

void CGUITabContainer::SetWidth(const float& fWidth)
{
    // An unchanged width ends here, which spares laying out the parts and setting up the buttons
    // again.
    if (fWidth == GetWidth())
        return;
    CGUICompositeObject::SetWidth(fWidth);
    LayoutParts();
    UpdateButtons();
}

void CGUITabContainer::SetHeight(const float& fHeight)
{
    if (fHeight == GetHeight())
        return;
    CGUICompositeObject::SetHeight(fHeight);
    LayoutParts();
    UpdateButtons();
}

// Hides every page but the given one and keeps the index, from which UpdateButtons later takes the
// selected button. An index outside the pages changes nothing.
void CGUITabContainer::SetActiveTab(int iIndex)
{
    if (m_pClientArea == nullptr || iIndex < 0 || static_cast<Qo_UInt32>(iIndex) >= m_pClientArea->GetChildCount())
        return;
    for (Qo_UInt32 i = 0; i < m_pClientArea->GetChildCount(); ++i)
        m_pClientArea->GetChild(i)->SetInvisible(static_cast<int>(i) != iIndex);
    m_iActiveTabIndex = iIndex;
    m_pClientArea->InvalidateArea();
}

// The parts are laid out again too, because the button size decides where the client area begins
// or ends.
void CGUITabContainer::SetButtonSize(float fWidth, float fHeight)
{
    m_fButtonWidth = fWidth;
    m_fButtonHeight = fHeight;
    LayoutParts();
    UpdateButtons();
}

// The limits count only for auto-sized buttons, the width for top and bottom alignment and the
// height for left and right. The strip keeps its depth, so the parts need no new layout.
void CGUITabContainer::SetMaxButtonSize(float fWidth, float fHeight)
{
    m_fMaxButtonWidth = fWidth;
    m_fMaxButtonHeight = fHeight;
    UpdateButtons();
}

void CGUITabContainer::SetAutoSizeButtons(bool bAutoSize)
{
    m_bAutoSizeButtons = bAutoSize;
    UpdateButtons();
}

void CGUITabContainer::SetCenterButtons(bool bCenter)
{
    m_bCenterButtons = bCenter;
    UpdateButtons();
}

// The value is not checked: with one outside the four alignments the parts stay where they are and
// the buttons get empty rectangles.
void CGUITabContainer::SetAlignment(int iAlignment)
{
    m_iAlignment = iAlignment;
    LayoutParts();
    UpdateButtons();
}

// The parameter is a reference to an array of exactly BUTTON_IMAGE_COUNT entries, so an array of
// another length does not compile and the copy cannot run past the end.
void CGUITabContainer::SetButtonImages(const ImageResource_t (&images)[BUTTON_IMAGE_COUNT])
{
    std::copy(std::begin(images), std::end(images), m_ButtonImages);
    UpdateButtons();
}

void CGUITabContainer::SetTextColors(const ColorOrProperty_t (&colors)[TEXT_COLOR_COUNT])
{
    std::copy(std::begin(colors), std::end(colors), m_TextColors);
    UpdateButtons();
}

void CGUITabContainer::SetFontID(int iFontID)
{
    m_iFontID = iFontID;
    UpdateButtons();
}

// --- streaming -------------------------------------------------------------------------

void CGUITabContainer::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_TABCONTAINER, TABCONTAINER_CLASS_VERSION);
    // The tab behaviours are not streamed; the next button update makes
    // them again. A dump of what runs (the remote control's reply, the
    // annotated screenshot's export) leaves the running tabs working.
    if (m_pButtonBox != nullptr && !CGUIStreamWriter::GetInstance()->IsRunTimeExport())
        for (Qo_UInt32 i = 0; i < m_pButtonBox->GetChildCount(); ++i)
            m_pButtonBox->GetChild(i)->SetBehaviour(nullptr);
    // The children, the two parts among them, go out with the base class ahead of the container's
    // own settings, and ReadFromStream relies on that order.
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUITabContainer");
    pWriter->WriteInt(m_iAlignment, "Alignment");
    pWriter->WriteInt(m_iActiveTabIndex, "ActiveTabIndex");
    pWriter->WriteCommentTag("ButtonBox");
    pWriter->WriteFloat(m_fButtonWidth, "ButtonWidth");
    pWriter->WriteFloat(m_fButtonHeight, "ButtonHeight");
    pWriter->WriteFloat(m_fMaxButtonWidth, "MaxButtonWidth");
    pWriter->WriteFloat(m_fMaxButtonHeight, "MaxButtonHeight");
    pWriter->WriteBool(m_bAutoSizeButtons, "AutoSizeButtons");
    pWriter->WriteBool(m_bCenterButtons, "CenterButtons");
    pWriter->WriteCommentTag("/ButtonBox");
    pWriter->WriteCommentTag("Images");
    for (unsigned i = 0; i < BUTTON_IMAGE_COUNT; ++i)
        pWriter->WriteImageID(m_ButtonImages[i], TAB_IMAGE_TAGS[i]);
    m_NinePatch.WriteToStream();
    pWriter->WriteCommentTag("/Images");
    pWriter->WriteFontID(m_iFontID, "FontID");
    for (unsigned i = 0; i < TEXT_COLOR_COUNT; ++i)
        pWriter->WriteColor(m_TextColors[i], TAB_COLOR_TAGS[i]);
    pWriter->WriteCommentTag("/GUITabContainer");
    WriteClassFooter(bWriteClassID);
}

// Takes the parts by position, the box first and the area second, which is the order in which
// CreateParts makes them. A child of the wrong type is left alone, and CreateParts then supplies
// that part. Naming the box again lets a later search by name find it.
void CGUITabContainer::AdoptReadParts()
{
    if (auto* pBox = dynamic_cast<CGUIRadioButtonGroup*>(GetChild(0)))
    {
        m_pButtonBox = pBox;
        pBox->SetTagName(BUTTON_BOX_NAME);
    }
    if (auto* pArea = dynamic_cast<CGUITabClientArea*>(GetChild(1)))
        AdoptClientArea(pArea);
}

// The children are read straight into the container, whereas the settings go into locals and are
// assigned only once the last read has succeeded.
void CGUITabContainer::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(TABCONTAINER_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    int iAlignment = 0;
    int iActive = 0;
    float afSizes[4] = {};
    bool bAutoSize = false;
    bool bCenter = false;
    ImageResource_t images[BUTTON_IMAGE_COUNT] = {};
    CGUINinePatch ninePatch = m_NinePatch;
    int iFontID = DEFAULT_FONT;
    ColorOrProperty_t colors[TEXT_COLOR_COUNT];

    // Together with the null area pointer set below, this makes AddObject put the children from
    // the stream into the container itself instead of treating them as pages.
    m_bRebuilding = true;
    // The parts go with the other children; the stream brings them again.
    if (m_pClientArea != nullptr)
        m_pClientArea->SetContainer(nullptr);
    m_pButtonBox = nullptr;
    m_pClientArea = nullptr;
    try
    {
        CGUICompositeObject::ReadFromStream();
        pReader->DeleteCommentTag("GUITabContainer");
        iAlignment = pReader->ReadInt("Alignment");
        iActive = pReader->ReadInt("ActiveTabIndex");
        pReader->DeleteCommentTag("ButtonBox");
        afSizes[0] = pReader->ReadFloat("ButtonWidth");
        afSizes[1] = pReader->ReadFloat("ButtonHeight");
        afSizes[2] = pReader->ReadFloat("MaxButtonWidth");
        afSizes[3] = pReader->ReadFloat("MaxButtonHeight");
        bAutoSize = pReader->ReadBool("AutoSizeButtons");
        // A version 1 stream has no such entry; reading it anyway would put the reader out of
        // step, so the flag stays false. The font further down is handled alike and stays at -1.
        if (uiVersion >= CENTER_AND_FONT_VERSION)
            bCenter = pReader->ReadBool("CenterButtons");
        pReader->DeleteCommentTag("/ButtonBox");
        pReader->DeleteCommentTag("Images");
        for (unsigned i = 0; i < BUTTON_IMAGE_COUNT; ++i)
            images[i] = pReader->ReadImageID(TAB_IMAGE_TAGS[i]);
        ninePatch.ReadFromStream();
        pReader->DeleteCommentTag("/Images");
        if (uiVersion >= CENTER_AND_FONT_VERSION)
            iFontID = pReader->ReadFontID("FontID");
        for (unsigned i = 0; i < TEXT_COLOR_COUNT; ++i)
            colors[i] = pReader->ReadColor(TAB_COLOR_TAGS[i]);
        pReader->DeleteCommentTag("/GUITabContainer");
    }
    catch (...)
    {
        // A container always has its two parts: what was read of them is
        // taken, the rest made anew; the settings stay as they were.
        AdoptReadParts();
        // Cleared once the read children are in; CreateParts sets the flag again for the parts it
        // has to make.
        m_bRebuilding = false;
        CreateParts();
        LayoutParts();
        UpdateTabs();
        // Passed on so that the caller still learns of the failure, after the container has its
        // parts and buttons again.
        throw;
    }

    AdoptReadParts();
    m_iAlignment = iAlignment;
    m_iActiveTabIndex = iActive;
    m_fButtonWidth = afSizes[0];
    m_fButtonHeight = afSizes[1];
    m_fMaxButtonWidth = afSizes[2];
    m_fMaxButtonHeight = afSizes[3];
    m_bAutoSizeButtons = bAutoSize;
    m_bCenterButtons = bCenter;
    std::copy(std::begin(images), std::end(images), m_ButtonImages);
    m_NinePatch = ninePatch;
    m_iFontID = iFontID;
    std::copy(std::begin(colors), std::end(colors), m_TextColors);
    m_bRebuilding = false;
    // The order matters: CreateParts supplies a part the stream did not bring, SynchronizeButtons
    // matches the buttons to the pages read, LayoutParts applies the sizes and alignment just
    // assigned, and UpdateButtons builds on all of these and makes the tab behaviours, which the
    // stream does not hold.
    CreateParts();
    SynchronizeButtons();
    LayoutParts();
    UpdateButtons();
}
