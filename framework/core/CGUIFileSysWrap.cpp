/*
 * Does the path-text work, leaving the separator, the platform form and the system queries to
 * virtual methods of the derived class. NormalizePath converts a path to UTF-8 bytes, marks its
 * root, resolves the dots and converts back; MakeRelativePath compares two such results, and
 * MakeAbsolutePath reads a relative path against m_CurrentPath. The file name, extension and
 * directory helpers split Qo_String text with SeparateString instead. The derived class has to
 * fill m_CurrentPath before relative paths are resolved.
 */
#include "CGUIFileSysWrap.h"

#include "CGUIComponentRegistry.h"
#include "CGUIDirInfo.h"
#include "CGUITrace.h"
#include "Qo_PlatformFile.h"
#include "Qo_ReplacingFile.h"

#include <memory>
#include <new>
#include <string>

namespace
{
const std::string::size_type npos = std::string::npos;

// Reads up to the first NUL byte, so a text must have lost its root mark before it comes here.
Qo_String FromText(const std::string& text)
{
    Qo_String result;
    result.AssignUTF8(text.c_str());
    return result;
}

// The units [begin, end) of the text.
Qo_String Slice(const Qo_String& text, unsigned begin, unsigned end)
{
    return end > begin ? text.GetSubString(begin, end - begin) : Qo_String();
}

// The path algorithms read an absolute path's nameless root as a component of
// its own. A NUL byte, which no path can hold, stands for it in front of the
// leading separator while they run; the root alone is that component alone.
const char RootMark = '\0';

std::string WithRootMark(const std::string& text, char separator)
{
    if (text.empty() || text[0] != separator)
        return text;
    return std::string(1, RootMark) + (text.size() == 1 ? std::string() : text);
}

std::string WithoutRootMark(const std::string& text, char separator)
{
    if (text.empty() || text[0] != RootMark)
        return text;
    return text.size() == 1 ? std::string(1, separator) : text.substr(1);
}

// Resolves "." and ".." on a text in which a root, if any, is marked.
void ResolveDots(std::string& text, char s)
{
    const std::string dotSeparator{'.', s};
    const std::string separatorDotSeparator{s, '.', s};

    if (text.compare(0, 2, dotSeparator) == 0)
        text.erase(0, 2);

    // Erasing two of the three characters leaves the second separator in place, so searching again
    // from the same position catches a run: "a/././b" becomes "a/./b", then "a/b".
    for (size_t pos = text.find(separatorDotSeparator); pos != npos; pos = text.find(separatorDotSeparator, pos))
        text.erase(pos, 2);

    if (text.size() >= 2 && text[text.size() - 2] == s && text[text.size() - 1] == '.')
        text.erase(text.size() - 2);

    // Leading ".." components cannot be resolved and stay.
    size_t mark = 0;
    // mark ends up behind the leading ".." run and its separators, at 6 for "../../a". What lies
    // before it is not touched again.
    while (text.compare(mark, 2, "..") == 0 && (mark + 2 == text.size() || text[mark + 2] == s))
    {
        mark += 2;
        while (mark < text.size() && text[mark] == s)
            ++mark;
    }

    size_t pos = mark;
    for (size_t dots = text.find("..", pos); dots != npos; dots = text.find("..", pos))
    {
        const size_t after = dots + 2;
        const bool wholeComponent =
            dots > mark && text[dots - 1] == s && (after == text.size() || text[after] == s);
        if (!wholeComponent)
        {
            pos = dots + 1;
            continue;
        }
        const size_t separatorBefore = dots - 1;
        const size_t previous = separatorBefore > 0 ? text.rfind(s, separatorBefore - 1) : npos;
        // For "../a/../b" mark is 3 and the separator found is at 2, inside the kept part, so the
        // other branch runs and leaves "../b".
        if (previous != npos && previous > mark)
        {
            // "a/b/../c": from the separator before "b" up to the one after "..".
            text.erase(previous, after - previous);
            // The joint may put another ".." behind an earlier component: "a/b/c/../.." is now
            // "a/b/..", and searching on from here reduces it to "a".
            pos = previous;
        }
        else
        {
            // "b/../c": the first component after the mark goes with its "..".
            const size_t end = after < text.size() ? after + 1 : text.size();
            // The separator after ".." goes too; left in place, it would turn "b/../c" into the
            // absolute "/c".
            text.erase(mark, end - mark);
            pos = mark;
        }
    }
}

size_t CountOf(const std::string& text, size_t from, char c)
{
    size_t count = 0;
    for (size_t i = from; i < text.size(); ++i)
        if (text[i] == c)
            ++count;
    return count;
}
}

CGUIFileSysWrap::CGUIFileSysWrap() = default;

CGUIFileSysWrap::~CGUIFileSysWrap()
{
    ClearDrives();
}

void CGUIFileSysWrap::LogError(const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, none, none);
}

