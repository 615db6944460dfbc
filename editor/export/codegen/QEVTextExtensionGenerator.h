#ifndef QEVTEXTEXTENSIONGENERATOR_H
#define QEVTEXTEXTENSIONGENERATOR_H

#include "QEVKindExtensionGenerator.h"

namespace qev
{

// Writes the header and the source of a text type of the project's own
// from the editor's templates, general resources 9 and 10; the placeholders
// are named with "TEXTTYPE", the class ID with "TXT_".
class QEVTextExtensionGenerator : public QEVKindExtensionGenerator
{
public:
    QEVTextExtensionGenerator(const Qo_String& idName, const Qo_String& className, const Qo_String& generatedClassID);
    ~QEVTextExtensionGenerator() override;

    static const Kind_t KIND;
};

} // namespace qev

#endif
