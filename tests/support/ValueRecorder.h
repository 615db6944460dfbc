#ifndef VALUERECORDER_H
#define VALUERECORDER_H

// An observer that keeps every value and every object it is told of, for
// the tests of controls that publish their state.

#include "CGUIObserver.h"
#include "CGUIValue.h"
#include "LogCapture.h"

#include <string>
#include <vector>

class ValueRecorder : public CGUIObserver
{
  public:
    struct Value_t
    {
        std::string text;
        CGUIValue::ValueType_t type;
        const CGUIObject* pSender;
    };

    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned, unsigned) override
    {
        values.push_back({ToUtf8(value.ToString()), value.GetType(), pSender});
    }
    void OnNotification(const CGUIObject* pObject) override { objects.push_back(pObject); }
    using CGUIObserver::OnNotification;

    // The texts of the values, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Value_t& value : values)
            texts.push_back(value.text);
        return texts;
    }

    std::vector<Value_t> values;
    std::vector<const CGUIObject*> objects;
};

#endif