std::string CGUIFileSysWrap::ToSystemText(const Qo_String& text)
{
    const std::unique_ptr<char[]> bytes(text.ToUTF8Copy());
    return bytes ? std::string(bytes.get()) : std::string();
}

bool CGUIFileSysWrap::FromSystemText(const std::string& bytes, Qo_String& text)
{
    text.AssignUTF8(bytes.c_str());
    // An empty result from non-empty bytes is the sign of a failed conversion; empty bytes are a
    // valid empty text.
    if (bytes.empty() || !text.IsEmpty())
        return true;
    text = Qo_String();
    return false;
}

bool CGUIFileSysWrap::GetSeparatorChar(char& separator) const
{
    const Qo_String text = GetPathSeparator();
    // A 7-bit separator is a single byte in UTF-8 and cannot occur inside a longer character,
    // which is what lets the algorithms compare byte by byte.
    if (text.GetLength() != 1 || text.GetBuffer()[0] > 0x7F)
        return false;
    separator = static_cast<char>(text.GetBuffer()[0]);
    return true;
}

Qo_String CGUIFileSysWrap::JoinPath(const Qo_String& directory, const Qo_String& name) const
{
    const Qo_String separator = GetPathSeparator();
    const unsigned length = directory.GetLength();
    // The length test comes first because the subtraction is unsigned and would wrap for a
    // directory shorter than the separator. "/" and "a" give "/a", "/x" and "a" give "/x/a"; an
    // empty name just adds the separator.
    const bool endsInSeparator =
        length >= separator.GetLength() && !separator.IsEmpty() &&
        directory.Find(separator, length - separator.GetLength()) == length - separator.GetLength();
    return endsInSeparator ? directory + name : directory + separator + name;
}

void CGUIFileSysWrap::SeparateString(const Qo_String& text, Qo_String& left, Qo_String& right,
                                     const Qo_String& separator, bool first)
{
    const Qo_String whole = text; // left or right may be the text itself
    unsigned position = 0xFFFFFFFFu;
    if (first)
    {
        position = whole.Find(separator);
    }
    else if (separator.IsEmpty())
    {
        LogError(Qo_String("CGUIFileSysWrap::SeparateString: The length of separator is 0.\n"));
    }
    else if (whole.GetLength() > 0)
    {
        // Searches backwards from the last unit; the length test above keeps length - 1 from
        // wrapping. "a.b.c" split at "." gives position 3, so "a.b" and "c".
        position = whole.Find(separator, whole.GetLength() - 1, true);
    }

    if (position == 0xFFFFFFFFu)
    {
        left = whole;
        right = Qo_String();
        return;
    }
    left = Slice(whole, 0, position);
    right = Slice(whole, position + separator.GetLength(), whole.GetLength());
}

bool CGUIFileSysWrap::NormalizePath(const Qo_String& path, Qo_String& out) const
{
    char s = 0;
    if (!GetSeparatorChar(s))
        return false;
    // With the mark, "/a/.." shrinks to the mark alone and comes back as "/"; without it the whole
    // text would be erased and the root lost.
    std::string text = WithRootMark(ToSystemText(MakePlatformPath(path)), s);
    ResolveDots(text, s);
    out = FromText(WithoutRootMark(text, s));
    return true;
}

bool CGUIFileSysWrap::MakeRelativePath(const Qo_String& base, const Qo_String& target, Qo_String& out) const
{
    // Working on local copies keeps out unchanged on failure and lets it be the same object as
    // base or target.
    Qo_String normalBase;
    Qo_String normalTarget;
    char s = 0;
    if (!NormalizePath(base, normalBase) || !NormalizePath(target, normalTarget) || !GetSeparatorChar(s))
        return false;
    // The mark makes the root a whole component: base "/" and target "/a" agree up to a separator
    // and give "./a".
    const std::string b = WithRootMark(ToSystemText(normalBase), s);
    const std::string t = WithRootMark(ToSystemText(normalTarget), s);

    const size_t shorter = b.size() < t.size() ? b.size() : t.size();
    size_t k = 0;
    while (k < shorter && b[k] == t[k])
        ++k;

    const std::string& longer = b.size() < t.size() ? t : b;
    // One path must be the other's prefix up to a component's end: "/a/b" and "/a/bc" agree in all
    // of "/a/b" but fail here, as "c" follows.
    if (k == shorter && (longer.size() == k || longer[k] == s))
    {
        if (t.size() >= b.size())
        {
            out = FromText("." + t.substr(k));
        }
        else
        {
            std::string result;
            // The target lies above the base, so each separator left in the base costs one "..":
            // from "/a/b/c" to "/a" that is "../..", with no separator after the last.
            for (size_t i = CountOf(b, k, s); i > 0; --i)
                result += i > 1 ? std::string{'.', '.', s} : std::string("..");
            out = FromText(result);
        }
        return true;
    }

    // The last separator the two have in common ends the shared part; one at
    // position k itself is the base's alone ("/a/b" against "/ax").
    const size_t common = k > 0 ? b.rfind(s, k - 1) : npos;
    if (common == npos)
        return false;
    std::string result;
    // From "/a/b/c" to "/a/d" the base has two separators from the shared one on, giving "../../"
    // in front of "d".
    for (size_t i = CountOf(b, common, s); i > 0; --i)
        result += std::string{'.', '.', s};
    out = FromText(result + t.substr(common + 1));
    return true;
}

