/*
 * Runs a section that shrinks to its headline and grows back, and streams its settings. Init finds
 * or makes the two parts, both on construction and after reading, and hangs a behaviour on the
 * button that sends clicks to ToggleExpansion. That either sets the new height at once or stores a
 * start and a target value and registers with the timer, whose calls to DoAnimate then move the
 * height step by step. The container keeps its own height while the section is collapsed, which is
 * how the section knows what to grow back to. m_bExpanded holds the last settled state and changes
 * only after the height has.
 */
#include "CGUIExpandingComposite.h"

#include "CGUICheckBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIExpandingCompositeBehaviour.h"
#include "CGUILayoutUtils.h"
#include "CGUILayouter.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr unsigned EXPANDING_COMPOSITE_CLASS_VERSION = 2;
// Version 1 holds the headline alone; version 2 adds the font, the images and the animation
// settings.
constexpr unsigned EXPANDING_COMPOSITE_OLDEST_VERSION = 1;
constexpr Qo_UInt32 DEFAULT_DURATION = 500;
// Each timer step adds this much, times the step's factor, to the elapsed time. The default
// duration of 500 thus takes 20 steps at factor 1.
constexpr unsigned ANIMATION_INTERVAL = 25;
// The headline button is never lower, whatever the headline measures.
constexpr float MINIMUM_BUTTON_HEIGHT = 16.0f;

} // namespace

CGUIExpandingComposite::CGUIExpandingComposite(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                               const float& fWidth, const float& fHeight,
                                               const Qo_String& headline, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    SetDefaults(headline);
    Init();
}

CGUIExpandingComposite::CGUIExpandingComposite() : CGUICompositeObject()
{
    // Init makes both parts here already, so the object is complete even if no stream is read into
    // it; ReadFromStream lets go of them and binds the streamed ones.
    SetDefaults(Qo_String("Headline"));
    Init();
}

CGUIExpandingComposite::~CGUIExpandingComposite() = default;

// Must run before Init, which reads the headline, font, images and expanded flag and makes a
// behaviour only if the pointer is null.
void CGUIExpandingComposite::SetDefaults(const Qo_String& headline)
{
    m_Headline = headline;
    m_FontID = 0;
    m_CollapsedImage = 0;
    m_ExpandedImage = 0;
    m_bAnimated = false;
    m_uiCollapseDuration = DEFAULT_DURATION;
    m_uiExpandDuration = DEFAULT_DURATION;
    m_bExpanded = true;
    m_pButton = nullptr;
    m_pContainer = nullptr;
    m_pBehaviour = nullptr;
    m_fElapsed = 0.0f;
    m_fDuration = 0.0f;
    m_fStartValue = 0.0f;
    m_fTargetValue = 0.0f;
    m_fHeadlineHeight = 0.0f;
}

// --- parts -------------------------------------------------------------------------------

float CGUIExpandingComposite::ButtonHeight() const
{
    return m_pButton != nullptr ? m_pButton->GetHeight() : 0.0f;
}

float CGUIExpandingComposite::HeadlineButtonHeight() const
{
    // A headline measuring 12 gives a button of 16, one measuring 24 gives 24.
    return std::max(m_fHeadlineHeight, MINIMUM_BUTTON_HEIGHT);
}

