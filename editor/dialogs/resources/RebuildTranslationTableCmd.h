#ifndef REBUILDTRANSLATIONTABLECMD_H
#define REBUILDTRANSLATIONTABLECMD_H

#include "CGUICommand.h"

namespace qev
{

// Runs after a text ID was renamed or a text changed in the translation
// table: the open project's translation table is built again, so its rows
// show the new name in its sorted place and the texts as stored.
class RebuildTranslationTableCmd : public CGUICommand
{
public:
    RebuildTranslationTableCmd();
    ~RebuildTranslationTableCmd() override;

    void Do() override;
};

} // namespace qev

#endif
