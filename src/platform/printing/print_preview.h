#pragma once
// The print preview: shows one page of a print document at a time, the whole page (zoom 3) or
// as wide as the preview with a vertical scroll bar (zoom 4), with a page bar and PgUp/PgDn in
// step with the document's page shown. It repaints when its document ends. Guide lines mark the
// margins on screen only. Print and page setup go through the Printing service, which is not
// asked before the user chooses them.

#include "platform/printing/print_document.h"
#include "platform/print_setup.h"

#include <QAbstractScrollArea>
#include <QPointer>

class QLabel;
class QToolButton;

class PrintPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum Zoom { WholePage = 3, FitWidth = 4 };

    explicit PrintPreview(QWidget *parent = nullptr);
    ~PrintPreview() override;

    // The document shown: the preview's own, or one set from outside (not owned).
    PrintDocument &document() const;
    void setDocument(PrintDocument *document); // nullptr goes back to the preview's own

    int zoom() const { return zoom_; }
    void setZoom(int zoom); // 3 or 4; other values are ignored
    bool guideLines() const { return guideLines_; }
    void setGuideLines(bool on);
    // The colour round the page, as a colour number; the page itself stays white.
    quint32 surroundColor() const { return surround_; }
    void setSurroundColor(quint32 color);

    // Where the page shown lies in the viewport, in pixels.
    QRectF pageRect() const;

    // The page shown onto the clipboard as an image at 150 dpi, without guide lines.
    void copyPage();
    // The document through the system print dialog.
    PrintOutcome print();
    // The page setup dialog; true when accepted, and the document then has the new layout
    // (its owner builds it again).
    bool pageSetup();

    static constexpr double kCopyDpi = 150;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void documentChanged();
    void updateScrollRange();
    void updatePageBar();
    void placePageBar();
    double pageScale() const;

    mutable PrintDocument own_;
    QPointer<PrintDocument> document_;
    int zoom_ = WholePage;
    bool guideLines_ = false;
    quint32 surround_ = 0x808080;
    QWidget *bar_ = nullptr;
    QToolButton *previous_ = nullptr;
    QToolButton *next_ = nullptr;
    QLabel *pageNumber_ = nullptr;
    QList<QMetaObject::Connection> connections_;
};
