#ifndef COMMONHELPERS_H
#define COMMONHELPERS_H

#include "ColorOrProperty_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "UUID_t.h"

#include <memory>
#include <vector>

class CGUIBitmapPlane;
class CGUIObject;
class Qo_File;
struct PixelBuffer_t;

namespace qev
{
class MemFile;
}

// The editor's toolbox for files, folders, identifiers, numbers, UUID texts,
// screenshots and outside programs. Every failure is an "ERROR: " line on the
// trace, followed either by a failure result or by a FileException that names
// the file, as each function says. GUI thread only.
class CommonHelpers
{
public:
    CommonHelpers() = delete;

    // One "ERROR: " line on the trace, without source file and line.
    static void LogError(const Qo_String& message);

    // --- files ---------------------------------------------------------------

    // The file opened for binary reading. Throws FileNotFoundException.
    static std::unique_ptr<Qo_File> OpenFile(const Qo_String& path);
    // The same for a file whose content comes into the project, held to the
    // size the editor reads of its project's files (MemFile's limit): a
    // larger one is refused with a line naming it and FileException.
    static std::unique_ptr<Qo_File> OpenFileOfProjectSize(const Qo_String& path);
    // A new file for binary writing that replaces the one at the path when
    // it is closed complete (an exception passing through its end, or a
    // failed write, keeps the old file), the first line already written as
    // UTF-8 and "\n" when it is not empty. Throws FileException ("Unable to
    // create file"), also for a write-protected file.
    static std::unique_ptr<Qo_File> CreatePlatformFile(const Qo_String& path, const Qo_String& firstLine);
    // Whether the path names a file that opens for reading, as every reader
    // opens one: a pipe, a device, a socket or a folder is refused at once
    // with a line naming it. For libraries that open files by their name
    // and would wait on a pipe.
    static bool IsReadableFile(const Qo_String& path);
    // The MD5 digest text of the file's bytes. Throws FileNotFoundException.
    static Qo_String GetFileMD5(const Qo_String& path);
    // Writes the memory file's bytes to the path, which becomes its name, and
    // returns true; false, touching nothing, when a file of the same size and
    // MD5 digest is there already. The old file is replaced in one step once
    // the new content is whole on disk. Throws DiskFullException when the
    // disk has no room for it, FileNotWritableException for a write-protected
    // file and for any other failure to write (nothing changes on disk then),
    // and FileException ("File too large") for content larger than the
    // editor reads of a project's file (MemFile::MaxDiskFileSize). The memory
    // file notes the disk's state of the file once it is written (a file
    // staged for a whole-project save is noted by the save when it is in
    // place) or found equal.
    static bool WriteToDisk(qev::MemFile& file, const Qo_String& path);
    // The failure of WriteToDisk: logged and thrown as above, the disk full
    // when a write met a full disk since the failure count stood at
    // uiFullBefore.
    [[noreturn]] static void RefuseWrite(const Qo_String& path, Qo_UInt32 uiFullBefore);
    // True when the target directory (ending in a separator) holds no file of
    // the source's name, or one with the same digest: copying the source
    // there then overwrites nothing that differs.
    static bool IsFileAbsentOrEqual(const Qo_String& sourcePath, const Qo_String& targetDirectory);
    static bool PathExists(const Qo_String& directory, const Qo_String& name);

    // --- directories ---------------------------------------------------------

    // The first file that matches the pattern in the folder, else in its
    // sub-folders, depth first (symbolic links are not followed): its
    // path into found, and true; false when there is none.
    static bool FindFileBelow(const Qo_String& pattern, const Qo_String& folder, Qo_String& found);
    // True when the sub-directory exists afterwards.
    static bool CreateSubdir(const Qo_String& parent, const Qo_String& name);
    // Makes the folder structure below the source again below the target;
    // no file is copied, and no symbolic link is followed. True for a missing
    // source, false for a missing target.
    static bool CopySubdir(const Qo_String& source, const Qo_String& target, bool bRecursive);
    // Removes the empty sub-directories of the path (never the path itself,
    // never a file and never a symbolic link, which is not followed); with
    // bKeepNonEmpty a sub-directory that holds anything stays without
    // complaint. False when any of them failed.
    static bool RemoveSubdir(const Qo_String& path, bool bRecursive, bool bKeepNonEmpty);
    // Whether the path is the folder or lies below it. Both are compared
    // absolute and normalised, by whole components: "/p/images2" is not
    // inside "/p/images", and neither is "/x/p/images".
    static bool IsInsideFolder(const Qo_String& path, const Qo_String& folder);
    // The part of the path below the folder (compared as above), without a
    // leading separator; false, leaving it alone, when the path does not lie
    // below the folder.
    static bool GetPathBelowFolder(const Qo_String& path, const Qo_String& folder, Qo_String& below);
    // The path in the platform form, absolute and with "." and ".." resolved,
    // as the two above compare it; as it is when it cannot be normalised.
    static Qo_String NormalisedPath(const Qo_String& path);

    // --- names and numbers ---------------------------------------------------