void CGUIExpandingComposite::Init()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIExpandingComposite");
    SetClassTagName(ClassTagName);
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    // The font has to be set before measuring. Only the height is kept, and it must be known
    // before the button is made or laid out below.
    pGfx->SetFont(m_FontID);
    float fWidth = 0.0f;
    pGfx->GetTextSize(m_Headline, fWidth, m_fHeadlineHeight);

    // Exactly two children are taken to be the parts, as after reading a stream. A child of the
    // wrong type leaves its pointer null, and the methods that need that part then skip their
    // work.
    if (GetChildCount() == 2)
    {
        m_pButton = dynamic_cast<CGUICheckBox*>(GetChild(0));
        m_pContainer = dynamic_cast<CGUIRepositionCompositeObject*>(GetChild(1));
    }
    else
    {
        // Made without a parent and put in front: the parts are the first
        // two children, whatever a stream brought besides.
        const float fButtonHeight = HeadlineButtonHeight();
        auto pButton = std::make_unique<CGUICheckBox>(nullptr, 0.0f, 0.0f, GetWidth(), fButtonHeight, true, 0);
        pButton->SetTagName(Qo_String("ExpandButton"));
        // The composite owns the part only once the insertion has succeeded. If it fails, the
        // unique pointer deletes the part and the member stays null.
        if (InsertObjectAt(0, pButton.get()))
            m_pButton = pButton.release();
        // The container takes what the button leaves: in a section 200 high with a headline
        // measuring 12, the button gets 16 and the container 184.
        auto pContainer = std::make_unique<CGUIRepositionCompositeObject>(
            nullptr, 0.0f, fButtonHeight, GetWidth(), GetHeight() - fButtonHeight,
            CGUILayoutUtils::REPOSITION_ALIGN_TOP, 0.0f, 0);
        pContainer->SetTagName(Qo_String("Container"));
        if (InsertObjectAt(1, pContainer.get()))
            m_pContainer = pContainer.release();
    }

    if (m_pButton != nullptr)
    {
        m_pButton->SetLabel(m_Headline);
        if (m_pButton->GetLabel() != nullptr)
            m_pButton->GetLabel()->SetFont(m_FontID);
        // Passes the stored images on again, as a button that was just made or read has to be
        // given them.
        SetImages(m_CollapsedImage, m_ExpandedImage);
        if (m_pBehaviour == nullptr)
            m_pBehaviour = new CGUIExpandingCompositeBehaviour();
        m_pButton->SetBehaviour(m_pBehaviour);
        // The selection mirrors m_bExpanded, and the button picks its image by it.
        m_pButton->SetSelected(m_bExpanded);
    }
    UpdateLayout();
}

void CGUIExpandingComposite::DropBehaviour()
{
    // The button owns the behaviour: detaching deletes it. Compared only, as
    // the button may have let it go already.
    if (m_pButton != nullptr && m_pBehaviour != nullptr &&
        static_cast<CGUIBehaviourDecorator*>(m_pBehaviour) == m_pButton->GetBehaviour())
        m_pButton->SetBehaviour(nullptr);
    // Cleared whether or not the button still held it, so that the next Init makes a new one.
    m_pBehaviour = nullptr;
}

void CGUIExpandingComposite::UpdateLayout()
{
    if (m_pButton == nullptr || m_pContainer == nullptr)
        return;
    m_pButton->SetXPos(0.0f);
    m_pButton->SetYPos(0.0f);
    m_pButton->SetWidth(GetWidth());
    m_pButton->SetHeight(HeadlineButtonHeight());
    m_pContainer->SetXPos(0.0f);
    // Read back from the button after its height was set, so this has to come last. The
    // container's height is left alone, because ToggleExpansion needs it to expand again.
    m_pContainer->SetYPos(m_pButton->GetHeight());
}

void CGUIExpandingComposite::UpdateHeight()
{
    if (m_pContainer == nullptr)
        return;
    // The container must be arranged first, since its height is read in the next step. With a
    // button of 16 and a container of 84 the section becomes 100 high, or 16 while collapsed.
    m_pContainer->RepositionChildren();
    SetHeight(m_bExpanded ? ButtonHeight() + m_pContainer->GetHeight() : ButtonHeight());
}

bool CGUIExpandingComposite::AddObject(CGUIObject* pObject)
{
    // While Init or ReadFromStream is at work the pointers are still null, so children land in the
    // composite itself. They also do so when the composite holds more than the two parts.
    if (m_pButton != nullptr && m_pContainer != nullptr && GetChildCount() == 2)
        return m_pContainer->AddObject(pObject);
    return CGUICompositeObject::AddObject(pObject);
}

void CGUIExpandingComposite::SetWidth(const float& fWidth)
{
    if (fWidth == GetWidth())
        return;
    CGUICompositeObject::SetWidth(fWidth);
    UpdateLayout();
}

