/*
 * Supplies the template numbers and words of the layouter kind; checking, filling and writing are
 * all inherited.
 */
#include "QEVLayouterExtensionGenerator.h"

// In the order of Kind_t's members: header template before source template.
const qev::QEVKindExtensionGenerator::Kind_t qev::QEVLayouterExtensionGenerator::KIND = {3, 4, "LAYOUTER", "LYT_"};

qev::QEVLayouterExtensionGenerator::QEVLayouterExtensionGenerator(const Qo_String& idName, const Qo_String& className,
                                                                 const Qo_String& generatedClassID)
    : QEVKindExtensionGenerator(KIND, idName, className, generatedClassID)
{
}

qev::QEVLayouterExtensionGenerator::~QEVLayouterExtensionGenerator() = default;
