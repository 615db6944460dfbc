#ifndef CGUIRESOURCECOMPILER_H
#define CGUIRESOURCECOMPILER_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Qo_File;
class GUIResourceCompilerFile;
class Qo_ReplacingFile;

// Packs the files an export wrote into segments, each written either as a
// packed resource file ("Resources.dat", or "Resources<i>.dat" for segment i
// of several) that the player reads, or as a C byte array in
// "Resources.cpp" ("Resources<i>.cpp") declared in "Resources.h".
//
// A segment: eight big-endian words (2, the header size, the file count, the
// segment's total size, the alignment, three zeros), then per file its
// relative name in UTF-8 with a 0 byte, padded with zeros to a multiple of
// the alignment, and its size and data offset; then the files' contents in
// the same order, each padded likewise. The words are big-endian whatever
// byte order the export's streams have.
//
// The exporter drives it in small steps so that it can show progress: the C
// source goes out one page of 512 lines of 16 bytes per call. A failing step
// throws std::runtime_error with a message naming the step; the segments and
// output files are given up then. GUI thread only.
class CGUIResourceCompiler
{
public:
    CGUIResourceCompiler();
    ~CGUIResourceCompiler();
    CGUIResourceCompiler(const CGUIResourceCompiler&) = delete;
    CGUIResourceCompiler& operator=(const CGUIResourceCompiler&) = delete;

    // Forgets the input files (and any segments).
    void ClearResources();
    // The folder the names are relative to; "/" is appended unless it ends
    // with "/" or "\".
    void SetBasePath(const Qo_String& path);
    const Qo_String& GetBasePath() const { return m_BasePath; }

    // Adds the file of that name below the base path, or every file below
    // the folder when the name ends with "/" or "\" ("\" is taken as "/"; the
    // packed names use "/"). A name already added keeps its first entry. A
    // file that cannot be opened is left out and makes the result false, as
    // does a folder that cannot be listed.
    bool AddResource(const Qo_String& name);
    // AddResource for each name; the results are not needed.
    void AddResources(const std::vector<Qo_String>& names);
    unsigned GetNumberOfResources() const { return static_cast<unsigned>(m_Files.size()); }

    // Alignment code 1, 2 or 3 aligns to 2, 4 or 8 bytes; any other code to 1.
    void SetAlignment(int code);
    unsigned GetAlignment() const { return m_Alignment; }
    // The sum of the file sizes a segment takes at most; 0 is no limit. A
    // larger file raises the limit to its size. Paddings and headers do not
    // count, so a segment may be larger.
    void SetMaxSegmentSize(Qo_UInt32 size) { m_MaxSegmentSize = size; }

    // The C source into the destination folder (ending with a separator):
    // StartHeader, WriteHeaderPage until it is false, EndHeader.
    void StartHeader(const Qo_String& destination);
    bool WriteHeaderPage();
    void EndHeader();

    // The packed resource files into the destination folder (ending with a
    // separator).
    void StartResourceFile(const Qo_String& destination);
    void WriteResourceFile();
    // Frees the segments and closes the files.
    void EndResourceFile();

    // Progress, once a mode has started: the bytes of all segments, the most
    // whole pages of 512 lines any segment has, and the next page to write.
    Qo_UInt64 GetTotalSize() const;
    unsigned GetPageCount() const;
    unsigned GetCurrentPage() const { return m_PageCounter; }
    unsigned GetNumberOfSegments() const { return static_cast<unsigned>(m_Segments.size()); }

private:
    struct InputFile_t
    {
        Qo_UInt32 nameLength;   // UTF-8 bytes, without the 0 byte
        Qo_UInt32 size;
        Qo_UInt32 offset;       // of the data in its segment
        bool assigned;
    };
    using InputFiles_t = std::map<Qo_String, InputFile_t>;

    struct Segment_t
    {
        Segment_t();
        ~Segment_t();
        Segment_t(Segment_t&&) noexcept;
        Segment_t& operator=(Segment_t&&) noexcept;

        std::vector<InputFiles_t::value_type*> files;
        std::vector<Qo_UByte> data;
        // Written beside its place and put there only when complete: an
        // export given up or stopped half way leaves the older file.
        std::unique_ptr<Qo_ReplacingFile> pDestination;
        // The C array's layout: whole lines of 16 bytes, whole pages of 512
        // lines, lines after the last whole page, bytes after the last line.
        unsigned wholeLines = 0;
        unsigned wholePages = 0;
        unsigned linesInLastPage = 0;
        unsigned remainingBytes = 0;
    };

    // Appends the paths of every file below the folder (ending with "/");
    // false when a folder cannot be listed.
    static bool CollectFolder(const Qo_String& folder, std::vector<Qo_String>& paths);
    // Assigns the files to segments and builds each segment's bytes; a
    // segment that cannot be held throws bufferProblem.
    void BuildSegments(const char* bufferProblem);
    void FillBuffer(Segment_t& segment);
    Qo_UInt64 Padded(Qo_UInt64 size) const;
    // "Resources" and the suffix for a single segment, else with the
    // segment's index between them.
    Qo_String SegmentFileName(unsigned index, const char* suffix) const;
    // Every segment's destination file is open.
    static void RequireDestinations(const std::vector<Segment_t>& segments, const char* problem);
    // The lines [first, first + count) of the segment's array, and the line
    // of its remaining bytes when asked.
    static std::string ArrayLines(const Segment_t& segment, unsigned first, unsigned count, bool bRemainder);
    static void Write(Qo_File& file, const std::string& text, const char* problem);
    // A new output file at the path.
    static std::unique_ptr<Qo_ReplacingFile> OpenOutput(const Qo_String& path);
    // Puts every segment's complete file in its place; a failure gives up.
    void CommitDestinations(const char* problem);
    // Drops the segments; a file not yet put in place goes.
    void FreeSegments();
    // Runs one step of a mode; a failure frees the segments and goes on.
    template <class TStep>
    auto GivingUpOnFailure(TStep step) -> decltype(step());

    Qo_String m_BasePath;
    InputFiles_t m_Files;
    unsigned m_Alignment;
    Qo_UInt32 m_MaxSegmentSize;
    std::vector<Segment_t> m_Segments;
    unsigned m_PageCounter;
};

#endif
