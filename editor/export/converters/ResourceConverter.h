#ifndef RESOURCECONVERTER_H
#define RESOURCECONVERTER_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>

class CGUIImageData;
class CGUIValue;
class Qo_File;

namespace qev
{

// The base of the export's converters: each turns one resource file into
// the form a graphics or font target reads and writes it into the export's
// scratch folder. A failure is logged as an "ERROR: " line that starts with
// the converter's log name, then CGUIException is thrown; the exporter
// decides what becomes of the resource. GUI thread only, one conversion at a
// time.
class ResourceConverter
{
public:
    // Parameter codes of SetParameter.
    enum Parameter_t : Qo_UInt32
    {
        // The font converters' size in points, 4-bit flag and character limit.
        PARAMETER_FONT_SIZE = 1,
        PARAMETER_A4 = 2,
        PARAMETER_CHARACTER_LIMIT = 3,
        // The RAW family's refine flag: dithered 16-bit pixels, weighted grey.
        PARAMETER_REFINE = 4
    };

    ResourceConverter() = default;
    ResourceConverter(const ResourceConverter&) = delete;
    ResourceConverter& operator=(const ResourceConverter&) = delete;
    virtual ~ResourceConverter();

    // Converts the file and returns the converted file's path, which is also
    // written into result; the input path itself when nothing was converted.
    virtual Qo_String Convert(Qo_String& result, const Qo_String& inputPath) = 0;
    // Ignored unless a converter knows the code.
    virtual void SetParameter(Qo_UInt32 uiCode, const CGUIValue& value);

    // The folder the converters write into (ExportScratchFolder, where the
    // workspace records its "temp_export" folder). Without a folder no file
    // can be written.
    static void SetOutputFolder(const Qo_String& folder);
    static const Qo_String& GetOutputFolder();

    // One "ERROR: " line of the log name and the text, then CGUIException:
    // how every converter and its helpers fail.
    [[noreturn]] static void Fail(const char* pLogName, const Qo_String& text);
    // Decodes the input in the colour format through the framework's image
    // loader; a file it cannot read is logged with the log name and thrown.
    static void LoadImage(const char* pLogName, CGUIImageData& image, Qo_UInt32 uiFormat,
                          const Qo_String& inputPath);
    // The ARGB word of four channel bytes.
    static Qo_UInt32 ArgbWord(Qo_UByte ubAlpha, Qo_UByte ubRed, Qo_UByte ubGreen, Qo_UByte ubBlue);

    // The output folder, the path separator, the input's file name without
    // its extension and the extension (given with its ".").
    static Qo_String MakeOutputPath(const Qo_String& inputPath, const Qo_String& extension);

protected:
    // The output file opened for writing, native byte order, or the log line
    // and the throw.
    static std::unique_ptr<Qo_File> OpenOutput(const char* pLogName, const Qo_String& inputPath,
                                               const Qo_String& outputPath);
    // A file that took a write error: the output is incomplete, so the
    // conversion fails as for a file that opened in an error state.
    static void CheckOutput(const char* pLogName, const Qo_String& inputPath, const Qo_String& outputPath,
                            Qo_File& file);
};

} // namespace qev

#endif
