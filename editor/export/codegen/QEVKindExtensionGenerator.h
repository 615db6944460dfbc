#ifndef QEVKINDEXTENSIONGENERATOR_H
#define QEVKINDEXTENSIONGENERATOR_H

#include "QEVExtensionGenerator.h"

namespace qev
{

// What the generators of the five kinds of custom class share: the header
// and the source of one class, each filled from its template with the class
// name, the ID name and the generated class ID. The kinds differ only in
// their templates and in the words of their placeholders and class-ID names.
class QEVKindExtensionGenerator : public QEVExtensionGenerator
{
public:
    // The templates and words of one kind.
    struct Kind_t
    {
        // General resources of the editor.
        Qo_Int32 headerTemplateID;
        Qo_Int32 sourceTemplateID;
        // The placeholders are this word + "_CLASS_NAME" and so on.
        const char* pPlaceholderWord;
        // Before the ID name in the name of the class ID.
        const char* pClassIDPrefix;
    };

    // The names go into file names and identifiers: the caller makes sure
    // that both are C identifiers and differ.
    QEVKindExtensionGenerator(const Kind_t& kind, const Qo_String& idName, const Qo_String& className,
                              const Qo_String& generatedClassID);
    ~QEVKindExtensionGenerator() override;

    // The header into the include folder, then the source into the source
    // folder, the source also when the header failed; true when both were
    // written. Names that are no C identifiers and a class ID that is no
    // "0x" and eight hexadecimal digits write nothing (logged), so that no
    // file lands outside its folder and no text but a name enters the code.
    bool GenerateFiles() override;
    // True when the include folder holds a file of the class name + ".h" or
    // the source folder one of the class name + ".cpp".
    bool FilesExist() override;
    // The values of the kind's placeholders and of "HEADER_DEFINE"; any other
    // name is its own value.
    Qo_String GetPlaceholderValue(const Qo_String& name) override;

    const Qo_String& GetIDName() const { return m_IDName; }
    const Qo_String& GetClassName() const { return m_ClassName; }
    const Qo_String& GetGeneratedClassID() const { return m_GeneratedClassID; }

private:
    // Logs what is wrong with the names.
    bool HasValidNames() const;
    // One file from the template resource: the template is read for it and
    // dropped again once the file is written.
    bool GenerateFile(Qo_Int32 templateID, const Qo_String& path);

    Kind_t m_Kind;
    Qo_String m_IDName;
    Qo_String m_ClassName;
    Qo_String m_GeneratedClassID;
};

} // namespace qev

#endif
