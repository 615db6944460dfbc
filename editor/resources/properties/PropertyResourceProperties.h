#ifndef PROPERTYRESOURCEPROPERTIES_H
#define PROPERTYRESOURCEPROPERTIES_H

#include "BaseResourceProperties.h"
#include "CGUIValue.h"

namespace qev
{

// One global property's typed value in one property set. A record made
// without a value holds the integer 0.
class PropertyResourceProperties : public BaseResourceProperties
{
public:
    PropertyResourceProperties() = default;
    explicit PropertyResourceProperties(const CGUIValue& value);
    PropertyResourceProperties(const PropertyResourceProperties&) = default;
    PropertyResourceProperties& operator=(const PropertyResourceProperties&) = default;
    ~PropertyResourceProperties() = default;

    // The value's own streaming: "ClassVersion", "PropertyType",
    // "PropertyValue"; a class version newer than the value knows throws
    // CGUIStreamingException.
    void ReadFromStream(int version) override;
    // The same three entries, without a class tag.
    void WriteToStream() override;

    const CGUIValue& GetValue() const { return m_Value; }
    void SetValue(const CGUIValue& value) { m_Value = value; }

private:
    CGUIValue m_Value;
};

} // namespace qev

#endif