void CGUIExpandingComposite::SetHeight(const float& fHeight)
{
    // An unchanged height costs no new layout. UpdateLayout sizes only the button and never the
    // section, so it does not lead back here.
    if (fHeight == GetHeight())
        return;
    CGUICompositeObject::SetHeight(fHeight);
    UpdateLayout();
}

// --- settings ----------------------------------------------------------------------------

void CGUIExpandingComposite::SetAnimationDurations(const Qo_UInt32& uiCollapse, const Qo_UInt32& uiExpand)
{
    // A running animation is not affected: ToggleExpansion copied its duration into m_fDuration
    // when it started.
    m_uiCollapseDuration = uiCollapse;
    m_uiExpandDuration = uiExpand;
}

void CGUIExpandingComposite::SetFont(const FontResource_t& fontID)
{
    m_FontID = fontID;
    if (m_pButton != nullptr && m_pButton->GetLabel() != nullptr)
    {
        CGUIText* pLabel = m_pButton->GetLabel();
        pLabel->SetFont(fontID);
        float fWidth = 0.0f;
        // The new headline height reaches the button through UpdateLayout below. Without a label
        // the old height stays, and without a button only the font ID is stored for the next Init.
        pLabel->GetSingleLineSize(fWidth, m_fHeadlineHeight);
    }
    if (m_pButton != nullptr)
        m_pButton->InvalidateArea();
    UpdateLayout();
}

void CGUIExpandingComposite::SetImages(const ImageResource_t& collapsed, const ImageResource_t& expanded)
{
    m_CollapsedImage = collapsed;
    m_ExpandedImage = expanded;
    if (m_pButton == nullptr)
        return;
    // The first five images are for the selected button and the last five for the unselected one.
    // Each half repeats one image, so the picture tells only whether the section is expanded.
    m_pButton->SetImages(expanded, expanded, expanded, expanded, expanded, collapsed, collapsed, collapsed, collapsed,
                         collapsed);
    m_pButton->InvalidateArea();
}

// --- collapsing and expanding --------------------------------------------------------------

void CGUIExpandingComposite::RelayoutParent()
{
    CGUICompositeObject* pParent = GetParent();
    if (pParent == nullptr)
        return;
    // Only the height has changed, so only that direction is laid out again. A parent without a
    // layouter just has its children redrawn.
    if (pParent->GetLayouter() != nullptr)
        pParent->GetLayouter()->DoLayout(LAYOUT_HEIGHT);
    pParent->InvalidateChildren();
}

void CGUIExpandingComposite::ToggleExpansion()
{
    const float fContainerHeight = m_pContainer != nullptr ? m_pContainer->GetHeight() : 0.0f;
    if (!m_bAnimated)
    {
        // The flag still holds the old state here. With a button of 16 and a container of 100, an
        // expanded section goes to 16 and a collapsed one to 116.
        if (m_pContainer != nullptr)
            SetHeight(m_bExpanded ? ButtonHeight() : ButtonHeight() + fContainerHeight);
        RelayoutParent();
        m_bExpanded = !m_bExpanded;
        if (m_pButton != nullptr)
            m_pButton->SetSelected(m_bExpanded);
        return;
    }
    // The flag changes when the animation has arrived.
    if (m_bExpanded)
    {
        m_fDuration = static_cast<float>(m_uiCollapseDuration);
        // The animated value is the part of the container's height that shows below the button, so
        // collapsing runs from the full height to 0 and expanding the other way.
        m_fStartValue = fContainerHeight;
        m_fTargetValue = 0.0f;
    }
    else
    {
        m_fDuration = static_cast<float>(m_uiExpandDuration);
        m_fStartValue = 0.0f;
        m_fTargetValue = fContainerHeight;
    }
    m_fElapsed = 0.0f;
    Registry()->GetTimer()->AddCallback(ANIMATION_INTERVAL, this);
}

