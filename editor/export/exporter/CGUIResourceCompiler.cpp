/*
 * Gathers files below a base path into a map sorted by relative name, packs them into segments in
 * memory and writes these out as C arrays or as binary files. Both modes begin with BuildSegments,
 * then open one destination per segment, write the bytes, and end by committing the destinations
 * and freeing the segments. The steps share m_Segments and m_PageCounter, so starting a mode drops
 * one that is still unfinished. The writing steps run inside GivingUpOnFailure, so an exception
 * leaves no half-written segments behind in the object.
 */
#include "CGUIResourceCompiler.h"

#include "CommonHelpers.h"
#include "GUIResourceCompilerFile.h"
#include "Qo_FileSystem.h"
#include "Qo_MemoryFile.h"
#include "Qo_ReplacingFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace
{

constexpr unsigned RESOURCE_COMPILER_VERSION = 2;
constexpr unsigned RESOURCE_COMPILER_HEADER_WORDS = 8;
// Eight words of 4 bytes: 32 bytes before the first file name.
constexpr Qo_UInt64 RESOURCE_COMPILER_HEADER_SIZE = RESOURCE_COMPILER_HEADER_WORDS * 4;
constexpr unsigned RESOURCE_COMPILER_BYTES_PER_LINE = 16;
constexpr unsigned RESOURCE_COMPILER_LINES_PER_PAGE = 512;

std::string ResourceCompilerUtf8(const Qo_String& text)
{
    // The call with null only measures the text; the count leaves out the terminator.
    std::string bytes(text.ToUTF8(nullptr), '\0');
    if (!bytes.empty())
    {
        // ToUTF8 also writes the terminator.
        std::vector<char> buffer(bytes.size() + 1);
        text.ToUTF8(buffer.data());
        bytes.assign(buffer.data(), bytes.size());
    }
    return bytes;
}

bool ResourceCompilerIsSeparator(char16_t unit)
{
    return unit == u'/' || unit == u'\\';
}

bool ResourceCompilerEndsWithSeparator(const Qo_String& text)
{
    // The empty test comes first, as there is no last character to look at in an empty text.
    return !text.IsEmpty() && ResourceCompilerIsSeparator(text.GetBuffer()[text.GetLength() - 1]);
}

std::string ResourceCompilerFormat(const char* format, unsigned value)
{
    // Large enough for the longest text formatted here: "GUIResourceData_" with a ten-digit number
    // takes 26 characters and the terminator. Check this size when adding a longer format, because
    // snprintf cuts off what does not fit.
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

} // namespace

// Defined here rather than in the header, where Qo_ReplacingFile is only declared: the unique_ptr
// member needs the complete type to delete the file.
CGUIResourceCompiler::Segment_t::Segment_t() = default;
CGUIResourceCompiler::Segment_t::~Segment_t() = default;
CGUIResourceCompiler::Segment_t::Segment_t(Segment_t&&) noexcept = default;
CGUIResourceCompiler::Segment_t& CGUIResourceCompiler::Segment_t::operator=(Segment_t&&) noexcept = default;

CGUIResourceCompiler::CGUIResourceCompiler() : m_Alignment(1), m_MaxSegmentSize(0), m_PageCounter(0)
{
}

CGUIResourceCompiler::~CGUIResourceCompiler() = default;

void CGUIResourceCompiler::ClearResources()
{
    // The segments point at entries of m_Files, so they go before the entries do.
    FreeSegments();
    m_Files.clear();
}

void CGUIResourceCompiler::SetBasePath(const Qo_String& path)
{
    m_BasePath = CommonHelpers::ToForwardSlashes(path);
    if (!ResourceCompilerEndsWithSeparator(m_BasePath))
        m_BasePath += "/";
}

void CGUIResourceCompiler::SetAlignment(int code)
{
    switch (code)
    {
    case 1:
        m_Alignment = 2;
        break;
    case 2:
        m_Alignment = 4;
        break;
    case 3:
        m_Alignment = 8;
        break;
    default:
        // The alignment must not become 0, since Padded divides by it.
        m_Alignment = 1;
        break;
    }
}

// --- input files ---------------------------------------------------------------

bool CGUIResourceCompiler::CollectFolder(const Qo_String& folder, std::vector<Qo_String>& paths)
{
    std::vector<Qo_FindData_t> entries;
    if (!Qo_FindEntries(ResourceCompilerUtf8(folder + "*").c_str(), entries))
        return false;
    // One unreadable subfolder makes the result false but does not end the walk. The recursive
    // call stands to the left of && so that an earlier failure cannot skip it.
    bool bListed = true;
    for (const Qo_FindData_t& entry : entries)
    {
        // These two name the folder itself and its parent; following them would make the recursion
        // endless.
        if (entry.name == "." || entry.name == "..")
            continue;
        const Qo_String path = folder + Qo_String(entry.name.c_str(), 0, Qo_String::ENCODING_UTF8);
        if ((entry.attributes & QO_FILE_ATTRIBUTE_DIRECTORY) != 0)
        {
            // A link to a folder may lead back up the tree: the walk would
            // never end.
            if (!entry.symbolicLink)
                bListed = CollectFolder(path + "/", paths) && bListed;
        }
        // Devices and pipes hold no file to pack; opening a pipe would wait
        // for a writer.
        else if ((entry.attributes & QO_FILE_ATTRIBUTE_SYSTEM) == 0)
        {
            paths.push_back(path);
        }
    }
    return bListed;
}

bool CGUIResourceCompiler::AddResource(const Qo_String& name)
{
    const Qo_String fullPath = m_BasePath + CommonHelpers::ToForwardSlashes(name);
    std::vector<Qo_String> paths;
    bool bAllFound = true;
    if (ResourceCompilerEndsWithSeparator(fullPath))
        bAllFound = CollectFolder(fullPath, paths);
    else
        paths.push_back(fullPath);

    for (const Qo_String& path : paths)
    {
        // Opened only to see that it can be read and to take its size. FillBuffer opens it again
        // for the contents, so the file must stay in place until the segments are built.
        GUIResourceCompilerFile file(path, Qo_File::MODE_READ);
        if (!file.IsOpen())
        {
            bAllFound = false;
            continue;
        }
        // With the base path "C:/ui/", the file "C:/ui/img/a.raw" is packed as "img/a.raw".
        const Qo_String relativeName = path.GetSubString(m_BasePath.GetLength(), 0);
        // The offset and the assigned flag are placeholders until BuildSegments sets them.
        const InputFile_t entry{static_cast<Qo_UInt32>(relativeName.ToUTF8(nullptr)), file.GetFileSize(), 0, false};
        m_Files.emplace(relativeName, entry);
    }
    return bAllFound;
}

void CGUIResourceCompiler::AddResources(const std::vector<Qo_String>& names)
{
    for (const Qo_String& name : names)
        AddResource(name);
}

// --- segments ------------------------------------------------------------------

Qo_UInt64 CGUIResourceCompiler::Padded(Qo_UInt64 size) const
{
    // Rounds up to the next multiple: with alignment 4, a size of 5 gives 8, while 8 stays 8 and 0
    // stays 0. The 64-bit type keeps the addition from wrapping for a 32-bit file size.
    return (size + m_Alignment - 1) / m_Alignment * m_Alignment;
}

// Each pass over the unassigned files fills one segment with whatever still fits, so a later small
// file may go ahead of an earlier large one. With a limit of 100 and sizes of 60, 50 and 40 in
// name order, the first segment takes 60 and 40 and the second takes 50.
void CGUIResourceCompiler::BuildSegments(const char* bufferProblem)
{
    FreeSegments();
    Qo_UInt64 limit = m_MaxSegmentSize != 0 ? m_MaxSegmentSize : std::numeric_limits<Qo_UInt64>::max();
    for (auto& file : m_Files)
    {
        // Flags left by an earlier build would keep the files out of this one.
        file.second.assigned = false;
        // With the limit at least as large as the largest file, each pass can take at least one
        // file; otherwise the loop below would never end.
        limit = std::max<Qo_UInt64>(limit, file.second.size);
    }

    // Without input files no segment is made at all.
    size_t unassigned = m_Files.size();
    while (unassigned > 0)
    {
        Segment_t segment;
        Qo_UInt64 sum = 0;
        for (auto& file : m_Files)
        {
            if (file.second.assigned || sum + file.second.size > limit)
                continue;
            sum += file.second.size;
            file.second.assigned = true;
            // Map entries keep their address when others are added, so the pointer stays valid
            // until m_Files is cleared.
            segment.files.push_back(&file);
            --unassigned;
        }
        m_Segments.push_back(std::move(segment));
    }

    for (Segment_t& segment : m_Segments)
    {
        // Each file adds its padded name and 8 bytes for size and offset. With alignment 4, a
        // single name of 5 bytes takes 8 + 8, so the data starts at 32 + 16 = 48. All parts are
        // multiples of the alignment, which makes the data offsets aligned too.
        Qo_UInt64 headerSize = RESOURCE_COMPILER_HEADER_SIZE;
        for (const auto* pFile : segment.files)
            headerSize += Padded(pFile->second.nameLength + Qo_UInt64{1}) + 8;
        Qo_UInt64 totalSize = headerSize;
        for (auto* pFile : segment.files)
        {
            // Offsets beyond 32 bits are caught with the total below.
            pFile->second.offset = static_cast<Qo_UInt32>(totalSize);
            totalSize += Padded(pFile->second.size);
        }
        // The words of the header hold 32 bits.
        if (totalSize > std::numeric_limits<Qo_UInt32>::max())
            throw std::runtime_error(bufferProblem);
        // The zeros serve as name terminators and as padding, which FillBuffer skips over and does
        // not write.
        segment.data.assign(static_cast<size_t>(totalSize), 0);
        FillBuffer(segment);
    }
}

// Writes the header through a memory stream, then reads the file contents directly into their
// places. It relies on the offsets and the buffer size that BuildSegments has just set.
void CGUIResourceCompiler::FillBuffer(Segment_t& segment)
{
    const char* const headerProblem = "CGUIResourceCompiler::FillBuffer() -> Error while writing header";
    Qo_MemoryFile buffer(segment.data.data(), static_cast<unsigned>(segment.data.size()), Qo_File::MODE_WRITE);
    buffer.SetByteOrder(Qo_File::MODE_SWAP);
    // The first file's data follows the header directly, so its offset is the header size.
    const Qo_UInt32 headerSize = segment.files.empty()
                                     ? static_cast<Qo_UInt32>(segment.data.size())
                                     : segment.files.front()->second.offset;
    const Qo_UInt32 words[RESOURCE_COMPILER_HEADER_WORDS] = {RESOURCE_COMPILER_VERSION,
                                                             headerSize,
                                                             static_cast<Qo_UInt32>(segment.files.size()),
                                                             static_cast<Qo_UInt32>(segment.data.size()),
                                                             m_Alignment,
                                                             0,
                                                             0,
                                                             0};
    // Write32 takes a count of words but returns bytes, hence the comparison with sizeof.
    if (buffer.Write32(words, RESOURCE_COMPILER_HEADER_WORDS) != sizeof(words))
        throw std::runtime_error(headerProblem);
    for (const auto* pFile : segment.files)
    {
        // The UTF-8 length must equal the nameLength used for the header size; otherwise the
        // entries would run into the data or stop short of it.
        const std::string name = ResourceCompilerUtf8(pFile->first);
        // The zeros after the name are already in the buffer.
        const unsigned nameBytes = static_cast<unsigned>(Padded(name.size() + Qo_UInt64{1}));
        // With alignment 4, a name of 5 bytes fills 8: five are written, the seek passes over
        // three, and these two words follow.
        const Qo_UInt32 fields[2] = {pFile->second.size, pFile->second.offset};
        if (buffer.Write(name.data(), static_cast<unsigned>(name.size())) != name.size() ||
            !buffer.Seek(nameBytes - static_cast<unsigned>(name.size()), Qo_File::SEEK_FROM_CURRENT) ||
            buffer.Write32(fields, 2) != sizeof(fields))
            throw std::runtime_error(headerProblem);
    }

    for (const auto* pFile : segment.files)
    {
        // Only the size recorded by AddResource is read, so a file that has grown since then is
        // packed up to its old length.
        GUIResourceCompilerFile input(m_BasePath + pFile->first, Qo_File::MODE_READ);
        if (!input.IsOpen())
            throw std::runtime_error("CGUIResourceCompiler::FillBuffer -> Cannot open current input file");
        // A file that shrank since it was added cannot fill its place.
        if (input.Read(segment.data.data() + pFile->second.offset, pFile->second.size) != pFile->second.size)
            throw std::runtime_error("CGUIResourceCompiler::FillBuffer: Could not read input file");
    }
}

// The original exception goes on after the cleanup, so the caller still sees the message of the
// step that failed. The return type follows the step, which lets it serve steps with and without a
// result.
template <class TStep>
auto CGUIResourceCompiler::GivingUpOnFailure(TStep step) -> decltype(step())
{
    try
    {
        return step();
    }
    catch (...)
    {
        FreeSegments();
        throw;
    }
}

std::unique_ptr<Qo_ReplacingFile> CGUIResourceCompiler::OpenOutput(const Qo_String& path)
{
    // A null copy turns into an empty path; the callers find out through IsOpen whether the file
    // could be opened.
    const std::unique_ptr<char[]> pPath(path.ToUTF8Copy());
    return std::make_unique<Qo_ReplacingFile>(pPath != nullptr ? pPath.get() : "");
}

void CGUIResourceCompiler::CommitDestinations(const char* problem)
{
    // The files are put in place one by one. If the second of three fails, the first is already in
    // place, and the cleanup discards the others.
    GivingUpOnFailure(
        [&]
        {
            for (Segment_t& segment : m_Segments)
                if (segment.pDestination != nullptr && !segment.pDestination->Commit())
                    throw std::runtime_error(problem);
        });
}

void CGUIResourceCompiler::FreeSegments()
{
    // What was not put in place is cut off: the older files stay.
    for (Segment_t& segment : m_Segments)
        if (segment.pDestination != nullptr)
            segment.pDestination->Discard();
    // This also runs after a successful commit, so Discard has to leave a committed file alone.
    m_Segments.clear();
    m_PageCounter = 0;
}

Qo_UInt64 CGUIResourceCompiler::GetTotalSize() const
{
    // Summed in 64 bits, because a single segment may already come close to the 32-bit limit.
    Qo_UInt64 total = 0;
    for (const Segment_t& segment : m_Segments)
        total += segment.data.size();
    return total;
}

unsigned CGUIResourceCompiler::GetPageCount() const
{
    // Only whole pages count. WriteHeaderPage needs one call more than this number, for the lines
    // after the last whole page.
    unsigned pages = 0;
    for (const Segment_t& segment : m_Segments)
        pages = std::max(pages, segment.wholePages);
    return pages;
}

Qo_String CGUIResourceCompiler::SegmentFileName(unsigned index, const char* suffix) const
{
    // The name depends on the final number of segments, so it can be asked for only after
    // BuildSegments.
    if (m_Segments.size() == 1)
        return "Resources" + Qo_String(suffix);
    return "Resources" + Qo_String(index) + suffix;
}

void CGUIResourceCompiler::RequireDestinations(const std::vector<Segment_t>& segments, const char* problem)
{
    for (const Segment_t& segment : segments)
    {
        if (segment.pDestination == nullptr || !segment.pDestination->IsOpen())
            throw std::runtime_error(problem);
    }
}

void CGUIResourceCompiler::Write(Qo_File& file, const std::string& text, const char* problem)
{
    // A short write counts as a failure, too.
    if (file.Write(text.data(), static_cast<unsigned>(text.size())) != text.size())
        throw std::runtime_error(problem);
}

// --- C source ------------------------------------------------------------------

void CGUIResourceCompiler::StartHeader(const Qo_String& destination)
{
    GivingUpOnFailure(
        [&]
        {
            const char* const headerProblem = "CGUIResourceCompiler::StartHeader -> Problem with header";
            const char* const destinationProblem = "CGUIResourceCompiler::StartHeader -> Problem with destination file";
            // Built before any file is opened, so that an input problem leaves the output folder
            // untouched.
            BuildSegments("CGUIResourceCompiler::StartHeader -> Problem with buffer");

            // The header is finished within this step and committed at its end, whereas the .cpp
            // files stay open for WriteHeaderPage and are committed by EndHeader. If a throw comes
            // first, the header is never committed.
            const std::unique_ptr<Qo_ReplacingFile> pHeader = OpenOutput(destination + "Resources.h");
            Qo_File& header = *pHeader;
            if (!header.IsOpen())
                throw std::runtime_error(headerProblem);
            Write(header,
                  "#ifndef __GENERATED_RESOURCES_H__\n#define __GENERATED_RESOURCES_H__\n\n#include \"Qo_Types.h\"\n\n"
                  "//VELTRA-RESOURCE-FILE\n\n",
                  headerProblem);

            const bool bSeveral = m_Segments.size() > 1;
            for (unsigned i = 0; i < m_Segments.size(); ++i)
            {
                Segment_t& segment = m_Segments[i];
                segment.pDestination = OpenOutput(destination + SegmentFileName(i, ".cpp"));
                if (!segment.pDestination->IsOpen())
                    throw std::runtime_error(destinationProblem);
                const std::string arrayName =
                    bSeveral ? ResourceCompilerFormat("GUIResourceData_%u", i) : std::string("GUIResourceData");
                // The "extern" is needed because a const array at namespace scope is otherwise
                // local to its source file in C++, and the declaration in Resources.h would not
                // find it.
                Write(*segment.pDestination, "#include \"Qo_Types.h\"\n\nextern const Qo_UByte " + arrayName,
                      destinationProblem);
                Write(header, "extern const Qo_UByte " + arrayName + "[];\n", headerProblem);
                Write(*segment.pDestination,
                      ResourceCompilerFormat("[%u] =\n{\n", static_cast<unsigned>(segment.data.size())),
                      destinationProblem);

                // For example, 20805 bytes give 1300 whole lines and 5 remaining bytes; the 1300
                // lines make 2 whole pages and 276 lines in the last page.
                const unsigned size = static_cast<unsigned>(segment.data.size());
                segment.wholeLines = size / RESOURCE_COMPILER_BYTES_PER_LINE;
                segment.remainingBytes = size % RESOURCE_COMPILER_BYTES_PER_LINE;
                segment.wholePages = segment.wholeLines / RESOURCE_COMPILER_LINES_PER_PAGE;
                segment.linesInLastPage = segment.wholeLines % RESOURCE_COMPILER_LINES_PER_PAGE;
            }
            Write(header, "\n#endif\n", headerProblem);
            if (!pHeader->Commit())
                throw std::runtime_error(headerProblem);
        });
}

std::string CGUIResourceCompiler::ArrayLines(const Segment_t& segment, unsigned first, unsigned count,
                                             bool bRemainder)
{
    const unsigned size = static_cast<unsigned>(segment.data.size());
    // The index of the array's very last line, the only one without a closing comma: 1300 for
    // 20805 bytes, 1299 for 20800. A segment holds at least its 32-byte header, so the subtraction
    // cannot go below zero.
    const unsigned lastLine = segment.wholeLines - (segment.remainingBytes == 0 ? 1 : 0);
    const unsigned end = first + count + (bRemainder && segment.remainingBytes != 0 ? 1 : 0);
    std::string text;
    for (unsigned line = first; line < end; ++line)
    {
        const unsigned start = line * RESOURCE_COMPILER_BYTES_PER_LINE;
        const unsigned stop = std::min(start + RESOURCE_COMPILER_BYTES_PER_LINE, size);
        for (unsigned i = start; i < stop; ++i)
            text += ResourceCompilerFormat(i == start ? "0x%02x" : ", 0x%02x", segment.data[i]);
        // Compared with the end of the whole array, not of this call's lines, so that the last
        // line of a page keeps its comma and the next page can follow on.
        if (line != lastLine)
            text += ",";
        text += "\n";
    }
    return text;
}

// Writes the same page number of every segment that still has one. A segment with more whole pages
// gets 512 lines, one whose whole pages are used up gets its remaining lines and bytes, and a
// shorter one is passed over.
bool CGUIResourceCompiler::WriteHeaderPage()
{
    return GivingUpOnFailure(
        [&]() -> bool
        {
            const char* const problem = "CGUIResourceCompiler::WriteHeaderPage -> Problem with destination file";
            RequireDestinations(m_Segments, problem);
            const unsigned page = m_PageCounter;
            for (Segment_t& segment : m_Segments)
            {
                // A segment of exactly 8192 bytes has one whole page and nothing after it, so its
                // second turn writes an empty text.
                const unsigned first = page * RESOURCE_COMPILER_LINES_PER_PAGE;
                if (segment.wholePages > page)
                    Write(*segment.pDestination, ArrayLines(segment, first, RESOURCE_COMPILER_LINES_PER_PAGE, false),
                          problem);
                else if (segment.wholePages == page)
                    Write(*segment.pDestination, ArrayLines(segment, first, segment.linesInLastPage, true), problem);
            }
            ++m_PageCounter;
            // Equality still counts as work left, because the closing part follows the whole
            // pages. With 2 whole pages the calls return true, true and false.
            return std::any_of(m_Segments.begin(), m_Segments.end(),
                               [this](const Segment_t& segment) { return segment.wholePages >= m_PageCounter; });
        });
}

void CGUIResourceCompiler::EndHeader()
{
    GivingUpOnFailure(
        [&]
        {
            const char* const problem = "CGUIResourceCompiler::EndHeader -> Error with destination file";
            RequireDestinations(m_Segments, problem);
            // Closes the arrays; this is right only after WriteHeaderPage has returned false, as
            // the bytes not yet written would be missing.
            for (Segment_t& segment : m_Segments)
                Write(*segment.pDestination, "};\n", problem);
        });
    // Committed only once all arrays are closed, so a failing write above leaves all the older
    // .cpp files in place.
    CommitDestinations("CGUIResourceCompiler::EndHeader -> Error with destination file");
    // The progress getters return 0 from here on.
    FreeSegments();
}

// --- packed resource files -------------------------------------------------------

void CGUIResourceCompiler::StartResourceFile(const Qo_String& destination)
{
    GivingUpOnFailure(
        [&]
        {
            // Has to come before the loop, which takes both the number of files and their names
            // from the segments.
            BuildSegments("CGUIResourceCompiler::StartResourceFile -> Problem with buffer");
            for (unsigned i = 0; i < m_Segments.size(); ++i)
            {
                m_Segments[i].pDestination = OpenOutput(destination + SegmentFileName(i, ".dat"));
                if (!m_Segments[i].pDestination->IsOpen())
                    throw std::runtime_error(
                        "CGUIResourceCompiler::StartResourceFile -> Could not open destination file");
            }
        });
}

void CGUIResourceCompiler::WriteResourceFile()
{
    GivingUpOnFailure(
        [&]
        {
            const char* const problem = "CGUIResourceCompiler::WriteResourceFile -> Problem with destination file";
            RequireDestinations(m_Segments, problem);
            for (Segment_t& segment : m_Segments)
            {
                // The buffer already holds the finished bytes, so a segment goes out in one write,
                // and the page counter plays no part in this mode.
                const unsigned size = static_cast<unsigned>(segment.data.size());
                if (segment.pDestination->Write(segment.data.data(), size) != size)
                    throw std::runtime_error(problem);
            }
        });
}

void CGUIResourceCompiler::EndResourceFile()
{
    // Until this call the new files are not in place; ending the export earlier keeps the older
    // ones.
    CommitDestinations("CGUIResourceCompiler::EndResourceFile -> Problem with destination file");
    FreeSegments();
}
