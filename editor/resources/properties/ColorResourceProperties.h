#ifndef COLORRESOURCEPROPERTIES_H
#define COLORRESOURCEPROPERTIES_H

#include "BaseResourceProperties.h"
#include "Qo_Types.h"

namespace qev
{

// One colour ID's ARGB value in one colour set; 0 when made without one.
class ColorResourceProperties : public BaseResourceProperties
{
public:
    ColorResourceProperties() = default;
    explicit ColorResourceProperties(Qo_UInt32 uiValue) : m_uiValue(uiValue) {}
    ColorResourceProperties(const ColorResourceProperties&) = default;
    ColorResourceProperties& operator=(const ColorResourceProperties&) = default;
    ~ColorResourceProperties() = default;

    // The hexadecimal "Value", whatever the record class version.
    void ReadFromStream(int version) override;
    void WriteToStream() override;

    Qo_UInt32 GetValue() const { return m_uiValue; }
    void SetValue(Qo_UInt32 uiValue) { m_uiValue = uiValue; }

private:
    Qo_UInt32 m_uiValue = 0;
};

} // namespace qev

#endif
