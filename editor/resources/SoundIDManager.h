#ifndef SOUNDIDMANAGER_H
#define SOUNDIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The project's sound IDs; the first one the project may use is 3.
class SoundIDManager : public IDManager
{
public:
    SoundIDManager();
    ~SoundIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
