#include "platform/forms/ServerWaitUnderWay.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace forms {

namespace {

bool g_underWay = false;

struct Deferred {
    QPointer<QObject> context;
    std::function<void()> step;
};

std::vector<Deferred>& deferred()
{
    static std::vector<Deferred> steps;
    return steps;
}

// Queued, never run in place: the end of a wait is heard inside the data
// layer's call, with the caller's handler still under way.
void post(QObject* context, std::function<void()> step)
{
    QMetaObject::invokeMethod(context, std::move(step), Qt::QueuedConnection);
}

}  // namespace

bool serverWaitUnderWay()
{
    return g_underWay;
}

void afterServerWait(QObject* context, std::function<void()> step)
{
    if (!context)
        return;
    if (g_underWay)
        deferred().push_back({context, std::move(step)});
    else
        post(context, std::move(step));
}

void setServerWaitUnderWay(bool underWay)
{
    g_underWay = underWay;
    if (underWay)
        return;
    std::vector<Deferred> due = std::exchange(deferred(), {});
    for (Deferred& d : due) {
        if (d.context)
            post(d.context, std::move(d.step));
    }
}

}  // namespace forms
