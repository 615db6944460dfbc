#ifndef QEVEXTENSIONGENERATOR_H
#define QEVEXTENSIONGENERATOR_H

#include "CGUIGeneralResourceInterpreter.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// The base of the generators that write C++ sources into the source tree of
// a customised player, whose root is the project's "SimulatorSourcePath":
// headers go to its "Include/CustomExtension/" folder, sources to its
// "Source/CustomExtension/" folder. Files are written as UTF-8 without a
// byte-order mark and replace what was there. A generator lives on the stack
// of the command that uses it, for one request. GUI thread only.
class QEVExtensionGenerator
{
public:
    // The text of one source template, a general resource of the editor,
    // read when the buffer is made. The resource is requested for the
    // reading and freed again.
    class TemplateBuffer : public CGUIGeneralResourceInterpreter
    {
    public:
        // A resource that is missing, cannot be read or is no UTF-8 text
        // leaves the buffer unread (logged, never thrown).
        explicit TemplateBuffer(Qo_Int32 resourceID);
        ~TemplateBuffer() override;

        // Takes the file's bytes, which must be UTF-8 text.
        void Interpret(Qo_File* pFile) override;

        bool IsRead() const { return m_bRead; }
        const Qo_String& GetText() const { return m_Text; }

    private:
        Qo_Int32 m_ResourceID;
        Qo_String m_Text;
        bool m_bRead;
    };

    // The marker that stands before and after every placeholder name.
    static const char* const PLACEHOLDER_MARKER;

    // The folders from the open project's "SimulatorSourcePath" ('\' read as
    // '/'); both empty when the setting is. Throws CGUIException when there
    // is no application object.
    QEVExtensionGenerator();
    QEVExtensionGenerator(const QEVExtensionGenerator&) = delete;
    QEVExtensionGenerator& operator=(const QEVExtensionGenerator&) = delete;

    // --- virtual operations, in their fixed order ---------------------------

    virtual ~QEVExtensionGenerator();
    // True when every output file was written.
    virtual bool GenerateFiles() = 0;
    // True when an output file is there already (then nothing may be
    // generated).
    virtual bool FilesExist() = 0;
    // The text that replaces the placeholder of that name.
    virtual Qo_String GetPlaceholderValue(const Qo_String& name) = 0;

    // The class ID of a custom class of that name: the CRC-32 of the
    // lower-case hexadecimal MD5 digest of the name's 8-bit text, shifted
    // right by one so that it stays positive, as "0x%08X". The same name
    // always gives the same ID.
    static Qo_String GenerateClassID(const Qo_String& className);

    // Fills the template and writes the result to the path: every marker,
    // name, marker becomes the name's placeholder value, everything else is
    // copied as it is. False, writing nothing, for an empty path and for a
    // marker without its closing one (logged); false when the file could not
    // be written.
    bool AddFileFromTemplate(const Qo_String& outputPath, const Qo_String& templateText, const Qo_String& marker);

    // The whole file as UTF-8 text (a leading byte-order mark dropped); false
    // when it could not be read or is no UTF-8 text. Throws
    // FileNotFoundException when it cannot be opened.
    static bool ReadTextFile(const Qo_String& path, Qo_String& text);
    // The text as the whole file, in UTF-8; false, writing nothing, without
    // bOverwrite when the file exists, and false when the file could not be
    // opened or written.
    static bool WriteTextFile(const Qo_String& text, const Qo_String& path, bool bOverwrite);
    // Inserts the text directly behind every "/*<*" + block + "_BEGIN*/"
    // that an "/*<*" + block + "_END*/" follows, and writes the file back.
    // False, leaving the file as it was, when no pair is found, when a begin
    // marker has no end marker behind it and when reading or writing fails.
    // Throws FileNotFoundException when the file cannot be opened.
    static bool InsertIntoTextBlock(const Qo_String& filePath, const Qo_String& blockName, const Qo_String& text);

    // With their trailing separator; empty when the setting is.
    const Qo_String& GetSourceFolder() const { return m_SourceFolder; }
    const Qo_String& GetIncludeFolder() const { return m_IncludeFolder; }

private:
    Qo_String m_SourceFolder;
    Qo_String m_IncludeFolder;
};

} // namespace qev

#endif
