#ifndef TEXTIDMANAGER_H
#define TEXTIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The project's text IDs; the first one the project may use is 927.
class TextIDManager : public IDManager
{
public:
    TextIDManager();
    ~TextIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
