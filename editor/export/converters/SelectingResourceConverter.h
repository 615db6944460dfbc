#ifndef SELECTINGRESOURCECONVERTER_H
#define SELECTINGRESOURCECONVERTER_H

#include "ResourceConverter.h"

#include <map>

namespace qev
{

// A converter that hands each file on to one of the converters it knows by
// format code, chosen by the subclass; the parameters reach all of them,
// so that the chosen one is set up whichever it is.
class SelectingResourceConverter : public ResourceConverter
{
public:
    ~SelectingResourceConverter() override;

    // Handed on to every registered converter.
    void SetParameter(Qo_UInt32 uiCode, const CGUIValue& value) override;
    // The converter for a format code, not owned; the first one given for a
    // code stays.
    void RegisterConverter(Qo_UInt32 uiFormat, ResourceConverter* pConverter);

protected:
    // Null for a code without a converter.
    ResourceConverter* FindConverter(Qo_UInt32 uiFormat) const;

private:
    std::map<Qo_UInt32, ResourceConverter*> m_Converters;
};

} // namespace qev

#endif
