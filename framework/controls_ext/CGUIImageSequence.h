#ifndef CGUIIMAGESEQUENCE_H
#define CGUIIMAGESEQUENCE_H

#include "ImageResource_t.h"
#include "Qo_TArray.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUIImage;
class CGUIRequestedImage;
class CGUIValue;

// The image list of the controls that show one of several images in a
// CGUIImage (the animated image, the image stack): every listed ID with its
// one request, and the index of the image in front. Which image the
// control displays stays the control's own: the list only puts the current
// image into it when the index moves.
class CGUIImageSequence
{
public:
    CGUIImageSequence();
    // Frees every listed image.
    ~CGUIImageSequence();
    CGUIImageSequence(const CGUIImageSequence&) = delete;
    CGUIImageSequence& operator=(const CGUIImageSequence&) = delete;

    // Requests every new ID before the old ones are freed, so that an ID in
    // both lists is never unloaded in between. When the list is not empty
    // and the index lies beyond it, the index is taken modulo the count and
    // that image is displayed; otherwise the display stays as it was.
    void SetImages(CGUIImage& owner, const std::vector<ImageResource_t>& ids);
    void SetImages(CGUIImage& owner, const Qo_TArray<ImageResource_t>& ids);
    // Frees every request and empties the list; the index stays.
    void Release();

    unsigned GetCount() const { return static_cast<unsigned>(m_Images.size()); }
    // 0 at or beyond the count.
    ImageResource_t Get(unsigned uiIndex) const;
    Qo_UInt32 GetCurrentIndex() const { return m_uiCurrent; }
    // Sets the index without displaying anything.
    void SetCurrentIndex(Qo_UInt32 uiIndex) { m_uiCurrent = uiIndex; }

    // A non-empty list with an index other than the current one: the index
    // becomes current and its image is displayed (without resizing) and
    // invalidated. False when nothing changed.
    bool Select(CGUIImage& owner, Qo_UInt32 uiIndex);
    // The value as an unsigned 32-bit index modulo the count, selected as
    // above; nothing for an empty list.
    bool SelectValue(CGUIImage& owner, const CGUIValue& value);
    // The current image put into the display, without resizing.
    void ShowCurrent(CGUIImage& owner) const;

    // The "Images" group: the count, then one image ID per image. Reading
    // collects the IDs without requesting them; a count beyond what the
    // stream holds ends in the reader's exception.
    static std::vector<ImageResource_t> ReadFromStream();
    void WriteToStream() const;

private:
    std::vector<std::unique_ptr<CGUIRequestedImage>> m_Images;
    Qo_UInt32 m_uiCurrent;
};

#endif // CGUIIMAGESEQUENCE_H
