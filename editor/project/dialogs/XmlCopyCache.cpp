/*
 * Turns whatever a callback writes through the current stream writer into one XML string, and
 * feeds that string to a reading callback on request. Storing runs the callback twice, so it must
 * be repeatable: first to collect records that give a size, then into a memory file whose lines
 * are joined into the text. Each load works on a fresh memory file and leaves the text as it is.
 */
#include "XmlCopyCache.h"

#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CommonHelpers.h"
#include "EditorStreamWriter.h"
#include "MemFile.h"

namespace
{
// One ReadLine call fills at most this many bytes, its 0 included.
constexpr unsigned COPY_CACHE_LINE_BUFFER = 255;
} // namespace

namespace qev
{

XmlCopyCache::XmlCopyCache(const char* pcOwnerName) : m_OwnerName(pcOwnerName)
{
}

XmlCopyCache::~XmlCopyCache() = default;

void XmlCopyCache::SetAttribute(const Qo_String& tag, const Qo_String& value, int type)
{
    m_Records.push_back(AttributeRecord{tag, value, type, -1});
}

unsigned XmlCopyCache::EstimateTextSize(const AttributeVector& records)
{
    unsigned uiSize = 0;
    // A tag of 4 characters with a value of 2 counts 2 * 4 + 2 + 6 = 16.
    for (const AttributeRecord& record : records)
        uiSize += 2 * record.tag.GetLength() + record.value.GetLength() + 6;
    return uiSize;
}

void XmlCopyCache::LogFailure(const char* pcWhat) const
{
    CommonHelpers::LogError(Qo_String(m_OwnerName.c_str()) + "::Duplicate: " + pcWhat);
}

void XmlCopyCache::Store(const std::function<void()>& write)
{
    m_Records.clear();
    try
    {
        EditorStreamWriter writer(this);
        write();
    }
    catch (...)
    {
        // The store goes on after this: the second pass still makes the text, and a short record
        // list just gives a smaller reservation.
        LogFailure("Error while writing object to stream.\n");
    }
    // The records' size is the first reservation only: the escaped UTF-8
    // text may be longer, and the file grows.
    MemFile file(Qo_String("copy.xml"));
    file.Reserve(EstimateTextSize(m_Records));
    try
    {
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(&file);
        write();
    }
    catch (...)
    {
        LogFailure("Failed while writing object into memory file.\n");
    }
    if (!file.Rewind())
        LogFailure("Could not reset file.\n");
    m_Text.clear();
    // To the end of the file: an empty line inside the text does not end it.
    char buffer[COPY_CACHE_LINE_BUFFER];
    for (;;)
    {
        const unsigned uiRead = file.ReadLine(buffer, sizeof(buffer));
        // A result of 1 is an empty line and ends the loop only at the end of the file; 0 always
        // ends it, so uiRead - 1 below cannot wrap around.
        if (uiRead <= 1 && (file.IsAtEndOfLines() || uiRead == 0))
            break;
        m_Text.append(buffer, uiRead - 1);
    }
}

bool XmlCopyCache::Load(const std::function<void()>& read) const
{
    if (m_Text.empty())
        return false;
    MemFile file(Qo_String("copy.xml"));
    file.Write(m_Text.data(), static_cast<unsigned>(m_Text.size()));
    file.Rewind();
    try
    {
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(&file);
        try
        {
            read();
        }
        catch (...)
        {
            // The reader lets go of the file on this path too, before the outer catch turns the
            // exception into false.
            reader.ClearStreamingFile();
            throw;
        }
        reader.ClearStreamingFile();
        return true;
    }
    catch (...)
    {
        LogFailure("Failed while loading object from memory file.\n");
        return false;
    }
}

} // namespace qev
