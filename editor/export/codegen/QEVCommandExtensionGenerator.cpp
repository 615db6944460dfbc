/*
 * Supplies the fixed data of the command kind and passes it, with the three names of one
 * extension, to the base class that does the generating.
 */
#include "QEVCommandExtensionGenerator.h"

const qev::QEVKindExtensionGenerator::Kind_t qev::QEVCommandExtensionGenerator::KIND = {1, 2, "COMMAND", "CMD_"};

qev::QEVCommandExtensionGenerator::QEVCommandExtensionGenerator(const Qo_String& idName, const Qo_String& className,
                                                               const Qo_String& generatedClassID)
    : QEVKindExtensionGenerator(KIND, idName, className, generatedClassID)
{
}

qev::QEVCommandExtensionGenerator::~QEVCommandExtensionGenerator() = default;
