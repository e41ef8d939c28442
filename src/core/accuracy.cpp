#include "core/accuracy.h"

#include "core/vb.h"

int AccuracyPercent(double part, double whole)
{
    if (whole <= 0)
        return 0;
    return int(Vb::Int((part / whole + 0.005) * 100.0));
}
