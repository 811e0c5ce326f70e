#pragma once

#include "core/data/CompanyRow.h"
#include "core/values/modGen_Func.h"
#include "platform/vb/Error.h"

#include <QString>

#include <functional>
#include <optional>

// Small pieces the certificate window's files share.
namespace certificatewindow {

// One step of a handler that goes on when the step fails.
inline void step(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::Error&) {
    }
}

// A column of the company row as text: empty without a row and for Null.
inline QString companyText(const QString& column)
{
    const std::optional<vb::Variant> value = CompanyRow::readColumn(column);
    return value ? NullToEmpty(*value) : QString();
}

}  // namespace certificatewindow
