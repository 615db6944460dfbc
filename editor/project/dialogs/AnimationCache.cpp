#include "AnimationCache.h"

#include "CGUIAnimation.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CommonHelpers.h"
#include "EditorStreamWriter.h"
#include "MemFile.h"

namespace
{
// One ReadLine call fills at most this many bytes, its 0 included.
constexpr unsigned ANIMATION_CACHE_LINE_BUFFER = 255;
} // namespace

namespace qev
{

AnimationCache::AnimationCache() = default;

AnimationCache::~AnimationCache() = default;

void AnimationCache::SetAttribute(const Qo_String& tag, const Qo_String& value, int type)
{
    m_Records.push_back(AttributeRecord{tag, value, type, -1});
}

void AnimationCache::Duplicate(CGUIAnimation* pAnimation)
{
    m_Records.clear();
    try
    {
        EditorStreamWriter writer(this);
        writer.WriteGUIAnimation(pAnimation);
    }
    catch (...)
    {
        CommonHelpers::LogError(Qo_String("AnimationCache::Duplicate: Error while writing object to stream.\n"));
    }
    // A growing file, as the escaped UTF-8 text has no size known before.
    MemFile file(Qo_String("animation.xml"));
    try
    {
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(&file);
        writer.WriteGUIAnimation(pAnimation);
    }
    catch (...)
    {
        CommonHelpers::LogError(
            Qo_String("AnimationCache::Duplicate: Failed while writing object into memory file.\n"));
    }
    if (!file.Rewind())
        CommonHelpers::LogError(Qo_String("AnimationCache::Duplicate: Could not reset file.\n"));
    m_Text.clear();
    // To the end of the file: an empty line inside the text does not end it.
    char buffer[ANIMATION_CACHE_LINE_BUFFER];
    for (;;)
    {
        const unsigned uiRead = file.ReadLine(buffer, sizeof(buffer));
        if (uiRead <= 1 && (file.IsAtEndOfLines() || uiRead == 0))
            break;
        m_Text.append(buffer, uiRead - 1);
    }
}

CGUIAnimation* AnimationCache::CreateObject() const
{
    if (m_Text.empty())
        return nullptr;
    MemFile file(Qo_String("animation.xml"));
    file.Write(m_Text.data(), static_cast<unsigned>(m_Text.size()));
    file.Rewind();
    try
    {
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(&file);
        CGUIAnimation* pAnimation = CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadAnimationFromStream();
        reader.ClearStreamingFile();
        return pAnimation;
    }
    catch (...)
    {
        CommonHelpers::LogError(
            Qo_String("AnimationCache::Duplicate: Failed while loading object from memory file.\n"));
        return nullptr;
    }
}

} // namespace qev
