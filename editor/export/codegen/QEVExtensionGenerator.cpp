/*
 * Holds what the extension generators share: the player's output folders, class IDs, template
 * texts and UTF-8 file work. TemplateBuffer turns a general resource into text, and
 * AddFileFromTemplate replaces the placeholders of a template text with the values that the
 * derived class gives in GetPlaceholderValue. InsertIntoTextBlock instead extends a file that
 * already exists. Both end in WriteTextFile, and both ways of reading, from a resource or a file,
 * pass the same strict UTF-8 check.
 */
#include "QEVExtensionGenerator.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIResourceManager.h"
#include "CommonHelpers.h"
#include "MD5Digest.h"
#include "Qo_File.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <zlib.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Converted for the search and insert functions of std::u16string; positions below therefore count
// UTF-16 units, not bytes.
std::u16string GeneratorUnitsOf(const Qo_String& text)
{
    return std::u16string(text.GetBuffer(), text.GetLength());
}

Qo_String GeneratorTextOf(const std::u16string& units)
{
    return Qo_String(units.c_str(), static_cast<unsigned>(units.size()));
}

// The UTF-8 bytes as text, a leading byte-order mark dropped. False for
// bytes that are no UTF-8 text: what the string would hold must give the
// same bytes back, so nothing of the file is lost or changed on the way.
bool GeneratorTextFromUTF8(const std::vector<char>& bytes, Qo_String& text)
{
    static const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
    size_t start = 0;
    if (bytes.size() >= 3 && std::memcmp(bytes.data(), BYTE_ORDER_MARK, 3) == 0)
        start = 3;
    const std::string utf8(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
    // The decoding and the comparison below work on zero-terminated strings and would stop at an
    // embedded zero, so such bytes are turned away first.
    if (utf8.find('\0') != std::string::npos)
        return false;
    Qo_String decoded(utf8.c_str(), 0, Qo_String::ENCODING_UTF8);
    const std::unique_ptr<char[]> pEncoded(decoded.ToUTF8Copy());
    if (pEncoded == nullptr || utf8 != pEncoded.get())
        return false;
    // Assigned only after the check, so on failure the caller's text keeps its old value.
    text = decoded;
    return true;
}

// Reads what is left of the file; false on a short read.
bool GeneratorReadBytes(Qo_File& file, std::vector<char>& bytes)
{
    bytes.assign(file.GetFileSize(), '\0');
    // An empty file counts as read, without a call of Read.
    return bytes.empty() || file.Read(bytes.data(), static_cast<unsigned>(bytes.size())) == bytes.size();
}

CGUIFileSysWrapWin* GeneratorFileSys()
{
    return CGUIFileSysWrapWin::GetInstance();
}

} // namespace

const char* const qev::QEVExtensionGenerator::PLACEHOLDER_MARKER = "<*>";

// --- the template buffer ----------------------------------------------------------------

qev::QEVExtensionGenerator::TemplateBuffer::TemplateBuffer(Qo_Int32 resourceID)
    : m_ResourceID(resourceID), m_bRead(false)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIResourceManager* pResources = pRegistry->GetResourceManager();
    // A request whose loading throws still counts, so it is freed in any case.
    try
    {
        pResources->RequestGeneralResource(resourceID);
        // Passes this buffer as the interpreter, whose Interpret receives the opened resource
        // file.
        pRegistry->GetGeneralResourceManager()->ApplyInterpreter(resourceID, this);
    }
    catch (...)
    {
        // The resource managers have logged why.
        m_bRead = false;
    }
    pResources->FreeGeneralResource(resourceID);
}

qev::QEVExtensionGenerator::TemplateBuffer::~TemplateBuffer() = default;

void qev::QEVExtensionGenerator::TemplateBuffer::Interpret(Qo_File* pFile)
{
    std::vector<char> bytes;
    m_bRead = pFile != nullptr && GeneratorReadBytes(*pFile, bytes) && GeneratorTextFromUTF8(bytes, m_Text);
    if (!m_bRead)
    {
        // A failed check could leave an earlier text in place, so it is emptied to match m_bRead.
        m_Text.Clear();
        CommonHelpers::LogError(Qo_String("QEVExtensionGenerator::TemplateBuffer: Template resource ") +
                                Qo_String(static_cast<int>(m_ResourceID)) + " is no readable UTF-8 text.\n");
    }
}

// --- the generator ----------------------------------------------------------------------

qev::QEVExtensionGenerator::QEVExtensionGenerator()
{
    const Qo_String root =
        CommonHelpers::ToForwardSlashes(Workspace::GetOpenWorkspace()->GetSettings()->GetSimulatorSourcePath());
    // Both folders stay empty, which callers can test as the sign that no simulator path is set.
    if (root.IsEmpty())
        return;
    const Qo_String separator = GeneratorFileSys()->GetPathSeparator();
    // With the root C:/player and the separator "/" this gives C:/player/Source/CustomExtension/.
    // The separator at the end lets callers append a file name directly.
    m_SourceFolder = root + separator + "Source" + separator + "CustomExtension" + separator;
    m_IncludeFolder = root + separator + "Include" + separator + "CustomExtension" + separator;
}

qev::QEVExtensionGenerator::~QEVExtensionGenerator() = default;

