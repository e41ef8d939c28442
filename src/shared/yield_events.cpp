#include "shared/yield_events.h"

#include <QCoreApplication>

void YieldEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
