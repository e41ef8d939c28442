#pragma once
// The printing side of the Printing service lives in a module of its own (src/modules/printing), the only
// code that uses Qt's print support: it is loaded at the first Page Setup or Print.

#include "platform/print_setup.h"

#include <QPageLayout>
#include <QtPlugin>

#include <functional>
#include <optional>

class QPainter;
class QWidget;

// What the module prints: pages painted in twips onto the whole sheet.
struct PrinterJob {
    QPageLayout layout;
    int pageCount = 1;
    int pageShown = 1; // the page a "current page" range prints
    double twipsPerInch = 1440;
    std::function<void(QPainter &, int page)> paintPage;
};

class PrinterDriver {
public:
    virtual ~PrinterDriver() = default;
    // The system's page setup dialog over `current`; nothing when the user cancels.
    virtual std::optional<QPageLayout> pageSetup(const QPageLayout &current, QWidget *parent) = 0;
    virtual PrintOutcome print(const PrinterJob &job, PrintRoute route, QWidget *parent) = 0;
};

#define KESTROVA_PRINTER_DRIVER_IID "org.kestrova.PrinterDriver/1.0"
Q_DECLARE_INTERFACE(PrinterDriver, KESTROVA_PRINTER_DRIVER_IID)
