#include "adjust/adjustments.h"

void AdjustmentState::ResetAdjustments()
{
    *this = AdjustmentState();
}

void AdjustmentState::ApplyAdjustments(QImage &picture) const
{
    Q_UNUSED(picture);
}
