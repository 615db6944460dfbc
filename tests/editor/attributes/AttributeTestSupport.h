#ifndef ATTRIBUTETESTSUPPORT_H
#define ATTRIBUTETESTSUPPORT_H

#include "AttributeRecord.h"
#include "CGUIComponentRegistry.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITrace.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qev
{
// Records print as {tag, value, type, index} in failure messages.
inline void PrintTo(const AttributeRecord& record, std::ostream* pOut)
{
    *pOut << "{" << ToUtf8(record.tag) << ", " << ToUtf8(record.value) << ", " << record.type << ", " << record.index
          << "}";
}

inline bool operator==(const AttributeRecord& a, const AttributeRecord& b)
{
    return a.tag == b.tag && a.value == b.value && a.type == b.type && a.index == b.index;
}
} // namespace qev

// The record from UTF-8 texts, with the index of fresh records.
inline qev::AttributeRecord Record(const char* tag, const char* value, int type, int index = -1)
{
    return qev::AttributeRecord{Qo_String(tag, 0, Qo_String::ENCODING_UTF8),
                                Qo_String(value, 0, Qo_String::ENCODING_UTF8), type, index};
}

// The model's item at the row and column; null outside the model.
inline const CGUIModelItem* ModelItem(const CGUITableModel* pModel, unsigned row, unsigned column)
{
    if (row >= pModel->GetRowCount() || column >= pModel->GetColumnCount())
        return nullptr;
    return pModel->GetRow(row)->GetItem(column);
}

inline std::vector<std::string> Utf8List(const std::vector<Qo_String>& texts)
{
    std::vector<std::string> result;
    for (const Qo_String& text : texts)
        result.push_back(ToUtf8(text));
    return result;
}

// Sees every line the trace writes during a test.
class AttributeTest : public ::testing::Test
{
protected:
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    void TearDown() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    // The lines logged since the last call, which then forgets them.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> lines;
        lines.swap(m_Log.lines);
        return lines;
    }

    LogCapture m_Log;
};

#endif
