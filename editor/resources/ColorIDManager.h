#ifndef COLORIDMANAGER_H
#define COLORIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The project's colour IDs; the first one the project may use is 202.
class ColorIDManager : public IDManager
{
public:
    ColorIDManager();
    ~ColorIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
