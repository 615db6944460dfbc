#ifndef QEVLAYOUTEREXTENSIONGENERATOR_H
#define QEVLAYOUTEREXTENSIONGENERATOR_H

#include "QEVKindExtensionGenerator.h"

namespace qev
{

// Writes the header and the source of a layouter of the project's own
// from the editor's templates, general resources 3 and 4; the placeholders
// are named with "LAYOUTER", the class ID with "LYT_".
class QEVLayouterExtensionGenerator : public QEVKindExtensionGenerator
{
public:
    QEVLayouterExtensionGenerator(const Qo_String& idName, const Qo_String& className, const Qo_String& generatedClassID);
    ~QEVLayouterExtensionGenerator() override;

    static const Kind_t KIND;
};

} // namespace qev

#endif
