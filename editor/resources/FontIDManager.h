#ifndef FONTIDMANAGER_H
#define FONTIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The project's font IDs; the first one the project may use is 8.
class FontIDManager : public IDManager
{
public:
    FontIDManager();
    ~FontIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
