#include "shell/startfrm.h"

Startfrm::Startfrm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Startfrm"));
    setWindowTitle(QStringLiteral("Kestrova"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
}
