/*
 * Fills two templates, a header and a source, with the names of one custom class and writes them
 * as that class's files. GenerateFiles checks the three stored texts, then runs GenerateFile once
 * per template; the base's AddFileFromTemplate does the filling and gets the values from
 * GetPlaceholderValue. GenerateFiles and FilesExist build the same two paths and must go on doing
 * so, or the check would look at other files than those written. GenerateFiles does not ask
 * FilesExist itself, so a caller that wants to keep existing files has to ask first.
 */
#include "QEVKindExtensionGenerator.h"

#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"

namespace
{

// "0x" and eight hexadecimal digits, as GenerateClassID writes it.
bool IsGeneratedClassIDText(const Qo_String& text)
{
    // The length is tested first so that the fixed indexes stay inside the text: "0x0012ABCD" has
    // ten units and goes on to the digit loop, "0x12ABCD" has eight and fails here.
    if (text.GetLength() != 10 || text.GetBuffer()[0] != u'0' || text.GetBuffer()[1] != u'x')
        return false;
    for (unsigned i = 2; i < text.GetLength(); ++i)
    {
        const char16_t unit = text.GetBuffer()[i];
        const bool bDigit = unit >= u'0' && unit <= u'9';
        const bool bLetter = (unit >= u'A' && unit <= u'F') || (unit >= u'a' && unit <= u'f');
        if (!bDigit && !bLetter)
            return false;
    }
    return true;
}

} // namespace

qev::QEVKindExtensionGenerator::QEVKindExtensionGenerator(const Kind_t& kind, const Qo_String& idName,
                                                         const Qo_String& className,
                                                         const Qo_String& generatedClassID)
    : m_Kind(kind), m_IDName(idName), m_ClassName(className), m_GeneratedClassID(generatedClassID)
{
}

qev::QEVKindExtensionGenerator::~QEVKindExtensionGenerator() = default;

bool qev::QEVKindExtensionGenerator::HasValidNames() const
{
    const struct
    {
        const Qo_String& value;
        bool bValid;
        const char* pWhat;
    } checks[] = {
        {m_IDName, CommonHelpers::IsValidCIdentifier(m_IDName), "The ID name"},
        {m_ClassName, CommonHelpers::IsValidCIdentifier(m_ClassName), "The class name"},
        {m_GeneratedClassID, IsGeneratedClassIDText(m_GeneratedClassID), "The generated class ID"},
    };
    // The loop does not stop at the first bad entry, so one attempt logs every text that is wrong.
    bool bValid = true;
    for (const auto& check : checks)
    {
        if (check.bValid)
            continue;
        CommonHelpers::LogError(Qo_String("QEVExtensionGenerator::GenerateFiles: ") + check.pWhat + " '" +
                                check.value + "' is not valid; no file is written.\n");
        bValid = false;
    }
    return bValid;
}

bool qev::QEVKindExtensionGenerator::GenerateFile(Qo_Int32 templateID, const Qo_String& path)
{
    const TemplateBuffer buffer(templateID);
    // A template that could not be read gives no file rather than an empty one.
    return buffer.IsRead() && AddFileFromTemplate(path, buffer.GetText(), Qo_String(PLACEHOLDER_MARKER));
}

bool qev::QEVKindExtensionGenerator::GenerateFiles()
{
    if (!HasValidNames())
        return false;
    const bool bHeader = GenerateFile(m_Kind.headerTemplateID, GetIncludeFolder() + m_ClassName + ".h");
    const bool bSource = GenerateFile(m_Kind.sourceTemplateID, GetSourceFolder() + m_ClassName + ".cpp");
    return bHeader && bSource;
}

bool qev::QEVKindExtensionGenerator::FilesExist()
{
    // Only files count: a folder of that name is no earlier generation.
    const CGUIFileSysWrapWin* pFileSys = CGUIFileSysWrapWin::GetInstance();
    return pFileSys->IsFile(GetIncludeFolder() + m_ClassName + ".h") ||
           pFileSys->IsFile(GetSourceFolder() + m_ClassName + ".cpp");
}

Qo_String qev::QEVKindExtensionGenerator::GetPlaceholderValue(const Qo_String& name)
{
    // With the word "LAYOUTER", the prefix "LYT_" and the ID name "GRID", "LAYOUTER_CLASS_ID_NAME"
    // gives "LYT_GRID_UID"; "HEADER_DEFINE", which carries no kind word, gives "GRID_H".
    const Qo_String word(m_Kind.pPlaceholderWord);
    if (name == word + "_CLASS_NAME")
        return m_ClassName;
    if (name == Qo_String("HEADER_DEFINE"))
        return m_IDName + "_H";
    if (name == word + "_CLASS_ID_NAME")
        return Qo_String(m_Kind.pClassIDPrefix) + m_IDName + "_UID";
    if (name == word + "_CLASS_VERSION_NAME")
        return m_IDName + "_VERSION";
    if (name == word + "_CLASS_VERSION")
        return Qo_String("1");
    if (name == word + "_CLASS_GENERATED_ID")
        return m_GeneratedClassID;
    // A placeholder misspelt in a template therefore raises no error: its bare name ends up in the
    // written file.
    return name;
}