// The ID depends on the name alone, so generating a class again gives the same ID. It is the
// CRC-32 of the characters of the name's MD5 text, halved: 0xFFFFFFFF would become 0x7FFFFFFF.
// Nothing here checks whether another class has the same ID.
Qo_String qev::QEVExtensionGenerator::GenerateClassID(const Qo_String& className)
{
    const std::unique_ptr<char[]> pName(className.ToLatin1Copy());
    MD5Digest digest;
    const char* pDigestText = digest.DigestString(pName != nullptr ? pName.get() : "");
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(pDigestText),
                            static_cast<uInt>(std::strlen(pDigestText)));
    // Below 2^31, so that the ID stays positive as a signed 32-bit class ID.
    return CommonHelpers::ToHexString(static_cast<Qo_UInt32>(crc & 0xFFFFFFFFu) >> 1);
}

// Markers are taken in pairs, the first opening and the second closing a name. In "class
// <*>NAME<*>;" the opening marker is at 6, the name starts at 9, the closing marker is at 13 and
// the copying goes on at 16, which gives "class ", the value of NAME and ";".
bool qev::QEVExtensionGenerator::AddFileFromTemplate(const Qo_String& outputPath, const Qo_String& templateText,
                                                     const Qo_String& marker)
{
    if (outputPath.IsEmpty())
        return false;
    const std::u16string rest = GeneratorUnitsOf(templateText);
    const std::u16string mark = GeneratorUnitsOf(marker);
    std::u16string output;
    size_t at = 0;
    // Without a marker nothing can be a placeholder.
    while (!mark.empty())
    {
        const size_t open = rest.find(mark, at);
        if (open == std::u16string::npos)
            break;
        output.append(rest, at, open - at);
        const size_t nameStart = open + mark.size();
        const size_t close = rest.find(mark, nameStart);
        if (close == std::u16string::npos)
        {
            // Nothing has been written yet, so a file already at the output path stays as it was.
            CommonHelpers::LogError(Qo_String("QEVExtensionGenerator::AddFileFromTemplate: Template data is of "
                                              "invalid content - missing close tag.\n"));
            return false;
        }
        // The value is copied as it is: a marker in it starts no placeholder.
        output += GeneratorUnitsOf(GetPlaceholderValue(GeneratorTextOf(rest.substr(nameStart, close - nameStart))));
        at = close + mark.size();
    }
    // The text behind the last placeholder, or the whole template when it has none.
    output.append(rest, at, std::u16string::npos);
    return WriteTextFile(GeneratorTextOf(output), outputPath, true);
}

bool qev::QEVExtensionGenerator::ReadTextFile(const Qo_String& path, Qo_String& text)
{
    const std::unique_ptr<Qo_File> pFile = CommonHelpers::OpenFile(path);
    std::vector<char> bytes;
    if (!GeneratorReadBytes(*pFile, bytes) || pFile->GetErrorCode() != Qo_File::ERROR_NONE)
        return false;
    return GeneratorTextFromUTF8(bytes, text);
}

bool qev::QEVExtensionGenerator::WriteTextFile(const Qo_String& text, const Qo_String& path, bool bOverwrite)
{
    if (!bOverwrite && GeneratorFileSys()->Exists(path))
        return false;
    // Put in place only when complete.
    const std::unique_ptr<Qo_File> pFile(GeneratorFileSys()->OpenReplacingFile(path));
    // Without an open file there is nothing to write to.
    if (pFile == nullptr || !pFile->IsOpen())
        return false;
    const std::unique_ptr<char[]> pBytes(text.ToUTF8Copy());
    if (pBytes == nullptr)
        return false;
    const unsigned uiSize = static_cast<unsigned>(std::strlen(pBytes.get()));
    // An empty text skips the call of Write and still succeeds if the file reports no error.
    return (uiSize == 0 || pFile->Write(pBytes.get(), uiSize) == uiSize) &&
           pFile->GetErrorCode() == Qo_File::ERROR_NONE;
}

bool qev::QEVExtensionGenerator::InsertIntoTextBlock(const Qo_String& filePath, const Qo_String& blockName,
                                                     const Qo_String& text)
{
    Qo_String content;
    if (!ReadTextFile(filePath, content))
        return false;
    const std::u16string begin = GeneratorUnitsOf(Qo_String("/*<*") + blockName + "_BEGIN*/");
    const std::u16string end = GeneratorUnitsOf(Qo_String("/*<*") + blockName + "_END*/");
    const std::u16string insertion = GeneratorUnitsOf(text);
    std::u16string units = GeneratorUnitsOf(content);
    bool bInserted = false;
    size_t at = 0;
    while (true)
    {
        const size_t beginAt = units.find(begin, at);
        if (beginAt == std::u16string::npos)
            break;
        // Each begin marker needs an end marker somewhere behind it. Leaving here also drops
        // insertions already made, since they exist only in memory.
        if (units.find(end, beginAt) == std::u16string::npos)
            return false;
        // What stood between the markers stays, behind the new text.
        const size_t insertAt = beginAt + begin.size();
        units.insert(insertAt, insertion);
        // Goes on behind the inserted text, so a begin marker inside that text cannot make the
        // loop endless.
        at = insertAt + insertion.size();
        bInserted = true;
    }
    // Without a block the file is not rewritten and the result is false.
    return bInserted && WriteTextFile(GeneratorTextOf(units), filePath, true);
}