    // An upper-case C identifier made of prefix and name: 8-bit text (units of
    // 256 and above are left out), every character that may not stand at its
    // place replaced by "_".
    static Qo_String CreateValidIDName(const Qo_String& prefix, const Qo_String& name);
    // A letter or "_", then letters, digits or "_" (letters and digits of
    // ASCII only).
    static bool IsValidCIdentifier(const Qo_String& text);
    // Not empty and none of \ / : ? < > |.
    static bool IsValidFileName(const Qo_String& text);
    // One component of a path: not empty, not "." or "..", and without
    // "/", "\" or a 0 unit, so that it names an entry of the folder it is
    // put in and nothing elsewhere.
    static bool IsPathComponent(const Qo_String& text);
    // The path with "/" for every "\" (paths of projects written on
    // Windows).
    static Qo_String ToForwardSlashes(const Qo_String& path);
    // "%d" of the framework's scan, which reads "0x" as hexadecimal; 0 when the
    // text holds no number.
    static Qo_Int32 StringToInt(const Qo_String& text);
    // "0x%08X".
    static Qo_String ToHexString(Qo_UInt32 value);
    static Qo_String ToLower(const Qo_String& text);
    // A text with "0x" or "0X" is a fixed colour (kind 0), a decimal integer
    // a global property number (kind 1); anything else is kind 0, value 0.
    static ColorOrProperty_t ParseColorText(const Qo_String& text);
    // True when the text contains "0x" or "0X" anywhere: it is meant as a
    // hexadecimal number.
    static bool HoldsHexNumber(const Qo_String& text);
    // The form "%08X-%04X-%04X-%04X-%02X%02X%02X%02X%02X%02X"; fields that
    // do not parse stay zero.
    static UUID_t StringToUUID(const Qo_String& text);
    static Qo_String UUIDToString(const UUID_t& uuid);

    // --- object trees --------------------------------------------------------

    // The root or the first object below it, depth first in child order,
    // whose UUID equals the given one in all 16 bytes; null when none.
    static CGUIObject* FindObjectByUUID(const UUID_t& uuid, CGUIObject* pRoot);
    // New UUIDs for the object and everything below it.
    static void RenewUUIDs(CGUIObject* pObject);
    // Makes the project's dialog of that name the edited one (closing the
    // one shown when it is another) and selects the object that the child
    // indices lead to from the dialog's root, the first index the root's
    // child; no index selects the dialog itself. False when the project
    // holds no such dialog or the path leads nowhere. It works on the
    // editor's windows, so it is built with the interface
    // (CommonHelpersSelect.cpp), not with the model.
    static bool SelectObjectByPath(const Qo_String& dialogName, const std::vector<Qo_UInt32>& childIndices);
    // A new bitmap plane of the object's size, cleared to transparent white,
    // with the object drawn into it at (0, 0). The caller deletes the plane.
    static Qo_UInt32 RenderObjectToBitmapPlane(CGUIObject* pObject);
    // Draws the plane at the position (as CGUIBitmapPlane::SetPosition takes
    // it) in the given size and gives it back its own size, so that every
    // viewer of a shared plane, such as a dialog's preview, still finds the
    // size it was rendered at.
    static void DrawBitmapPlaneScaled(CGUIBitmapPlane& plane, const float& fX, const float& fY, const float& fWidth,
                                      const float& fHeight);

    // --- screenshots and processes -------------------------------------------

    // Saves the object drawn into a plane as "AnnotatedScreenshot_<stamp>.bmp"
    // in the current directory; with bAnnotate every composite of the tree
    // is marked with a tinted box and its class name. Nothing for null.
    static void TakeAnnotatedScreenshot(CGUIObject* pObject, bool bAnnotate);
    // Writes the plane's pixels as base name + "_" + local date and time
    // ("YYYYMMDD_hhmmss") + "_" + picture counter + ".bmp".
    static void SaveBitmapPlaneAsBMP(Qo_UInt32 uiPlaneID, const Qo_String& baseName);
    // An uncompressed 32-bit bitmap of the RGBA pixels (rows bottom-up, as
    // planes deliver them); the pixels are turned into BGRA in place. Pixels
    // fewer than width x height write nothing.
    static void WriteBMP(const Qo_String& fileName, PixelBuffer_t& pixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight);
    // Starts the program in the working directory with the parameters (split
    // at blanks, double quotes grouping a word; no shell sees them) and waits
    // until it ends. False, after a log line, when it could not be started.
    static bool RunProcessAndWait(const Qo_String& program, const Qo_String& workingDirectory,
                                  const Qo_String& parameters);
    // Starts the program at that path in the working directory with the
    // parameters split as RunProcessAndWait splits them, and returns at once;
    // the program is reaped when it ends. False when it could not be
    // started; the caller reports that.
    static bool StartProcess(const Qo_String& program, const Qo_String& workingDirectory,
                             const Qo_String& parameters);
    // Starts the program in the working directory (the current one when
    // empty) with each argument as one word, as given, and waits until it
    // ends. True only when it started and exited with code 0.
    static bool ExecuteAndWait(const Qo_String& program, const Qo_String& workingDirectory,
                               const std::vector<Qo_String>& arguments);

private:
    // Marks the object (boxes relative to the origin) and, below it, every
    // visible composite; advances the annotation colour per object.
    static void AnnotateObjectTree(CGUIObject* pObject, bool bAnnotate, float fOriginX, float fOriginY);
};

#endif
