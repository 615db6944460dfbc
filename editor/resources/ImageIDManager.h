#ifndef IMAGEIDMANAGER_H
#define IMAGEIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The project's image IDs; the first one the project may use is 766.
class ImageIDManager : public IDManager
{
public:
    ImageIDManager();
    ~ImageIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
