/*
 * Default hooks: streaming does nothing and both getters return 0 until a kind overrides them.
 */
#include "BaseResourceProperties.h"

namespace qev
{

void BaseResourceProperties::ReadFromStream(int /*version*/) {}

void BaseResourceProperties::WriteToStream() {}

int BaseResourceProperties::GetExportFormat()
{
    return 0;
}

unsigned BaseResourceProperties::GetFontSize()
{
    return 0;
}

} // namespace qev
