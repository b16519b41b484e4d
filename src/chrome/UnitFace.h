#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

// The holder of the skin bitmap. It is never shown: the main window takes the
// picture from ImageFace to paint its frame.
class TFrmFace : public QObject {
    Q_OBJECT

public:
    explicit TFrmFace(QObject* owner);

    // The 100 x 50 skin, loaded from the program's resources.
    const QImage ImageFace;
};

// The single instance, created on first use and owned by the application
// object; empty before that and again once the application has freed it.
extern QPointer<TFrmFace> FrmFace;
