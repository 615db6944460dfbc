#ifndef QEVCOMMANDEXTENSIONGENERATOR_H
#define QEVCOMMANDEXTENSIONGENERATOR_H

#include "QEVKindExtensionGenerator.h"

namespace qev
{

// Writes the header and the source of a command of the project's own
// from the editor's templates, general resources 1 and 2; the placeholders
// are named with "COMMAND", the class ID with "CMD_".
class QEVCommandExtensionGenerator : public QEVKindExtensionGenerator
{
public:
    QEVCommandExtensionGenerator(const Qo_String& idName, const Qo_String& className, const Qo_String& generatedClassID);
    ~QEVCommandExtensionGenerator() override;

    static const Kind_t KIND;
};

} // namespace qev

#endif
