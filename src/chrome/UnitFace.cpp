#include "UnitFace.h"

QPointer<TFrmFace> FrmFace;

TFrmFace::TFrmFace(QObject* owner)
    : QObject(owner)
    , ImageFace(QStringLiteral(":/skin.bmp"))
{
}