Qo_String CGUIFileSysWrap::AddTrailingSeparator(const Qo_String& path) const
{
    // An empty path is left out because JoinPath would turn it into the root.
    return path.IsEmpty() ? path : JoinPath(path, Qo_String());
}

Qo_File* CGUIFileSysWrap::OpenPlatformFile(const Qo_String& path, unsigned mode) const
{
    const std::string path8 = ToSystemText(path);
    Qo_PlatformFile* pFile = new (std::nothrow) Qo_PlatformFile(path8.c_str(), mode);
    // The file stays closed; only the reason is said here.
    const Qo_String opening = Qo_String("CGUIFileSysWrap::OpenPlatformFile: '") + path + "' ";
    switch (pFile != nullptr ? pFile->GetRefusal() : Qo_PlatformFile::REFUSAL_NONE)
    {
    case Qo_PlatformFile::REFUSAL_DIRECTORY:
        LogError(opening + "is a directory, not a file.\n");
        break;
    case Qo_PlatformFile::REFUSAL_NOT_REGULAR:
        LogError(opening + "is not a regular file (a device, a pipe or a socket).\n");
        break;
    case Qo_PlatformFile::REFUSAL_TOO_LARGE:
        LogError(opening + "is larger than 4294967295 bytes.\n");
        break;
    case Qo_PlatformFile::REFUSAL_NONE:
        break;
    }
    return pFile;
}

Qo_File* CGUIFileSysWrap::OpenReplacingFile(const Qo_String& path) const
{
    const std::string path8 = ToSystemText(path);
    return new (std::nothrow) Qo_ReplacingFile(path8.c_str());
}

Qo_Int64 CGUIFileSysWrap::GetModificationTime(const Qo_String& /*path*/) const
{
    return -1;
}

Qo_UInt32 CGUIFileSysWrap::GetFileSize(const Qo_String& /*path*/) const
{
    return 0xFFFFFFFFu;
}

Qo_String CGUIFileSysWrap::GetFileName(const Qo_String& path) const
{
    const Qo_String platformPath = MakePlatformPath(path);
    const Qo_String separator = GetPathSeparator();
    if (platformPath.Find(separator) == 0xFFFFFFFFu)
        return path;
    Qo_String directory;
    Qo_String name;
    SeparateString(platformPath, directory, name, separator, false);
    return name;
}

Qo_String CGUIFileSysWrap::GetFileNameWithoutExtension(const Qo_String& path) const
{
    Qo_String stem;
    Qo_String extension;
    // Taking the file name first keeps dots in directory names out of the split: "/x.y/a.tar.gz"
    // gives "a.tar".
    SeparateString(GetFileName(path), stem, extension, Qo_String("."), false);
    return stem;
}

Qo_String CGUIFileSysWrap::GetFileExtension(const Qo_String& path) const
{
    Qo_String stem;
    Qo_String extension;
    SeparateString(GetFileName(path), stem, extension, Qo_String("."), false);
    return extension;
}

Qo_String CGUIFileSysWrap::GetDirectoryPart(const Qo_String& path) const
{
    if (IsDrive(path))
        return path;
    const Qo_String platformPath = MakePlatformPath(path);
    const Qo_String separator = GetPathSeparator();
    if (platformPath.Find(separator) == 0xFFFFFFFFu)
        return Qo_String();
    Qo_String directory;
    Qo_String name;
    SeparateString(platformPath, directory, name, separator, false);
    // An entry right below the root lies in the root.
    return directory.IsEmpty() ? separator : directory;
}

bool CGUIFileSysWrap::MakeAbsolutePath(const Qo_String& path, Qo_String& out) const
{
    if (IsAbsolutePath(path))
    {
        out = path;
        return true;
    }
    // With "/home" as current path, "../x" is joined to "/home/../x" and normalised to "/x".
    return NormalizePath(JoinPath(m_CurrentPath, path), out);
}

int CGUIFileSysWrap::CountSeparators(const char* text) const
{
    char s = 0;
    if (!GetSeparatorChar(s))
        return -1;
    return text != nullptr ? static_cast<int>(CountOf(text, 0, s)) : 0;
}

void CGUIFileSysWrap::ClearDrives()
{
    while (m_Drives.GetCount() > 0)
    {
        // The node leaves the list before its entry is deleted, so the list holds no dangling
        // pointer in between.
        CGUIDirInfo* pDrive = m_Drives.GetFirst();
        m_Drives.RemoveNode(m_Drives.GetFirstNode());
        delete pDrive;
    }
}