void CGUIExpandingComposite::DoAnimate(const float& factor)
{
    // A step with factor 2 counts as 50 instead of 25, so the animation's length follows the time
    // and not the number of steps.
    m_fElapsed += static_cast<float>(ANIMATION_INTERVAL) * factor;
    // The easing never leaves the start value over no time; such an
    // animation arrives at once.
    const float fValue = m_fDuration > 0.0f
                             ? m_Easing.Ease(CGUIEasing::EASE_LINEAR, m_fElapsed, m_fStartValue,
                                             m_fTargetValue - m_fStartValue, m_fDuration)
                             : m_fTargetValue;
    // When collapsing a container of 200 over 500, the value is 100 after an elapsed 250, and the
    // section is then 100 plus the button high.
    SetHeight(fValue + ButtonHeight());
    InvalidateArea();
    RelayoutParent();
    if (fValue != m_fTargetValue)
        return;
    Registry()->GetTimer()->RemoveCallback(this);
    // The value reached tells the direction: 0 after a collapse, the container's height after an
    // expansion.
    m_bExpanded = fValue != 0.0f;
    if (m_pButton != nullptr)
        m_pButton->SetSelected(m_bExpanded);
}

// --- streaming ---------------------------------------------------------------------------

void CGUIExpandingComposite::WriteToStream(const bool& bWriteClassID)
{
    DropBehaviour();
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_EXPANDINGCOMPOSITE, EXPANDING_COMPOSITE_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIExpandingComposite");
    // ReadFromStream takes the fields in this order and under these names, so a change here needs
    // the same change there and a new version. The expanded flag is not written.
    pWriter->WriteString(m_Headline, "Headline");
    pWriter->WriteFontID(m_FontID, "FontID");
    pWriter->WriteImageID(m_CollapsedImage, "ImageCollapsed");
    pWriter->WriteImageID(m_ExpandedImage, "ImageExpanded");
    pWriter->WriteCommentTag("Animation");
    pWriter->WriteBool(m_bAnimated, "Animated");
    pWriter->WriteUInt(m_uiCollapseDuration, "DurationCollapse");
    pWriter->WriteUInt(m_uiExpandDuration, "DurationExpand");
    pWriter->WriteCommentTag("/Animation");
    pWriter->WriteCommentTag("/GUIExpandingComposite");
    WriteClassFooter(bWriteClassID);
}

void CGUIExpandingComposite::ReadFromStream()
{
    const uint32_t uiVersion =
        ReadAndCheckClassVersion(EXPANDING_COMPOSITE_CLASS_VERSION, EXPANDING_COMPOSITE_OLDEST_VERSION);
    // The children go while the composite block is read, and with them what
    // the references point to: until Init binds the new ones, children that
    // are added belong to the composite itself.
    DropBehaviour();
    m_pButton = nullptr;
    m_pContainer = nullptr;
    CGUICompositeObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIExpandingComposite");
    const Qo_String headline = pReader->ReadString("Headline");
    // Start with the current settings, so a version 1 stream, which lacks these fields, leaves
    // them as they are.
    FontResource_t fontID = m_FontID;
    ImageResource_t collapsed = m_CollapsedImage;
    ImageResource_t expanded = m_ExpandedImage;
    bool bAnimated = m_bAnimated;
    Qo_UInt32 uiCollapse = m_uiCollapseDuration;
    Qo_UInt32 uiExpand = m_uiExpandDuration;
    if (uiVersion >= 2)
    {
        fontID = pReader->ReadFontID("FontID");
        collapsed = pReader->ReadImageID("ImageCollapsed");
        expanded = pReader->ReadImageID("ImageExpanded");
        pReader->DeleteCommentTag("Animation");
        bAnimated = pReader->ReadBool("Animated");
        uiCollapse = pReader->ReadUInt("DurationCollapse");
        uiExpand = pReader->ReadUInt("DurationExpand");
        pReader->DeleteCommentTag("/Animation");
    }
    pReader->DeleteCommentTag("/GUIExpandingComposite");
    m_Headline = headline;
    m_FontID = fontID;
    m_CollapsedImage = collapsed;
    m_ExpandedImage = expanded;
    m_bAnimated = bAnimated;
    m_uiCollapseDuration = uiCollapse;
    m_uiExpandDuration = uiExpand;
    // Needs the new headline, font and images in place: it measures the headline, binds the
    // streamed children and gives the button a fresh behaviour.
    Init();
    UpdateLayout();
}
