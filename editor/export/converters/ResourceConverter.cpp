/*
 * Holds the steps the export's converters share: naming the output file, decoding the input image,
 * opening the output and failing. MakeOutputPath and OpenOutput both read the folder kept in
 * ExportScratchFolder, so SetOutputFolder has to run before them. Failed checks end in Fail, which
 * logs and throws, so the code after a check may count on its success.
 */
#include "ResourceConverter.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIImageData.h"
#include "CGUIImageLoader.h"
#include "CGUITrace.h"
#include "ExportScratchFolder.h"
#include "Qo_File.h"

namespace qev
{

namespace
{
const Qo_String& OutputFolder()
{
    return qev::ExportScratchFolder::Get();
}

Qo_String OutputFailure(const Qo_String& inputPath, const Qo_String& outputPath)
{
    return "::ConvertImage: Conversion of " + inputPath + "failed: Output file " + outputPath;
}

Qo_String ErrorState(const Qo_File& file)
{
    return " could not opened: Error: " + Qo_String(file.GetErrorCode()) + "\n.";
}
} // namespace

ResourceConverter::~ResourceConverter() = default;

void ResourceConverter::SetParameter(Qo_UInt32 /*uiCode*/, const CGUIValue& /*value*/) {}

void ResourceConverter::SetOutputFolder(const Qo_String& folder)
{
    ExportScratchFolder::Set(folder);
}

const Qo_String& ResourceConverter::GetOutputFolder()
{
    return OutputFolder();
}

Qo_String ResourceConverter::MakeOutputPath(const Qo_String& inputPath, const Qo_String& extension)
{
    const CGUIFileSysWrapWin* pFileSys = CGUIFileSysWrapWin::GetInstance();
    // With the extension ".raw", the input "img/logo.png" becomes "logo.raw" directly in the
    // output folder; the input's own folder is dropped.
    return OutputFolder() + pFileSys->GetPathSeparator() + pFileSys->GetFileNameWithoutExtension(inputPath) +
           extension;
}

void ResourceConverter::LoadImage(const char* pLogName, CGUIImageData& image, Qo_UInt32 uiFormat,
                                  const Qo_String& inputPath)
{
    // Set before the load, because the loader is given only the image and the path: the image
    // itself carries the wanted format.
    image.SetFormat(uiFormat);
    if (!CGUIComponentRegistry::GetInstance()->GetImageLoader()->LoadImg(image, inputPath))
    {
        Fail(pLogName, "::ConvertImage: Conversion of " + inputPath + " failed: Could not convert input file.\n");
    }
}

std::unique_ptr<Qo_File> ResourceConverter::OpenOutput(const char* pLogName, const Qo_String& inputPath,
                                                       const Qo_String& outputPath)
{
    // Without the scratch folder the name alone would land in the file
    // system's root.
    std::unique_ptr<Qo_File> pFile;
    if (!OutputFolder().IsEmpty())
    {
        // Put in place only when complete: a stopped export leaves the old file.
        pFile.reset(CGUIFileSysWrapWin::GetInstance()->OpenReplacingFile(outputPath));
    }
    // The pointer is still null here when no output folder is set. Fail does not return, so the
    // file may be dereferenced below.
    if (pFile == nullptr || !pFile->IsOpen())
    {
        Fail(pLogName, OutputFailure(inputPath, outputPath) + " could not opened\n.");
    }
    CheckOutput(pLogName, inputPath, outputPath, *pFile);
    pFile->SetByteOrder(Qo_File::MODE_NATIVE);
    return pFile;
}

void ResourceConverter::CheckOutput(const char* pLogName, const Qo_String& inputPath, const Qo_String& outputPath,
                                    Qo_File& file)
{
    if (file.GetErrorCode() != Qo_File::ERROR_NONE)
    {
        Fail(pLogName, OutputFailure(inputPath, outputPath) + ErrorState(file));
    }
}

void ResourceConverter::Fail(const char* pLogName, const Qo_String& text)
{
    const Qo_String none;
    // Logged before the throw, since the exception is built without the text.
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), pLogName + text, none, none);
    throw CGUIException();
}

Qo_UInt32 ResourceConverter::ArgbWord(Qo_UByte ubAlpha, Qo_UByte ubRed, Qo_UByte ubGreen, Qo_UByte ubBlue)
{
    // The bytes are widened before the shift, as a byte promoted to int would overflow at 24 bits.
    // Alpha 0xFF, red 0x12, green 0x34 and blue 0x56 give 0xFF123456.
    return (static_cast<Qo_UInt32>(ubAlpha) << 24) | (static_cast<Qo_UInt32>(ubRed) << 16) |
           (static_cast<Qo_UInt32>(ubGreen) << 8) | ubBlue;
}

} // namespace qev
