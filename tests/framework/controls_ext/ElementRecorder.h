#pragma once

// An observer of a control's data-pool binding that keeps each published
// value as text together with the element it was published for, e.g.
// "01:02:05 @0,0".

#include <string>
#include <vector>

#include "CDataPoolConnector.h"
#include "CGUIObject.h"
#include "CGUIObserver.h"
#include "CGUIValue.h"
#include "LogCapture.h"

class CElementRecorder : public CGUIObserver
{
public:
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject*, unsigned x, unsigned y) override
    {
        values.push_back(ToUtf8(value.ToString()) + " @" + std::to_string(x) + "," + std::to_string(y));
        types.push_back(value.GetType());
    }
    void Watch(CGUIObject& object) { object.GetDataPoolConnector()->AddObserver(this); }

    std::vector<std::string> values;
    std::vector<CGUIValue::ValueType_t> types;
};
