/*
 * Supplies the fixed data of the control kind and passes it, with the three names of one
 * extension, to the base class that does the generating.
 */
#include "QEVControlExtensionGenerator.h"

const qev::QEVKindExtensionGenerator::Kind_t qev::QEVControlExtensionGenerator::KIND = {7, 8, "CONTROL", "CTL_"};

qev::QEVControlExtensionGenerator::QEVControlExtensionGenerator(const Qo_String& idName, const Qo_String& className,
                                                               const Qo_String& generatedClassID)
    : QEVKindExtensionGenerator(KIND, idName, className, generatedClassID)
{
}

qev::QEVControlExtensionGenerator::~QEVControlExtensionGenerator() = default;
