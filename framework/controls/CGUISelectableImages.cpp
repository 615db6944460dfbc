/*
 * Keeps the images of a control that is either selected or not, picks the one to paint and carries
 * the set through streams. One array indexed by slot holds them; SETTER_ORDER translates from the
 * argument order and the old stream order, so the remaining code works on slots alone. Setting and
 * reading both end in SetAll, which replaces the whole array. Draw turns the owner's state into a
 * slot and paints that image with the shared borders. The tags come from the caller, so the code
 * knows no control class by name.
 */
#include "CGUISelectableImages.h"

#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUIRect.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"

namespace
{
// The slots in the order of the setters and of the old stream form.
constexpr CGUISelectableImages::Slot_t SETTER_ORDER[CGUISelectableImages::SLOT_COUNT] = {
    CGUISelectableImages::SELECTED_FOCUSSED,        CGUISelectableImages::SELECTED_HIGHLIGHTED,
    CGUISelectableImages::SELECTED_PRESSED,         CGUISelectableImages::SELECTED_NORMAL,
    CGUISelectableImages::SELECTED_GRAYED_OUT,      CGUISelectableImages::NOT_SELECTED_FOCUSSED,
    CGUISelectableImages::NOT_SELECTED_HIGHLIGHTED, CGUISelectableImages::NOT_SELECTED_PRESSED,
    CGUISelectableImages::NOT_SELECTED_NORMAL,      CGUISelectableImages::NOT_SELECTED_GRAYED_OUT,
};
// The first version with the group tag, and the first with the borders.
constexpr uint32_t SELECTABLE_GROUPED_VERSION = 2;
// Version 2 blocks have the group tag but no borders, so the two limits are tested separately.
constexpr uint32_t BORDERS_VERSION = 3;
} // namespace

void CGUISelectableImages::SetInSetterOrder(ImageResource_t selectedFocussed, ImageResource_t selectedHighlighted,
                                            ImageResource_t selectedPressed, ImageResource_t selectedNormal,
                                            ImageResource_t selectedGrayedOut, ImageResource_t notSelectedFocussed,
                                            ImageResource_t notSelectedHighlighted, ImageResource_t notSelectedPressed,
                                            ImageResource_t notSelectedNormal, ImageResource_t notSelectedGrayedOut)
{
    const ImageResource_t given[SLOT_COUNT] = {
        selectedFocussed,    selectedHighlighted,    selectedPressed,    selectedNormal,    selectedGrayedOut,
        notSelectedFocussed, notSelectedHighlighted, notSelectedPressed, notSelectedNormal, notSelectedGrayedOut};
    ImageResource_t ids[SLOT_COUNT] = {};
    // Turns the argument position into a slot: argument 0, selected and focussed, lands in slot 4,
    // and argument 8, unselected and normal, in slot 5.
    for (unsigned i = 0; i < SLOT_COUNT; ++i)
        ids[SETTER_ORDER[i]] = given[i];
    SetAll(ids);
}

void CGUISelectableImages::SetAll(const ImageResource_t (&ids)[SLOT_COUNT])
{
    for (CGUIRequestedImage& image : m_Images)
        image.Release();
    for (unsigned i = 0; i < SLOT_COUNT; ++i)
        m_Images[i].Set(ids[i]);
}

void CGUISelectableImages::Draw(const CGUIObject& owner, bool bSelected, const CGUIRect& area) const
{
    // Both halves of Slot_t list the states in the same order, so one offset serves either:
    // pressed is 2, giving slot 2 when selected and 5 + 2 = 7 when not. Reordering one half alone
    // would break this.
    const unsigned uiFirst = bSelected ? SELECTED_NORMAL : NOT_SELECTED_NORMAL;
    unsigned uiSlot = uiFirst;
    if (owner.IsPressed())
        uiSlot = uiFirst + (SELECTED_PRESSED - SELECTED_NORMAL);
    else if (owner.IsHighlighted())
        uiSlot = uiFirst + (SELECTED_HIGHLIGHTED - SELECTED_NORMAL);
    else if (owner.IsFocussed())
        uiSlot = uiFirst + (SELECTED_FOCUSSED - SELECTED_NORMAL);
    else if (owner.IsGrayedOut())
        uiSlot = uiFirst + (SELECTED_GRAYED_OUT - SELECTED_NORMAL);
    // A state without an image does not fall back to the normal one.
    const ImageResource_t id = m_Images[uiSlot].Get();
    if (id != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(id, area, m_NinePatch, 255);
}

void CGUISelectableImages::WriteToStream(const StreamTags_t& tags) const
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(tags.pGroupTag);
    for (unsigned i = 0; i < SLOT_COUNT; ++i)
        pWriter->WriteImageID(m_Images[i].Get(), tags.ppTags[i]);
    m_NinePatch.WriteToStream();
    pWriter->WriteCommentTag(tags.pEndTag);
}

void CGUISelectableImages::ReadFromStream(uint32_t uiVersion, const StreamTags_t& tags,
                                          const std::function<void()>& readBase)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    for (CGUIRequestedImage& image : m_Images)
        image.Release();
    ImageResource_t ids[SLOT_COUNT] = {};
    // Starts as a copy of the current borders, so a block older than version 3 leaves them
    // unchanged.
    CGUINinePatch ninePatch = m_NinePatch;
    if (uiVersion >= SELECTABLE_GROUPED_VERSION)
    {
        readBase();
        pReader->DeleteCommentTag(tags.pGroupTag);
        for (unsigned i = 0; i < SLOT_COUNT; ++i)
            ids[i] = pReader->ReadImageID(tags.ppTags[i]);
        if (uiVersion >= BORDERS_VERSION)
            ninePatch.ReadFromStream();
        pReader->DeleteCommentTag(tags.pEndTag);
    }
    else
    {
        // The tags run in the old order here, so the first ID read goes to slot 4, not slot 0.
        for (unsigned i = 0; i < SLOT_COUNT; ++i)
            ids[SETTER_ORDER[i]] = pReader->ReadImageID(tags.ppOldTags[i]);
        readBase();
    }
    m_NinePatch = ninePatch;
    SetAll(ids);
}
