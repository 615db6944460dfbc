/*
 * Keeps an ordered list of image requests and the index of the current one, and hands the current
 * image to an owning control. Loading takes two steps: ReadFromStream only collects IDs, and
 * SetImages then requests them. Later index changes go through Select, which updates the owner by
 * way of ShowCurrent. The index outlives an emptied list, so it can lie outside the list until
 * SetImages fills it again.
 */
#include "CGUIImageSequence.h"

#include "CGUIImage.h"
#include "CGUIRequestedImage.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"

CGUIImageSequence::CGUIImageSequence() : m_uiCurrent(0) {}

CGUIImageSequence::~CGUIImageSequence() = default;

void CGUIImageSequence::SetImages(CGUIImage& owner, const std::vector<ImageResource_t>& ids)
{
    // The new list is built aside, so an exception while requesting leaves the old list and index
    // untouched.
    std::vector<std::unique_ptr<CGUIRequestedImage>> images;
    images.reserve(ids.size());
    for (const ImageResource_t id : ids)
    {
        images.push_back(std::make_unique<CGUIRequestedImage>());
        images.back()->Set(id);
    }
    // The old requests go only now, with the old list.
    m_Images.swap(images);
    images.clear();
    if (!m_Images.empty() && m_uiCurrent >= GetCount())
    {
        // Index 7 with a new list of 3 images becomes 1.
        m_uiCurrent %= GetCount();
        ShowCurrent(owner);
        owner.InvalidateArea();
    }
}

void CGUIImageSequence::SetImages(CGUIImage& owner, const Qo_TArray<ImageResource_t>& ids)
{
    std::vector<ImageResource_t> copy;
    copy.reserve(ids.GetSize());
    for (unsigned i = 0; i < ids.GetSize(); ++i)
        copy.push_back(ids[i]);
    SetImages(owner, copy);
}

void CGUIImageSequence::Release()
{
    m_Images.clear();
}

ImageResource_t CGUIImageSequence::Get(unsigned uiIndex) const
{
    // ShowCurrent relies on the 0 for an index outside the list, for example after Release.
    return uiIndex < m_Images.size() ? m_Images[uiIndex]->Get() : 0;
}

bool CGUIImageSequence::Select(CGUIImage& owner, Qo_UInt32 uiIndex)
{
    if (m_Images.empty() || uiIndex == m_uiCurrent)
        return false;
    m_uiCurrent = uiIndex;
    ShowCurrent(owner);
    owner.InvalidateArea();
    return true;
}

bool CGUIImageSequence::SelectValue(CGUIImage& owner, const CGUIValue& value)
{
    // An empty list has no index to take the value modulo.
    if (m_Images.empty())
        return false;
    // The cast comes before the modulo so that a negative value still gives a valid index: with 4
    // images, -1 becomes 4294967295 and selects 3.
    return Select(owner, static_cast<Qo_UInt32>(value.ToInt()) % GetCount());
}

void CGUIImageSequence::ShowCurrent(CGUIImage& owner) const
{
    owner.SetImage(Get(m_uiCurrent), false);
}

std::vector<ImageResource_t> CGUIImageSequence::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("Images");
    const int32_t iCount = pReader->ReadInt("NumberOfImages");
    // Grows only with the IDs really read, so a count beyond the data ends
    // in the reader's exception and never in a huge allocation.
    std::vector<ImageResource_t> ids;
    // A negative count runs no pass and gives an empty list.
    for (int32_t i = 0; i < iCount; ++i)
        ids.push_back(pReader->ReadImageID("ImageID"));
    pReader->DeleteCommentTag("/Images");
    return ids;
}

void CGUIImageSequence::WriteToStream() const
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("Images");
    pWriter->WriteInt(static_cast<int32_t>(m_Images.size()), "NumberOfImages");
    for (const auto& pImage : m_Images)
        pWriter->WriteImageID(pImage->Get(), "ImageID");
    pWriter->WriteCommentTag("/Images");
}
